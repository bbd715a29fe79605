/*
 * Turns the client's options into a server origin and then into the request handler behind the
 * window. The handler joins the content tree with a proxy that carries the pins and the session
 * store for that same origin. The first step that fails ends the assembly with an error labelled
 * by its stage.
 */
#include "montagem.hpp"

#include <memory>

#include "proxy/proxy.hpp"
#include "secure/sessao.hpp"
#include "vh/build_config.hpp"
#include "vh/content/conteudo.hpp"
#include "vh/content/manipulador.hpp"
#include "vh/serveraddr/serveraddr.hpp"

namespace vh::desktop {

std::vector<opcoes::Opcao> opcoesDoCliente() {
    return {
        {"servidor", "QUILLA_SERVIDOR", build::kOrigemPadrao, "origem do servidor do jogo"},
        {"conteudo", "QUILLA_CONTEUDO", "", "pasta do jogo no lugar do embutido (dev e updater)"},
        {"pins", "QUILLA_PINS", "",
         "SHA-256 base64 da chave publica do servidor, separados por virgula"},
    };
}

std::string escolheServidor(const opcoes::Lidas& lidas) {
    const auto& servidor = lidas.valor("servidor");
    // A server chosen explicitly, or one accompanied by pins, is used exactly as given: pins
    // belong to a particular server's key, so the start-up choice must not swap the origin
    // underneath them.
    if (lidas.escolhida("servidor") || !lidas.valor("pins").empty()) return servidor;
    return serveraddr::escolheNaPartida(servidor);
}

Resultado<http::Manipulador> montaManipulador(const std::string& servidor,
                                              const std::string& conteudo,
                                              const std::string& pins) {
    auto arvore = content::conteudo(conteudo);
    if (!arvore) return falha(arvore, "conteudo");
    auto listaDePins = proxy::ParsePins(pins);
    if (!listaDePins) return falha(listaDePins, "pins");
    auto novo = proxy::Novo({
        .Servidor = servidor,
        .Pins = std::move(*listaDePins),
        .Versao = build::kVersao,
        .Sessao = secure::NovaSessao(servidor),
        .RootCAs = "",
    });
    if (!novo) return falha(novo, "proxy");
    // The lambda shares ownership of the proxy, which therefore lives as long as the handler or
    // any copy of it.
    auto api = std::make_shared<const proxy::Proxy>(std::move(*novo));
    return content::manipuladorDeConteudo(std::move(*arvore),
                                          [api](http::Resposta& resposta, http::Pedido& pedido) {
                                              api->ServeHTTP(resposta, pedido);
                                          });
}

}  // namespace vh::desktop
