#include "pagina.hpp"

#include <gio/gio.h>

#include <memory>
#include <string>
#include <string_view>

extern "C" {
extern const char vh_launcher_ui_inicio[];
extern const char vh_launcher_ui_fim[];
}

namespace vh::launcher {

namespace {

struct SoltaRecurso {
    void operator()(GResource* r) const { g_resource_unref(r); }
};
struct SoltaBytes {
    void operator()(GBytes* b) const { g_bytes_unref(b); }
};

std::string_view tipo(std::string_view nome) {
    if (nome.ends_with(".html")) return "text/html; charset=utf-8";
    if (nome.ends_with(".js")) return "text/javascript; charset=utf-8";
    if (nome.ends_with(".css")) return "text/css; charset=utf-8";
    if (nome.ends_with(".png")) return "image/png";
    if (nome.ends_with(".mp3")) return "audio/mpeg";
    return "application/octet-stream";
}

// The bundle is read in place and shared by every request; GResource lookups are thread-safe.
std::shared_ptr<GResource> recursos() {
    const auto tamanho = static_cast<gsize>(vh_launcher_ui_fim - vh_launcher_ui_inicio);
    std::unique_ptr<GBytes, SoltaBytes> dados(g_bytes_new_static(vh_launcher_ui_inicio, tamanho));
    return std::shared_ptr<GResource>(g_resource_new_from_data(dados.get(), nullptr),
                                      SoltaRecurso());
}

}  // namespace

http::Manipulador paginaDoLauncher() {
    return [ui = recursos()](http::Resposta& resposta, http::Pedido& pedido) {
        auto& c = resposta.cabecalhos();
        c.define("Content-Security-Policy", kPolitica);
        c.define("X-Content-Type-Options", "nosniff");
        c.define("Cache-Control", "no-cache");
        if (pedido.metodo != "GET" && pedido.metodo != "HEAD") {
            c.define("Allow", "GET, HEAD");
            resposta.escreveStatus(405);
            return;
        }
        const std::string nome = pedido.caminho == "/" ? "/index.html" : pedido.caminho;
        // Only the bundle's own names match; nothing else is ever looked up.
        std::unique_ptr<GBytes, SoltaBytes> arquivo(
            ui ? g_resource_lookup_data(ui.get(), ("/vh/ui" + nome).c_str(),
                                        G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr)
               : nullptr);
        if (!arquivo) {
            c.define("Content-Type", "text/plain; charset=utf-8");
            resposta.escreveStatus(404);
            resposta.escreve("404 nao encontrado\n");
            return;
        }
        gsize tamanho = 0;
        const auto* bytes = static_cast<const char*>(g_bytes_get_data(arquivo.get(), &tamanho));
        c.define("Content-Type", std::string(tipo(nome)));
        c.define("Content-Length", std::to_string(tamanho));
        resposta.escreveStatus(200);
        if (pedido.metodo == "GET") resposta.escreve(std::string_view(bytes, tamanho));
    };
}

}  // namespace vh::launcher
