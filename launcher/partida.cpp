/*
 * Turns the command line and build settings into what an update run needs: server origin, release
 * key, folder URL, executable's folder and HTTP client. The functions share no state, and failures
 * come back as errors for the caller to log.
 */
#include "partida.hpp"

#include <glib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "vh/build_config.hpp"
#include "vh/serveraddr/serveraddr.hpp"
#include "vh/texto.hpp"

namespace vh::launcher {

std::vector<opcoes::Opcao> opcoesDoLauncher() {
    return {
        {"servidor", "QUILLA_SERVIDOR", build::kOrigemPadrao, "origem do servidor do jogo"},
        {"pasta", "", "", "pasta gravável para atualizações"},
        {"instalado", "", "", "cliente instalado para uso se o update estiver indisponível"},
    };
}

std::string escolheServidor(const opcoes::Lidas& lidas) {
    const auto& servidor = lidas.valor("servidor");
    if (lidas.escolhida("servidor")) return servidor;
    return serveraddr::escolheNaPartida(servidor);
}

Resultado<std::vector<unsigned char>> chaveDasReleases(std::string_view base64) {
    // The size is checked apart from the decoding: 40 characters without padding are valid base64
    // but give only 30 bytes.
    auto chave = deBase64(aparaEspacos(base64));
    if (!chave || chave->size() != 32) {
        return std::unexpected(
            Erro("chave publica das releases invalida (gere o par com build/bin/release e copie a "
                 "chave de `release --chave ARQUIVO --so-chave` para VH_CHAVE_RELEASES)"));
    }
    return std::move(*chave);
}

Resultado<std::string> baseDasReleases(std::string_view origem) {
    struct Solta {
        void operator()(GUri* u) const { g_uri_unref(u); }
    };
    GError* erro = nullptr;
    std::unique_ptr<GUri, Solta> uri(
        g_uri_parse(std::string(origem).c_str(), G_URI_FLAGS_ENCODED, &erro));
    if (!uri) {
        // The message is copied into e before g_error_free releases it.
        Erro e("servidor invalido: " + citado(origem) + ": " + erro->message);
        g_error_free(erro);
        return std::unexpected(e);
    }
    // Joined as path segments: whatever path the origin has, one slash between each part.
    std::string caminho = g_uri_get_path(uri.get());
    // "/pre//" is cut to "/pre", and "/" to nothing, so the suffix's own leading slash is the only
    // one at the join.
    while (caminho.ends_with('/'))
        caminho.pop_back();
    caminho += "/client/linux-amd64/";
    // The two null arguments drop the origin's query and fragment; user info and port are kept.
    std::unique_ptr<GUri, Solta> base(g_uri_build(
        G_URI_FLAGS_ENCODED, g_uri_get_scheme(uri.get()), g_uri_get_userinfo(uri.get()),
        g_uri_get_host(uri.get()), g_uri_get_port(uri.get()), caminho.c_str(), nullptr, nullptr));
    char* texto = g_uri_to_string(base.get());
    std::string saida = texto;
    g_free(texto);
    return saida;
}

Resultado<std::string> pastaDoExecutavel() {
    std::error_code ec;
    // The link names the real executable, whereas argv[0] may be relative or a symbolic link.
    const auto proprio = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::unexpected(Erro("executavel: " + ec.message()));
    return proprio.parent_path().string();
}

Resultado<net::Cliente> clienteDeAtualizacao() {
    using namespace std::chrono_literals;
    return net::Cliente::Novo({.conexao = 10s, .total = 0ms, .cabecalhos = 20s});
}

}  // namespace vh::launcher
