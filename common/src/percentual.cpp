/*
 * Decodes and writes percent escapes and tidies slash-separated paths, working on text alone.
 * Decoding gives the whole result or an error, never a partial string. Path cleaning does not
 * decode, so %2F or %2e is ordinary text to it and any decoding has to happen beforehand.
 */
#include "vh/percentual.hpp"

#include <vector>

namespace vh {

const ErroFixo ErrEscapeInvalido{"escape inválido"};

namespace {

int hexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool alfanumerico(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

Resultado<std::string> decodificaPercentual(std::string_view texto) {
    std::string saida;
    saida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '%') {
            saida += texto[i];
            continue;
        }
        // Both digits must be present: "%4" has size 2 and fails, while "%41" goes on to give 4 <<
        // 4 | 1 = 0x41, 'A'.
        if (i + 2 >= texto.size()) return std::unexpected(Erro(ErrEscapeInvalido));
        const int alto = hexa(texto[i + 1]), baixo = hexa(texto[i + 2]);
        if (alto < 0 || baixo < 0) return std::unexpected(Erro(ErrEscapeInvalido));
        saida += static_cast<char>(alto << 4 | baixo);
        i += 2;
    }
    return saida;
}

std::string escapaPercentual(std::string_view texto, std::string_view livres) {
    static constexpr char kDigitos[] = "0123456789ABCDEF";
    std::string saida;
    saida.reserve(texto.size());
    for (const unsigned char c : texto) {
        // NUL is escaped even if livres lists it. The unsigned type keeps the digit indexes in
        // range for bytes above 0x7F: 0xC3 becomes %C3.
        if (alfanumerico(c) || (c != '\0' && livres.find(static_cast<char>(c)) != livres.npos)) {
            saida += static_cast<char>(c);
        } else {
            saida += {'%', kDigitos[c >> 4], kDigitos[c & 0xf]};
        }
    }
    return saida;
}

std::string limpaCaminho(std::string_view caminho) {
    const bool raiz = caminho.starts_with('/');
    std::vector<std::string_view> partes;
    while (!caminho.empty()) {
        const auto barra = caminho.find('/');
        const auto parte = caminho.substr(0, barra);
        caminho.remove_prefix(barra == std::string_view::npos ? caminho.size() : barra + 1);
        if (parte.empty() || parte == ".") continue;
        if (parte == "..") {
            // "a/b/../c" becomes "a/c". A relative path keeps leading ".." parts, as in "../../a",
            // because they have nothing to cancel.
            if (!partes.empty() && partes.back() != "..") {
                partes.pop_back();
                continue;
            }
            if (raiz) continue;  // nothing is above the root
        }
        partes.push_back(parte);
    }
    std::string saida = raiz ? "/" : "";
    for (std::size_t i = 0; i < partes.size(); ++i) {
        if (i > 0) saida += '/';
        saida += partes[i];
    }
    // Only a relative path can end up empty, such as "" or "a/..".
    return saida.empty() ? "." : saida;
}

}  // namespace vh
