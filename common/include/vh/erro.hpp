#pragma once

#include <expected>
#include <memory>
#include <string>
#include <string_view>

namespace vh {

// A failure callers must recognise. Declared once as a global constant and compared by address,
// so two fixed errors with the same text stay distinct.
struct ErroFixo {
    std::string_view texto;
};

// The error value of every fallible operation: its text and the fixed errors it wraps, if any.
// Context added on the way up goes in front of the text and keeps what the error was, so a
// caller far above still recognises the fixed error that started it.
class Erro {
  public:
    explicit Erro(std::string texto) : texto_(std::move(texto)) {}
    Erro(const ErroFixo& fixo) : texto_(fixo.texto), fixo_(&fixo) {}  // NOLINT: implicit on purpose
    Erro(const ErroFixo& fixo, std::string_view detalhe)
        : texto_(std::string(fixo.texto) + ": " + std::string(detalhe)), fixo_(&fixo) {}
    // "contexto: the cause's text", still each fixed error the cause is.
    Erro(std::string_view contexto, const Erro& causa)
        : texto_(std::string(contexto) + ": " + causa.texto_),
          causa_(std::make_shared<const Erro>(causa)) {}
    // "the fixed text: the cause's text", both `fixo` and each fixed error the cause is.
    Erro(const ErroFixo& fixo, const Erro& causa) : Erro(fixo.texto, causa) { fixo_ = &fixo; }

    const std::string& texto() const { return texto_; }
    bool is(const ErroFixo& fixo) const { return fixo_ == &fixo || (causa_ && causa_->is(fixo)); }

  private:
    std::string texto_;
    const ErroFixo* fixo_ = nullptr;
    std::shared_ptr<const Erro> causa_;
};

template <class T>
using Resultado = std::expected<T, Erro>;

// The failure of `r` passed up as it is: `if (!r) return falha(r);`.
template <class T>
std::unexpected<Erro> falha(const Resultado<T>& r) {
    return std::unexpected(r.error());
}

// The failure of `r` passed up with context in front (a text or a fixed error).
template <class T, class Contexto>
std::unexpected<Erro> falha(const Resultado<T>& r, const Contexto& contexto) {
    return std::unexpected(Erro(contexto, r.error()));
}

}  // namespace vh
