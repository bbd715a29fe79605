#include "caminho.hpp"

#include <algorithm>
#include <cstdio>

namespace vh::arquivos {

namespace {

int hexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Characters a path keeps as they are: unreserved ones and the sub-delimiters that mean
// nothing special inside a path.
bool livre(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return c != '\0' && std::string_view("-_.~$&+,/:;=@").find(char(c)) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> decodificaPercentual(std::string_view caminho) {
    std::string saida;
    saida.reserve(caminho.size());
    for (std::size_t i = 0; i < caminho.size(); ++i) {
        if (caminho[i] != '%') {
            saida += caminho[i];
            continue;
        }
        if (i + 2 >= caminho.size()) return std::nullopt;
        const int alto = hexa(caminho[i + 1]), baixo = hexa(caminho[i + 2]);
        if (alto < 0 || baixo < 0) return std::nullopt;
        saida += char(alto << 4 | baixo);
        i += 2;
    }
    return saida;
}

std::string limpa(std::string_view caminho) {
    std::string saida = "/";
    std::size_t i = 0;
    while (i < caminho.size()) {
        const auto fim = std::min(caminho.find('/', i), caminho.size());
        const auto elemento = caminho.substr(i, fim - i);
        i = fim + 1;
        if (elemento.empty() || elemento == ".") continue;
        if (elemento == "..") {
            // Drop the last element; at the root there is nothing above to go to.
            const auto barra = saida.find_last_of('/');
            saida.resize(barra == 0 ? 1 : barra);
            continue;
        }
        if (saida.size() > 1) saida += '/';
        saida += elemento;
    }
    return saida;
}

std::string_view base(std::string_view caminho) {
    while (caminho.size() > 1 && caminho.back() == '/')
        caminho.remove_suffix(1);
    if (caminho == "/") return caminho;
    if (caminho.empty()) return ".";
    const auto barra = caminho.find_last_of('/');
    return barra == std::string_view::npos ? caminho : caminho.substr(barra + 1);
}

std::string escapaCaminho(std::string_view nome) {
    std::string saida;
    for (unsigned char c : nome) {
        if (livre(c)) {
            saida += char(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            saida += escape;
        }
    }
    // "a:b" would read as a scheme; "./a:b" stays a path.
    const auto colon = saida.find(':');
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
