#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "vh/erro.hpp"
#include "vh/http.hpp"

// The window shell: one GTK window holding a web view whose every request is answered by an
// asset handler of the program's own. It knows nothing of the game.
namespace vh::shell {

// Origin the page is loaded from; a custom scheme, so the page is a secure context.
inline constexpr const char* kOrigem = "app://localhost";

class Janela;

// Run-time calls into the open window, valid from the start-up callback until the window closes.
// Only the GTK main thread may call them.
class Contexto {
  public:
    // Runs one script in the page; its result and errors are ignored.
    void executaScript(const std::string& script);

  private:
    friend class Janela;
    explicit Contexto(Janela& janela) : janela_(janela) {}
    Janela& janela_;
};

struct Cor {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Opcoes {
    std::string titulo;
    int largura = 0;
    int altura = 0;
    int larguraMinima = 0;
    int alturaMinima = 0;
    bool telaCheia = false;
    Cor fundo;
    // Answers every request of the page, on a worker thread: it may block, several run at once.
    http::Manipulador ativos;
    std::function<void(Contexto&)> aoIniciar;
    // After each load of the page, reloads included.
    std::function<void(Contexto&)> aoDocumentoPronto;
};

// Opens the window on kOrigem + "/" and runs the GTK main loop until the window closes. Requests
// still in flight are told to stop and are waited for before returning.
Resultado<void> executa(Opcoes opcoes);

}  // namespace vh::shell
