/*
 * Puts a GTK window around a WebKit view and turns the Contexto calls into GTK and WebKit calls.
 * The free executa checks for a display, then a Janela registers the scheme, builds the widgets,
 * runs the start-up callback, loads the page and blocks in the main loop. The destroy signal,
 * whether it comes from sai or from the user closing the window, clears the window and view
 * pointers and ends the loop; calls on those two test them first. Check marks belong to the
 * program's ItemMenu objects, and the widgets only mirror them.
 */
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "esquema.hpp"
#include "eventos.hpp"
#include "gobject.hpp"
#include "vh/shell.hpp"

namespace vh::shell {

namespace {

// "CmdOrCtrl+r" → "<Control>r": there is no Command key here.
std::string atalhoGtk(const std::string& atalho) {
    // Splits at each plus sign, takes the last part as the key and the others as modifiers:
    // "CmdOrCtrl+Shift+s" gives "<Control><Shift>s". An empty shortcut gives an empty string, and
    // an unknown modifier is dropped.
    std::vector<std::string> nomes;
    std::istringstream partes(atalho);
    for (std::string parte; std::getline(partes, parte, '+');)
        nomes.push_back(parte);
    std::string gtk;
    // Written as i + 1 < size() because size() - 1 would wrap around on an empty list.
    for (std::size_t i = 0; i + 1 < nomes.size(); ++i) {
        const auto& m = nomes[i];
        if (m == "CmdOrCtrl" || m == "Ctrl" || m == "Control") {
            gtk += "<Control>";
        } else if (m == "Shift") {
            gtk += "<Shift>";
        } else if (m == "Alt") {
            gtk += "<Alt>";
        }
    }
    if (!nomes.empty()) gtk += nomes.back();
    return gtk;
}

// Canvas drawing through the GPU costs the strip several times more than drawing on the CPU
// wherever GL is emulated in software, and a 2D pixel-art canvas gains little from it elsewhere.
void desligaCanvasNaGpu(WebKitSettings* ajustes) {
    std::unique_ptr<WebKitFeatureList, decltype(&webkit_feature_list_unref)> lista(
        webkit_settings_get_all_features(), &webkit_feature_list_unref);
    // The feature is looked up by its identifier, so a WebKit that does not list it simply keeps
    // its settings.
    for (gsize i = 0; i < webkit_feature_list_get_length(lista.get()); ++i) {
        auto* recurso = webkit_feature_list_get(lista.get(), i);
        if (std::string_view(webkit_feature_get_identifier(recurso)) ==
            "CanvasUsesAcceleratedDrawing")
            webkit_settings_set_feature_enabled(ajustes, recurso, FALSE);
    }
}

}  // namespace

class Janela final : public Contexto {
  public:
    // Members are initialised in declaration order, so opcoes_ is already filled when ativos is
    // copied from it; the parameter has been moved from by then. eventos_ only stores the address
    // of this object, which is still under construction.
    explicit Janela(Opcoes opcoes)
        : opcoes_(std::move(opcoes)), esquema_(comPonte(opcoes_.ativos)), eventos_(*this) {}

    Resultado<void> executa() {
        GRef<WebKitWebContext> web(webkit_web_context_new());
        // Must match the scheme in kOrigem, and must be registered before the page is loaded from
        // it.
        esquema_.registra(web.get(), "app");
        // One local document: a browser-sized memory cache would only hold decoded atlases.
        webkit_web_context_set_cache_model(web.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);

        janela_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_title(GTK_WINDOW(janela_), opcoes_.titulo.c_str());
        gtk_window_set_default_size(GTK_WINDOW(janela_), opcoes_.largura, opcoes_.altura);
        if (opcoes_.tamanhoFixo) {
            // A window that cannot be resized takes its size from its contents.
            gtk_widget_set_size_request(janela_, opcoes_.largura, opcoes_.altura);
            gtk_window_set_resizable(GTK_WINDOW(janela_), FALSE);
        }
        GdkGeometry minimo{};
        minimo.min_width = opcoes_.larguraMinima;
        minimo.min_height = opcoes_.alturaMinima;
        gtk_window_set_geometry_hints(GTK_WINDOW(janela_), nullptr, &minimo, GDK_HINT_MIN_SIZE);
        g_signal_connect(janela_, "destroy", G_CALLBACK(aoDestruir), this);

        auto* caixa = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        gtk_container_add(GTK_CONTAINER(janela_), caixa);
        if (!opcoes_.menu.empty()) {
            gtk_box_pack_start(GTK_BOX(caixa), constroiMenu(), FALSE, FALSE, 0);
        }

        visao_ = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(web.get()));
        // Has to happen before the load: the bridge script looks for the message handler once,
        // when it runs, and without it emit would stay silent for that page.
        eventos_.registra(webkit_web_view_get_user_content_manager(visao_));
        auto* ajustes = webkit_web_view_get_settings(visao_);
        desligaCanvasNaGpu(ajustes);
        // The pages are flat 2D canvases and widgets; composited layers on GL cost the web
        // process about half its memory, the more so where GL is emulated in software.
        webkit_settings_set_hardware_acceleration_policy(ajustes,
                                                         WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
        // GDK wants channels from 0 to 1, so 51 becomes 0.2. Dividing by an integer 255 would turn
        // every value below 255 into 0.
        const GdkRGBA fundo{opcoes_.fundo.r / 255.0, opcoes_.fundo.g / 255.0,
                            opcoes_.fundo.b / 255.0, opcoes_.fundo.a / 255.0};
        webkit_web_view_set_background_color(visao_, &fundo);
        g_signal_connect(visao_, "load-changed", G_CALLBACK(aoCarregar), this);
        // The view expands into whatever height the menu bar, packed without expanding, leaves
        // over.
        gtk_box_pack_start(GTK_BOX(caixa), GTK_WIDGET(visao_), TRUE, TRUE, 0);

        if (opcoes_.telaCheia) gtk_window_fullscreen(GTK_WINDOW(janela_));
        gtk_widget_show_all(janela_);
        // Runs once the widgets exist but before the load, so listeners subscribed here are in
        // place for the page's first event.
        if (opcoes_.aoIniciar) opcoes_.aoIniciar(*this);
        webkit_web_view_load_uri(visao_, (std::string(kOrigem) + "/").c_str());
        gtk_main();
        // Covers a main loop that ended with the window still open; aoDestruir then finds no loop
        // left to quit.
        if (janela_) gtk_widget_destroy(janela_);
        return {};
    }

