/*
 * Serves the page bundled into the executable through one HTTP handler. The bundle is unpacked
 * once, when the handler is made; each request then gets the security headers and a method check
 * before a file is looked up.
 */
#include "pagina.hpp"

#include "vh/arquivos/recurso.hpp"
#include "vh/arquivos/servidor.hpp"

// Start and end of the page's bundle, placed in read-only data at build time.
extern "C" const char vh_launcher_ui_inicio[];
extern "C" const char vh_launcher_ui_fim[];

namespace vh::launcher {

http::Manipulador paginaDoLauncher() {
    auto arvore = arquivos::arvoreDeRecurso(
        arquivos::bytesEmbutidos(vh_launcher_ui_inicio, vh_launcher_ui_fim), "/vh/ui");
    // If the bundle cannot be unpacked, ui is null and GET and HEAD get 404, while other methods
    // still get 405.
    return [ui = arvore ? *arvore : nullptr](http::Resposta& resposta, http::Pedido& pedido) {
        auto& c = resposta.cabecalhos();
        c.define("Content-Security-Policy", kPolitica);
        c.define("X-Content-Type-Options", "nosniff");
        c.define("Cache-Control", "no-cache");
        if (pedido.metodo != "GET" && pedido.metodo != "HEAD") {
            c.define("Allow", "GET, HEAD");
            resposta.escreveStatus(405);
            return;
        }
        if (!ui) {
            resposta.escreveStatus(404);
            return;
        }
        arquivos::serveArquivos(resposta, pedido, *ui);
    };
}

}  // namespace vh::launcher
