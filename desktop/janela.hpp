#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vh/config/config.hpp"
#include "vh/shell.hpp"

namespace vh::desktop {

// The client window's settings and the menu that changes them. Touched only on the GTK main
// thread: by start-up before the window opens, then by menu actions one at a time.
class janela {
  public:
    janela(std::string caminho, config::Config cfg)
        : caminho(std::move(caminho)), cfg(std::move(cfg)) {}

    // Builds the application menu and remembers its size, full-screen and sound items.
    shell::Menu menu();

    void mudaTamanho(const std::string& nome, int largura, int altura);
    void alternaTelaCheia();
    void alternaSom();
    // Tells the page whether sound is on; nothing before the window has started.
    void aplicaSom();
    // Shows the settings in the menu and writes them to the file.
    void salva();

    shell::Contexto* ctx = nullptr;  // set when the window starts
    std::string caminho;
    config::Config cfg;
    std::vector<std::shared_ptr<shell::ItemMenu>> tamanhos;
    std::shared_ptr<shell::ItemMenu> cheia;
    std::shared_ptr<shell::ItemMenu> som;

  private:
    void marca();
};

}  // namespace vh::desktop
