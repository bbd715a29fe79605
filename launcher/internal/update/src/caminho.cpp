#include <vector>

#include "passos.hpp"

namespace vh::update {

std::string limpa(std::string_view caminho) {
    const bool raiz = caminho.starts_with('/');
    std::vector<std::string_view> partes;
    while (!caminho.empty()) {
        const auto barra = caminho.find('/');
        const auto parte = caminho.substr(0, barra);
        caminho.remove_prefix(barra == std::string_view::npos ? caminho.size() : barra + 1);
        if (parte.empty() || parte == ".") continue;
        if (parte == "..") {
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
    return saida.empty() ? "." : saida;
}

bool caminhoSeguro(std::string_view caminho) {
    if (caminho.empty() || caminho.find('\\') != std::string_view::npos) return false;
    // The file calls would cut the path at a NUL and write somewhere else than it says.
    if (caminho.find('\0') != std::string_view::npos) return false;
    if (caminho.starts_with('/')) return false;
    if (limpa(caminho) != caminho) return false;
    // "." names the update folder itself; its download would land beside the folder.
    if (caminho == "." || caminho == ".." || caminho.starts_with("../")) return false;
    return true;
}

}  // namespace vh::update
