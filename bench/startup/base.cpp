// The start-up benchmark's baseline: the least a WebKitGTK client can be. One window, one web
// view, one page over a custom scheme served from memory, whose module script makes one request
// to the origin given, so the runner sees the first script run as the real client's is seen.
// Usage: startup-base ORIGEM
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <string>

namespace {

constexpr const char* kPagina =
    "<!doctype html><html><head><meta charset=\"utf-8\"><title>base</title></head>"
    "<body><div id=\"app\"></div><script type=\"module\" src=\"./main.js\"></script></body></html>";

std::string origem;

void responde(WebKitURISchemeRequest* pedido, const std::string& corpo, const char* tipo) {
    auto* bytes = g_bytes_new(corpo.data(), corpo.size());
    auto* stream = g_memory_input_stream_new_from_bytes(bytes);
    webkit_uri_scheme_request_finish(pedido, stream, static_cast<gint64>(corpo.size()), tipo);
    g_object_unref(stream);
    g_bytes_unref(bytes);
}

void aoPedir(WebKitURISchemeRequest* pedido, gpointer) {
    const std::string caminho = webkit_uri_scheme_request_get_path(pedido);
    if (caminho == "/main.js") {
        responde(pedido,
                 "document.getElementById('app').textContent = 'base';\n"
                 "fetch('" +
                     origem + "/api/session', {mode: 'no-cors'});\n",
                 "text/javascript");
    } else {
        responde(pedido, kPagina, "text/html");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("uso: startup-base ORIGEM\n", stderr);
        return 2;
    }
    origem = argv[1];
    gtk_init(nullptr, nullptr);
    auto* contexto = webkit_web_context_get_default();
    webkit_web_context_register_uri_scheme(contexto, "app", aoPedir, nullptr, nullptr);

    auto* janela = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(janela), "base");
    gtk_window_set_default_size(GTK_WINDOW(janela), 1280, 720);
    g_signal_connect(janela, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    auto* visao = webkit_web_view_new_with_context(contexto);
    gtk_container_add(GTK_CONTAINER(janela), visao);
    gtk_widget_show_all(janela);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(visao), "app://localhost/");
    gtk_main();
    return 0;
}
