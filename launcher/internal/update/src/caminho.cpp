#include "passos.hpp"
#include "vh/percentual.hpp"

namespace vh::update {

bool caminhoSeguro(std::string_view caminho) {
    if (caminho.empty() || caminho.find('\\') != std::string_view::npos) return false;
    // The file calls would cut the path at a NUL and write somewhere else than it says.
    if (caminho.find('\0') != std::string_view::npos) return false;
    if (caminho.starts_with('/')) return false;
    if (limpaCaminho(caminho) != caminho) return false;
    // "." names the update folder itself; its download would land beside the folder.
    if (caminho == "." || caminho == ".." || caminho.starts_with("../")) return false;
    return true;
}

}  // namespace vh::update
