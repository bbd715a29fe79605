/*
 * Builds a Proxy in fixed steps: check the server text and the session store, create the HTTP
 * client, then move it all into the object. The first step that fails returns its error, so no
 * client is created for a refused configuration. Pins reach the client as a callback on the
 * server's leaf certificate.
 */
#include "proxy/proxy.hpp"
#include "vh/texto.hpp"

namespace vh::proxy {

using namespace std::chrono_literals;

const ErroFixo ErrServidorInvalido{"servidor invalido"};
const ErroFixo ErrServidorRemoto{"servidor remoto exige https"};
const ErroFixo ErrSessaoObrigatoria{"sessao obrigatoria"};

Resultado<Proxy> Novo(Config cfg) {
    std::string_view servidor = cfg.Servidor;
    while (servidor.ends_with('/'))
        servidor.remove_suffix(1);
    auto alvo = analisaUrl(servidor);
    if (!alvo || alvo->host.empty() || (alvo->esquema != "https" && alvo->esquema != "http")) {
        return std::unexpected(Erro(ErrServidorInvalido, citado(cfg.Servidor)));
    }
    // Plain HTTP only where nobody else can listen: a local development server.
    if (alvo->esquema == "http" && alvo->nomeDoHost != "localhost" &&
        alvo->nomeDoHost != "127.0.0.1" && alvo->nomeDoHost != "::1") {
        return std::unexpected(Erro(ErrServidorRemoto));
    }
    if (!cfg.Sessao) return std::unexpected(Erro(ErrSessaoObrigatoria));

    net::Ajustes ajustes{
        .raizes = cfg.RootCAs,
        .conexao = 10s,
        .total = 0ms,  // an event stream may last as long as the game runs
        .cabecalhos = 30s,
        .ociosas = 8,
        .vidaOciosa = 90s,
        .http2 = true,
    };
    if (!cfg.Pins.empty()) {
        // The callback holds its own copy of the pins, since cfg is moved into the Proxy below.
        ajustes.confereFolha = [pins = cfg.Pins](X509* folha) { return confereChave(folha, pins); };
    }
    auto cliente = net::Cliente::Novo(std::move(ajustes));
    if (!cliente) return falha(cliente);
    std::string origem = alvo->esquema + "://" + alvo->host;
    return Proxy(std::move(*alvo), std::move(origem), std::move(*cliente), std::move(cfg));
}

}  // namespace vh::proxy
