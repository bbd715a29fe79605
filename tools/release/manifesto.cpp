/*
 * Builds the manifest text for a folder of release files: it gathers their paths, hashes and
 * measures each one, and returns the JSON for the caller to sign. Any problem ends the work with
 * an error, so no partial manifest comes out.
 */
#include "manifesto.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "vh/texto.hpp"
#include "vh/update/update.hpp"

namespace vh::release {

Resultado<std::string> montaManifesto(const std::filesystem::path& pasta, const std::string& versao,
                                      const std::string& principal, std::int64_t emitido) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> caminhos;
    for (fs::recursive_directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) {
        // is_regular_file follows links, so links to files need the second test to be left out.
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        auto caminho = it->path().lexically_relative(pasta).generic_string();
        // Output of an earlier run must not list itself. Only the top level is meant:
        // sub/manifest.json is still included.
        if (caminho == "manifest.json" || caminho == "manifest.sig") continue;
        caminhos.push_back(std::move(caminho));
    }
    if (ec) return std::unexpected(Erro("release: " + pasta.string() + ": " + ec.message()));
    // Directory order is arbitrary; sorting gives the same list for the same files.
    std::ranges::sort(caminhos);
    if (versao.empty() || caminhos.empty()) {
        return std::unexpected(Erro("release: sem versão ou sem arquivos em " + pasta.string()));
    }

    auto arquivos = nlohmann::ordered_json::array();
    for (const auto& caminho : caminhos) {
        // Uses the updater's own path rule, so a bad name fails here and not on the players'
        // machines.
        if (!update::caminhoSeguro(caminho)) {
            return std::unexpected(Erro("release: caminho " + citado(caminho)));
        }
        const auto local = pasta / caminho;
        auto hash = update::hashDoArquivo(local);
        if (!hash) return falha(hash, "release");
        const auto tamanho = fs::file_size(local, ec);
        if (ec) return std::unexpected(Erro("release: " + local.string() + ": " + ec.message()));
        arquivos.push_back({{"caminho", caminho},
                            {"sha256", *hash},
                            {"tamanho", static_cast<std::int64_t>(tamanho)}});
    }
    if (std::ranges::find(caminhos, principal) == caminhos.end()) {
        return std::unexpected(Erro("release: principal " + citado(principal) + " fora da lista"));
    }
    nlohmann::ordered_json m{
        {"versao", versao}, {"principal", principal}, {"emitido", emitido}, {"arquivos", arquivos}};
    return m.dump(2) + "\n";
}

}  // namespace vh::release
