/*
 * Builds the page's request handler and its security policy. Requests are sorted by path first and
 * by method second: API paths go to the other handler, file requests get security headers and an
 * answer from the tree, and the rest is refused.
 */
#include "vh/content/manipulador.hpp"

#include "vh/arquivos/servidor.hpp"
#include "vh/build_config.hpp"

namespace vh::content {

// Built on the first call and shared afterwards; C++ runs the initialisation once even when
// requests arrive together.
const std::string& politicaDeSeguranca() {
    static const std::string politica =
        std::string("default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline' ") +
        build::kFontesEstilo + "; font-src 'self' " + build::kFontesArquivos +
        "; img-src 'self' data:; connect-src 'self'; base-uri 'none'; form-action 'self'";
    return politica;
}

http::Manipulador manipuladorDeConteudo(std::shared_ptr<const arquivos::Arvore> arvore,
                                        http::Manipulador api) {
    // The captures own the tree and the API handler, so both live as long as the returned handler.
    return [arvore = std::move(arvore), api = std::move(api)](http::Resposta& resposta,
                                                              http::Pedido& pedido) {
        // Tested before the method, so a POST to the API does not end in the 405 below.
        if (pedido.caminho.starts_with("/api/")) return api(resposta, pedido);
        if (pedido.metodo == "GET" || pedido.metodo == "HEAD") {
            // The headers must be in place before serveArquivos starts the answer.
            resposta.cabecalhos().define("Content-Security-Policy", politicaDeSeguranca());
            resposta.cabecalhos().define("X-Content-Type-Options", "nosniff");
            return arquivos::serveArquivos(resposta, pedido, *arvore);
        }
        // Allow is what a 405 must name.
        resposta.cabecalhos().define("Allow", "GET, HEAD");
        resposta.cabecalhos().define("Content-Type", "text/plain; charset=utf-8");
        resposta.cabecalhos().define("X-Content-Type-Options", "nosniff");
        resposta.escreveStatus(405);
        resposta.escreve("Método não permitido.\n");
    };
}

}  // namespace vh::content
