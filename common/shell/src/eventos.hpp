#pragma once

#include <webkit2/webkit2.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vh/shell.hpp"

namespace vh::shell {

// The asset handler with the event bridge script in front of it, at kPonte.
http::Manipulador comPonte(http::Manipulador ativos);

// The script that hands one event to the page's listeners.
std::string scriptDeEntrega(const std::string& evento, const std::string& argumentos);

// Page events to the program's listeners, and the Remoto handle for other threads. Lives on
// the main thread with the window.
class Eventos {
  public:
    explicit Eventos(Contexto& janela);
    ~Eventos();  // from here on every Remoto does nothing
    Eventos(const Eventos&) = delete;
    Eventos& operator=(const Eventos&) = delete;

    // Listens to the page's messages on the web view's content manager.
    void registra(WebKitUserContentManager* conteudo);
    void assina(const std::string& evento, Ouvinte ouvinte);
    std::shared_ptr<Remoto> remoto() const { return remoto_; }

    struct Ligacao;

  private:
    static void aoReceber(WebKitUserContentManager*, WebKitJavascriptResult* resultado,
                          gpointer dados);
    std::map<std::string, std::vector<Ouvinte>, std::less<>> ouvintes_;
    std::shared_ptr<Ligacao> ligacao_;
    std::shared_ptr<Remoto> remoto_;
};

}  // namespace vh::shell
