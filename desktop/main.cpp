// Stand-in for the game client until the shell is built: opens the window the client will
// own, so the headless desktop test has something real to look at.
#include <gtk/gtk.h>

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);

    auto* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(
        css, "window { background-color: rgb(12, 12, 16); } label { color: #e8dcc0; }", -1,
        nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);

    auto* janela = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(janela), "Vellumhold");
    gtk_window_set_default_size(GTK_WINDOW(janela), 960, 600);
    gtk_container_add(GTK_CONTAINER(janela),
                      gtk_label_new("Vellumhold\nO cliente ainda não foi construído."));
    g_signal_connect(janela, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(janela);
    gtk_main();
    return 0;
}
