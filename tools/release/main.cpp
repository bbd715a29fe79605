// The release tool: makes the signing key, prints its public half for the launcher's build
// setting, and signs a folder of release files (manifest.json and manifest.sig beside them).
#include <charconv>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "chave.hpp"
#include "manifesto.hpp"
#include "vh/build_config.hpp"

namespace {

constexpr const char* kUso =
    "uso:\n"
    "  release --chave ARQUIVO --nova-chave   cria o par de chaves (privada com permissão 0600)\n"
    "                                         e mostra a chave pública\n"
    "  release --chave ARQUIVO --so-chave     mostra a chave pública em base64 padrão\n"
    "  release --chave ARQUIVO [--versao V] [--principal CAMINHO] [--emitido S] PASTA\n"
    "                                         grava PASTA/manifest.json e PASTA/manifest.sig\n"
    "  (versão padrão: a desta compilação; principal padrão: Vellumhold; emitido padrão:\n"
    "   agora, em segundos desde 1970; os launchers recusam uma release emitida antes\n"
    "   da última que aceitaram)\n";

// The command line with its defaults. emitido stays text until main parses it, and its default is
// the time at which the object is made.
struct Pedido {
    std::string chave;
    std::string versao = vh::build::kVersao;
    std::string principal = "Vellumhold";
    std::string emitido = std::to_string(std::time(nullptr));
    std::string pasta;
    bool novaChave = false;
    bool soChave = false;
};

// Flags as elsewhere: -x or --x, with the value after a space or an "=".
std::optional<Pedido> le(int argc, char** argv) {
    Pedido p;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (!arg.starts_with('-')) {
            // A second folder is an error; it does not replace the first.
            if (!p.pasta.empty()) return std::nullopt;
            p.pasta = arg;
            continue;
        }
        arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
        std::optional<std::string> valor;
        // Splits at the first "=", so --versao=1.5.0 gives the name versao and the value 1.5.0,
        // and any later "=" stays in the value.
        if (const auto igual = arg.find('='); igual != std::string_view::npos) {
            valor = std::string(arg.substr(igual + 1));
            arg = arg.substr(0, igual);
        }
        if (arg == "nova-chave" || arg == "so-chave") {
            if (valor) return std::nullopt;
            (arg == "nova-chave" ? p.novaChave : p.soChave) = true;
            continue;
        }
        std::string* destino = arg == "chave"       ? &p.chave
                               : arg == "versao"    ? &p.versao
                               : arg == "principal" ? &p.principal
                               : arg == "emitido"   ? &p.emitido
                                                    : nullptr;
        if (!destino) return std::nullopt;
        if (!valor) {
            // The next argument is taken as it stands, even if it begins with a dash.
            if (++i >= argc) return std::nullopt;
            valor = argv[i];
        }
        *destino = *valor;
    }
    // Exactly one of the three modes must be chosen, and a folder counts as the signing mode:
    // --so-chave with a folder gives 2 and is refused, as is a lone --chave with 0.
    const int modos = int(p.novaChave) + int(p.soChave) + int(!p.pasta.empty());
    if (p.chave.empty() || modos != 1) return std::nullopt;
    return p;
}

int falha(const vh::Erro& erro) {
    std::fprintf(stderr, "%s\n", erro.texto().c_str());
    return 1;
}

// Closes before looking at the state, because buffered data may only fail to reach the disk at
// that point.
bool grava(const std::string& arquivo, const std::string& dados) {
    std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
    saida << dados;
    saida.close();
    return !saida.fail();
}

}  // namespace

// Exits with 0 on success, 1 when an operation fails and 2 for a wrong command line. Both key
// modes end after printing the public key; signing goes on to build, sign and write the manifest.
int main(int argc, char** argv) {
    using namespace vh::release;
    const auto pedido = le(argc, argv);
    if (!pedido) {
        std::fputs(kUso, stderr);
        return 2;
    }
    auto chave = pedido->novaChave ? geraChave(pedido->chave) : leChave(pedido->chave);
    if (!chave) return falha(chave.error());
    if (pedido->novaChave || pedido->soChave) {
        auto publica = publicaBase64(chave->get());
        if (!publica) return falha(publica.error());
        std::printf("%s\n", publica->c_str());
        return 0;
    }
    std::int64_t emitido = 0;
    const auto& texto = pedido->emitido;
    // The number must use up the whole text: "12x" stops at the x and is refused. Empty text needs
    // its own test, since there the start is also the end.
    if (std::from_chars(texto.data(), texto.data() + texto.size(), emitido).ptr !=
            texto.data() + texto.size() ||
        texto.empty() || emitido < 0) {
        return falha(vh::Erro("release: --emitido " + texto + " não é um número de segundos"));
    }
    auto json = montaManifesto(pedido->pasta, pedido->versao, pedido->principal, emitido);
    if (!json) return falha(json.error());
    auto sig = assina(chave->get(), *json);
    if (!sig) return falha(sig.error());
    const auto pasta = std::filesystem::path(pedido->pasta);
    // The bytes written must be exactly those signed, so the JSON goes out unchanged. The newline
    // after the signature is harmless, as the launcher ignores white space around it.
    if (!grava(pasta / "manifest.json", *json) || !grava(pasta / "manifest.sig", *sig + "\n")) {
        return falha(vh::Erro("release: não foi possível gravar o manifesto em " + pedido->pasta));
    }
    return 0;
}
