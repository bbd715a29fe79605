#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "esquema.hpp"
#include "gobject.hpp"
#include "vh/shell.hpp"

namespace vh::shell {

class Janela {
  public:
    explicit Janela(Opcoes opcoes)
        : opcoes_(std::move(opcoes)), esquema_(opcoes_.ativos), contexto_(*this) {}

    Resultado<void> executa() {
        GRef<WebKitWebContext> web(webkit_web_context_new());
        esquema_.registra(web.get(), "app");

        janela_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_title(GTK_WINDOW(janela_), opcoes_.titulo.c_str());
        gtk_window_set_default_size(GTK_WINDOW(janela_), opcoes_.largura, opcoes_.altura);
        GdkGeometry minimo{};
        minimo.min_width = opcoes_.larguraMinima;
        minimo.min_height = opcoes_.alturaMinima;
        gtk_window_set_geometry_hints(GTK_WINDOW(janela_), nullptr, &minimo, GDK_HINT_MIN_SIZE);
        g_signal_connect(janela_, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

        auto* caixa = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        gtk_container_add(GTK_CONTAINER(janela_), caixa);
        gtk_box_pack_start(GTK_BOX(caixa), gtk_menu_bar_new(), FALSE, FALSE, 0);

        visao_ = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(web.get()));
        const GdkRGBA fundo{opcoes_.fundo.r / 255.0, opcoes_.fundo.g / 255.0,
                            opcoes_.fundo.b / 255.0, opcoes_.fundo.a / 255.0};
        webkit_web_view_set_background_color(visao_, &fundo);
        g_signal_connect(visao_, "load-changed", G_CALLBACK(aoCarregar), this);
        gtk_box_pack_start(GTK_BOX(caixa), GTK_WIDGET(visao_), TRUE, TRUE, 0);

        if (opcoes_.telaCheia) gtk_window_fullscreen(GTK_WINDOW(janela_));
        gtk_widget_show_all(janela_);
        if (opcoes_.aoIniciar) opcoes_.aoIniciar(contexto_);
        webkit_web_view_load_uri(visao_, (std::string(kOrigem) + "/").c_str());
        gtk_main();
        visao_ = nullptr;
        janela_ = nullptr;
        return {};
    }

    void executaScript(const std::string& script) {
        if (!visao_) return;
        webkit_web_view_evaluate_javascript(visao_, script.c_str(), -1, nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
    }

  private:
    static void aoCarregar(WebKitWebView*, WebKitLoadEvent evento, gpointer dados) {
        auto* self = static_cast<Janela*>(dados);
        if (evento == WEBKIT_LOAD_FINISHED && self->opcoes_.aoDocumentoPronto) {
            self->opcoes_.aoDocumentoPronto(self->contexto_);
        }
    }

    Opcoes opcoes_;
    Esquema esquema_;  // declared before the window so it outlives the web view
    Contexto contexto_;
    GtkWidget* janela_ = nullptr;
    WebKitWebView* visao_ = nullptr;
};

void Contexto::executaScript(const std::string& script) {
    janela_.executaScript(script);
}

Resultado<void> executa(Opcoes opcoes) {
    if (!gtk_init_check(nullptr, nullptr)) {
        return std::unexpected(Erro("janela: nao foi possivel abrir a tela (DISPLAY?)"));
    }
    Janela janela(std::move(opcoes));
    return janela.executa();
}

}  // namespace vh::shell
