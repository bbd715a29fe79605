/*
 * Keeps header fields as an ordered list of name and value pairs, and serves a string as a
 * readable body. Lookup, replacement and removal share one ASCII case-insensitive comparison, so
 * Content-Type and content-type name the same field. Adding keeps duplicates, while defining first
 * removes them.
 */
#include "vh/http.hpp"

#include <algorithm>
#include <cstring>

namespace vh::http {

bool mesmoNome(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto baixa = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return baixa(x) == baixa(y);
           });
}

void Cabecalhos::adiciona(std::string nome, std::string valor) {
    campos_.emplace_back(std::move(nome), std::move(valor));
}

void Cabecalhos::define(std::string nome, std::string valor) {
    // Has to run before nome is moved from on the next line.
    remove(nome);
    adiciona(std::move(nome), std::move(valor));
}

void Cabecalhos::remove(std::string_view nome) {
    std::erase_if(campos_, [&](const Campo& c) { return mesmoNome(c.first, nome); });
}

// The view points into the stored field, so changing the list can invalidate it. An empty result
// means absent or empty; tem tells them apart.
std::string_view Cabecalhos::primeiro(std::string_view nome) const {
    for (const auto& [n, v] : campos_) {
        if (mesmoNome(n, nome)) return v;
    }
    return {};
}

std::vector<std::string_view> Cabecalhos::todos(std::string_view nome) const {
    std::vector<std::string_view> valores;
    for (const auto& [n, v] : campos_) {
        if (mesmoNome(n, nome)) valores.emplace_back(v);
    }
    return valores;
}

bool Cabecalhos::tem(std::string_view nome) const {
    return std::ranges::any_of(campos_, [&](const Campo& c) { return mesmoNome(c.first, nome); });
}

namespace {

class CorpoDeTexto final : public Corpo {
  public:
    explicit CorpoDeTexto(std::string texto) : texto_(std::move(texto)) {}
    // Copies at most what is left; 0 marks the end once everything was read.
    Resultado<std::size_t> le(std::span<char> destino) override {
        const auto n = std::min(destino.size(), texto_.size() - lido_);
        std::memcpy(destino.data(), texto_.data() + lido_, n);
        lido_ += n;
        return n;
    }

  private:
    std::string texto_;
    std::size_t lido_ = 0;
};

}  // namespace

std::unique_ptr<Corpo> corpoDeTexto(std::string texto) {
    return std::make_unique<CorpoDeTexto>(std::move(texto));
}

}  // namespace vh::http
