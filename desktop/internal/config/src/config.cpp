/*
 * Loads and saves the window settings as a small JSON object. Loading lays the file's fields over
 * a copy of the defaults, and a failure on the way ends in the defaults and not in an error.
 * Saving does report errors: it creates the folders, writes and syncs a temporary file, then
 * renames it over the real one. Both directions replace a size that is not a preset with the first
 * preset.
 */
#include "vh/config/config.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "vh/json.hpp"

namespace vh::config {

namespace fs = std::filesystem;

namespace {

std::string textoDoErrno(const std::string& oque, int numero) {
    return oque + ": " + std::strerror(numero);
}

// Reads the whole file. naoExiste is set when the open fails, from the errno it left, so the
// caller can tell a missing file from one that cannot be opened.
std::optional<std::string> le(const fs::path& caminho, bool& naoExiste) {
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) {
        naoExiste = errno == ENOENT;
        return std::nullopt;
    }
    std::ostringstream texto;
    texto << arquivo.rdbuf();
    if (arquivo.bad()) return std::nullopt;
    return texto.str();
}

// Fills `cfg` from the JSON text: absent or null keys keep their value, unknown keys are ignored,
// and any key of the wrong type rejects the whole text.
std::optional<Config> decodifica(const std::string& texto, Config cfg) {
    // The false turns exceptions off, so broken text comes back as a discarded value.
    const auto json = nlohmann::json::parse(texto, nullptr, false);
    if (json.is_discarded() || !json::registro(json, "config")) return std::nullopt;
    // cfg is a copy, so fields filled before a refused one are dropped with it.
    if (!json::le(json, "largura", cfg.Largura) || !json::le(json, "altura", cfg.Altura) ||
        !json::le(json, "telaCheia", cfg.TelaCheia) || !json::le(json, "som", cfg.Som)) {
        return std::nullopt;
    }
    return cfg;
}

std::string codifica(const Config& cfg) {
    // Keys in this order, two-space indentation, no newline at the end.
    nlohmann::ordered_json json;
    json["largura"] = cfg.Largura;
    json["altura"] = cfg.Altura;
    json["telaCheia"] = cfg.TelaCheia;
    json["som"] = cfg.Som;
    return json.dump(2);
}

}  // namespace

bool ehPreset(int largura, int altura) {
    for (const auto& t : kTamanhos) {
        // Both values must match in one entry: 1280 by 900 is refused although each number occurs
        // in the table.
        if (t.Largura == largura && t.Altura == altura) return true;
    }
    return false;
}

std::string Caminho() {
    fs::path pasta;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) {
        pasta = xdg;
        // A relative XDG_CONFIG_HOME gives no path at all; HOME is not tried in its place.
        if (!pasta.is_absolute()) return {};
    } else {
        const char* casa = std::getenv("HOME");
        if (!casa || !*casa) return {};
        pasta = fs::path(casa) / ".config";
    }
    return (pasta / "Vellumhold" / "config.json").string();
}

Config Carrega(const std::string& caminho) {
    const Config padrao;
    if (caminho.empty()) return padrao;
    const fs::path arquivo(caminho);
    bool naoExiste = false;
    auto texto = le(arquivo, naoExiste);
    // Only a missing file leads to the former folder. One that exists but cannot be opened or
    // decoded gives the defaults, so old settings do not come back in place of a damaged newer
    // file.
    if (!texto && naoExiste && arquivo.parent_path().filename() == "Vellumhold") {
        texto = le(arquivo.parent_path().parent_path() / "Quillanmarch" / "config.json", naoExiste);
    }
    if (!texto) return padrao;
    auto cfg = decodifica(*texto, padrao);
    if (!cfg) return padrao;
    // Width and height are replaced together, so a stored width is not mixed with a default
    // height; full screen and sound keep their loaded values.
    if (!ehPreset(cfg->Largura, cfg->Altura)) {
        cfg->Largura = padrao.Largura;
        cfg->Altura = padrao.Altura;
    }
    return *cfg;
}

Resultado<void> Salva(const std::string& caminho, const Config& cfg) {
    if (caminho.empty()) return std::unexpected(Erro("sem pasta de config"));
    const fs::path arquivo(caminho);

    fs::path pasta;
    for (const auto& parte : arquivo.parent_path()) {
        pasta /= parte;
        // Parents are created one level at a time, from the root down, and a level that already
        // exists is no error.
        if (::mkdir(pasta.c_str(), 0700) != 0 && errno != EEXIST) {
            return std::unexpected(Erro(textoDoErrno("mkdir " + pasta.string(), errno)));
        }
    }

    Config gravada = cfg;
    if (!ehPreset(gravada.Largura, gravada.Altura)) {
        gravada.Largura = kTamanhos[0].Largura;
        gravada.Altura = kTamanhos[0].Altura;
    }
    const std::string texto = codifica(gravada);

    // Kept beside the target so that both are on one file system, which rename needs.
    const std::string temporario = caminho + ".tmp";
    const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected(Erro(textoDoErrno("open " + temporario, errno)));
    std::size_t escrito = 0;
    // write may take only part of the text, so each turn continues after the bytes already
    // written.
    while (escrito < texto.size()) {
        const auto n = ::write(fd, texto.data() + escrito, texto.size() - escrito);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, because close may change errno.
            const int numero = errno;
            ::close(fd);
            return std::unexpected(Erro(textoDoErrno("write " + temporario, numero)));
        }
        escrito += static_cast<std::size_t>(n);
    }
    // On disk before the rename, so a crash cannot leave an empty settings file behind.
    const bool sincronizado = ::fsync(fd) == 0;
    const int erroSync = errno;
    // close runs even after a failed sync, to release the descriptor; the sync error is then the
    // one reported, as it came first.
    if (::close(fd) != 0 || !sincronizado) {
        return std::unexpected(
            Erro(textoDoErrno("write " + temporario, sincronizado ? errno : erroSync)));
    }
    if (::rename(temporario.c_str(), caminho.c_str()) != 0) {
        return std::unexpected(Erro(textoDoErrno("rename " + temporario, errno)));
    }
    return {};
}

}  // namespace vh::config
