/*
 * Derives three strings from a path or name for the file server: its last element, a relative link
 * and markup-safe text. The functions are independent and keep no state. Except for an empty path,
 * `base` returns a view into its argument, so that text must outlive the result.
 */
#include "caminho.hpp"

#include "vh/percentual.hpp"

namespace vh::arquivos {

std::string_view base(std::string_view caminho) {
    while (caminho.size() > 1 && caminho.back() == '/')
        caminho.remove_suffix(1);
    if (caminho == "/") return caminho;
    if (caminho.empty()) return ".";
    const auto barra = caminho.find_last_of('/');
    return barra == std::string_view::npos ? caminho : caminho.substr(barra + 1);
}

std::string escapaCaminho(std::string_view nome) {
    auto saida = escapaPercentual(nome);
    // "a:b" would read as a scheme; "./a:b" stays a path.
    const auto colon = saida.find(':');
    // With no slash `find` gives npos, so a colon anywhere triggers the prefix; "a/b:c" is left
    // alone because its colon comes after a slash.
    if (colon != std::string::npos && colon < saida.find('/')) saida.insert(0, "./");
    return saida;
}

std::string escapaHtml(std::string_view texto) {
    std::string saida;
    for (char c : texto) {
        switch (c) {
            case '&':
                saida += "&amp;";
                break;
            case '<':
                saida += "&lt;";
                break;
            case '>':
                saida += "&gt;";
                break;
            case '"':
                saida += "&#34;";
                break;
            case '\'':
                saida += "&#39;";
                break;
            default:
                saida += c;
        }
    }
    return saida;
}

}  // namespace vh::arquivos
