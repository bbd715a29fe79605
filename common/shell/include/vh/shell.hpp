#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vh/erro.hpp"
#include "vh/http.hpp"

// The window shell: one GTK window holding a web view whose every request is answered by an
// asset handler of the program's own. It knows nothing of the game.
namespace vh::shell {

// Origin the page is loaded from; a custom scheme, so the page is a secure context.
inline constexpr const char* kOrigem = "app://localhost";

// One entry of a submenu. The program keeps the item and changes `marcado`; the window shows the
// change at the next Contexto::atualizaMenu.
struct ItemMenu {
    enum class Tipo { Comum, Radio, Marcavel, Separador };
    Tipo tipo = Tipo::Comum;
    std::string rotulo;
    // "CmdOrCtrl+r", "F11": modifiers joined by "+", key last; empty for none.
    std::string atalho;
    bool marcado = false;
    std::function<void()> acao;
};

struct Submenu {
    std::string rotulo;
    std::vector<std::shared_ptr<ItemMenu>> itens;
};

using Menu = std::vector<Submenu>;

// Path at which the shell itself serves the page's event bridge, whatever the asset handler
// does. The page loads it as a classic script before its own; it defines `window.shell` with
// `on(nome, fn)` (returns a function that unsubscribes) and `emit(nome, ...args)`.
inline constexpr const char* kPonte = "/__shell/bridge.js";

// Listener of a page event; receives the event's arguments as the JSON text of an array.
using Ouvinte = std::function<void(const std::string& argumentos)>;

// The open window as other threads see it. Calls are handed to the main thread and run there in
// order; once the window has closed they do nothing, so a copy may outlive the window.
class Remoto {
  public:
    virtual ~Remoto() = default;
    // Delivers a named event to the page's listeners; `argumentos` is the JSON text of an array
    // whose elements become the listeners' arguments.
    virtual void emite(const std::string& evento, const std::string& argumentos) = 0;
    // Closes the window, as Contexto::sai.
    virtual void sai() = 0;
};

// Run-time calls into the open window, valid from the start-up callback until the window closes.
// Only the GTK main thread may call them.
class Contexto {
  public:
    virtual ~Contexto() = default;
    // Runs one script in the page; its result and errors are ignored.
    virtual void executaScript(const std::string& script) = 0;
    virtual void recarrega() = 0;
    virtual void sai() = 0;
    virtual void entraTelaCheia() = 0;
    virtual void saiTelaCheia() = 0;
    virtual void defineTamanho(int largura, int altura) = 0;
    virtual void centraliza() = 0;
    // Shows the current `marcado` of every menu item.
    virtual void atualizaMenu() = 0;
    // Named events from the page. Listeners run on the main thread, in subscription order; a
    // listener with work to do should hand it to a thread of its own. The defaults do nothing,
    // so recording stand-ins need not implement what they do not use.
    virtual void assina(const std::string& evento, Ouvinte ouvinte) {
        (void)evento;
        (void)ouvinte;
    }
    // The handle for other threads.
    virtual std::shared_ptr<Remoto> remoto() { return nullptr; }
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
    bool tamanhoFixo = false;  // the window keeps largura × altura; the user cannot resize it
    Cor fundo;
    Menu menu;  // empty: no menu bar
    // Answers every request of the page but kPonte, on a worker thread: it may block, several
    // run at once.
    http::Manipulador ativos;
    std::function<void(Contexto&)> aoIniciar;
    // After each load of the page, reloads included.
    std::function<void(Contexto&)> aoDocumentoPronto;
};

// Opens the window on kOrigem + "/" and runs the GTK main loop until the window closes. Requests
// still in flight are told to stop and are waited for before returning.
Resultado<void> executa(Opcoes opcoes);

}  // namespace vh::shell
