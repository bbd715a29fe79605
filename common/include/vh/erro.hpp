#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace vh {

// A failure callers must recognise. Declared once as a global constant and compared by address,
// so two fixed errors with the same text stay distinct.
struct ErroFixo {
    std::string_view texto;
};

// The error value of every fallible operation: its text and the fixed error it wraps, if any.
class Erro {
  public:
    explicit Erro(std::string texto) : texto_(std::move(texto)) {}
    Erro(const ErroFixo& fixo) : texto_(fixo.texto), fixo_(&fixo) {}  // NOLINT: implicit on purpose
    Erro(const ErroFixo& fixo, std::string_view detalhe)
        : texto_(std::string(fixo.texto) + ": " + std::string(detalhe)), fixo_(&fixo) {}

    const std::string& texto() const { return texto_; }
    bool is(const ErroFixo& fixo) const { return fixo_ == &fixo; }

  private:
    std::string texto_;
    const ErroFixo* fixo_ = nullptr;
};

template <class T>
using Resultado = std::expected<T, Erro>;

}  // namespace vh