    void executaScript(const std::string& script) override {
        if (!visao_) return;
        webkit_web_view_evaluate_javascript(visao_, script.c_str(), -1, nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
    }

    void recarrega() override {
        if (visao_) webkit_web_view_reload(visao_);
    }

    // Destroying the window ends the main loop and closes the page's open streams.
    void sai() override {
        // The destroy signal runs aoDestruir inside this call, so a second sai finds a null
        // pointer and does nothing.
        if (janela_) gtk_widget_destroy(janela_);
    }

    void entraTelaCheia() override {
        if (janela_) gtk_window_fullscreen(GTK_WINDOW(janela_));
    }

    void saiTelaCheia() override {
        if (janela_) gtk_window_unfullscreen(GTK_WINDOW(janela_));
    }

    void defineTamanho(int largura, int altura) override {
        // centraliza computes from these two. They hold the size last requested by the program;
        // resizing by the user does not update them.
        opcoes_.largura = largura;
        opcoes_.altura = altura;
        if (janela_) gtk_window_resize(GTK_WINDOW(janela_), largura, altura);
    }

    // Centres the size last asked for: a resize may not have reached the window yet.
    void centraliza() override {
        if (!janela_) return;
        // Prefers the monitor the window is on, then the primary one, then the first. A window not
        // yet realised has no GdkWindow, and a display may report no primary monitor; with no
        // monitor at all the window stays where it is.
        auto* tela = gtk_widget_get_display(janela_);
        auto* gdkJanela = gtk_widget_get_window(janela_);
        auto* monitor = gdkJanela ? gdk_display_get_monitor_at_window(tela, gdkJanela)
                                  : gdk_display_get_primary_monitor(tela);
        if (!monitor) monitor = gdk_display_get_monitor(tela, 0);
        if (!monitor) return;
        GdkRectangle area{};
        gdk_monitor_get_workarea(monitor, &area);
        // The work area's origin is added because it need not be zero: on a monitor starting at x
        // 1920 and 1920 wide, an 800 wide window goes to 1920 + 560 = 2480. A window wider than
        // the area gets a negative offset and overhangs equally on both sides.
        gtk_window_move(GTK_WINDOW(janela_), area.x + (area.width - opcoes_.largura) / 2,
                        area.y + (area.height - opcoes_.altura) / 2);
    }

    void atualizaMenu() override {
        atualizando_ = true;  // setting a check mark activates the item; no action may run
        for (const auto& [item, widget] : itensGtk_) {
            // Plain items are in the list for their actions but have no mark to set.
            if (GTK_IS_CHECK_MENU_ITEM(widget)) {
                gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), item->marcado);
            }
        }
        atualizando_ = false;
    }

    void assina(const std::string& evento, Ouvinte ouvinte) override {
        eventos_.assina(evento, std::move(ouvinte));
    }

    std::shared_ptr<Remoto> remoto() override { return eventos_.remoto(); }

  private:
    GtkWidget* constroiMenu() {
        auto* atalhos = gtk_accel_group_new();
        gtk_window_add_accel_group(GTK_WINDOW(janela_), atalhos);
        g_object_unref(atalhos);  // the window holds it
        auto* barra = gtk_menu_bar_new();
        for (const auto& submenu : opcoes_.menu) {
            auto* topo = gtk_menu_item_new_with_label(submenu.rotulo.c_str());
            auto* menu = gtk_menu_new();
            for (const auto& item : submenu.itens) {
                auto* widget = criaItem(*item);
                if (!item->atalho.empty()) {
                    guint tecla = 0;
                    GdkModifierType modificadores{};
                    gtk_accelerator_parse(atalhoGtk(item->atalho).c_str(), &tecla, &modificadores);
                    // The key stays 0 when GTK cannot parse the text; the item then appears
                    // without a shortcut.
                    if (tecla != 0) {
                        gtk_widget_add_accelerator(widget, "activate", atalhos, tecla,
                                                   modificadores, GTK_ACCEL_VISIBLE);
                    }
                }
                if (item->tipo != ItemMenu::Tipo::Separador) {
                    itensGtk_.emplace_back(item, widget);
                    // Connected after criaItem has set the initial mark, so building the menu runs
                    // no action.
                    g_signal_connect(widget, "activate", G_CALLBACK(aoAtivar), this);
                }
                gtk_menu_shell_append(GTK_MENU_SHELL(menu), widget);
            }
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(topo), menu);
            gtk_menu_shell_append(GTK_MENU_SHELL(barra), topo);
        }
        return barra;
    }

    static GtkWidget* criaItem(const ItemMenu& item) {
        switch (item.tipo) {
            case ItemMenu::Tipo::Separador:
                return gtk_separator_menu_item_new();
            case ItemMenu::Tipo::Comum:
                return gtk_menu_item_new_with_label(item.rotulo.c_str());
            case ItemMenu::Tipo::Radio:
            case ItemMenu::Tipo::Marcavel:
                break;
        }
        // Radio items are check items drawn as radios: a GTK radio group always keeps one item
        // on, and in full screen no size is.
        auto* widget = gtk_check_menu_item_new_with_label(item.rotulo.c_str());
        gtk_check_menu_item_set_draw_as_radio(GTK_CHECK_MENU_ITEM(widget),
                                              item.tipo == ItemMenu::Tipo::Radio);
        gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), item.marcado);
        return widget;
    }

    static void aoAtivar(GtkWidget* widget, gpointer dados) {
        auto* self = static_cast<Janela*>(dados);
        // Without this test, each mark changed by atualizaMenu would come back here and run that
        // item's action.
        if (self->atualizando_) return;
        for (const auto& [item, w] : self->itensGtk_) {
            if (w != widget) continue;
            // The action may change marcado on several items, such as setting one radio and
            // clearing another; the refresh below shows them all. If it changes none, the clicked
            // mark returns to its former state.
            if (item->acao) item->acao();
            break;
        }
        // GTK flipped the check mark on its own; show the program's state instead.
        self->atualizaMenu();
    }

    static void aoDestruir(GtkWidget*, gpointer dados) {
        auto* self = static_cast<Janela*>(dados);
        self->janela_ = nullptr;
        self->visao_ = nullptr;
        // gtk_main_quit is only valid inside a running loop, and executa may destroy the window
        // after the loop has ended.
        if (gtk_main_level() > 0) gtk_main_quit();
    }

    static void aoCarregar(WebKitWebView*, WebKitLoadEvent evento, gpointer dados) {
        auto* self = static_cast<Janela*>(dados);
        // WebKit also reports a load as finished after it failed, so the callback is no proof that
        // the page arrived.
        if (evento == WEBKIT_LOAD_FINISHED && self->opcoes_.aoDocumentoPronto) {
            self->opcoes_.aoDocumentoPronto(*self);
        }
    }

    Opcoes opcoes_;
    Esquema esquema_;  // declared before the window so it outlives the web view
    // Declared after esquema_, so destroyed before it: handlers still finishing while esquema_
    // waits find their Remoto already detached from the window.
    Eventos eventos_;
    GtkWidget* janela_ = nullptr;
    WebKitWebView* visao_ = nullptr;
    // Pairs each item except separators with its widget, for finding the action on a click and for
    // refreshing marks.
    std::vector<std::pair<std::shared_ptr<ItemMenu>, GtkWidget*>> itensGtk_;
    bool atualizando_ = false;
};

Resultado<void> executa(Opcoes opcoes) {
    // Unlike gtk_init, this returns false when no display can be opened instead of ending the
    // process, so the caller gets an error.
    if (!gtk_init_check(nullptr, nullptr)) {
        return std::unexpected(Erro("janela: nao foi possivel abrir a tela (DISPLAY?)"));
    }
    // The destructor of this local does the waiting for requests in flight, after the loop has
    // ended and before the caller gets the result.
    Janela janela(std::move(opcoes));
    return janela.executa();
}

}  // namespace vh::shell
