/*
 * Carries named events both ways between the page and the program. A page event arrives as a
 * script message with a name and a JSON text, and aoReceber passes that text to the listeners
 * subscribed under the name. In the other direction a RemotoGtk call becomes a closure handed to
 * the default main context, which runs a delivery script through the window. RemotoGtk and Eventos
 * share one Ligacao, so a handle kept after the window still has an object to consult and finds a
 * null pointer in it.
 */
#include "eventos.hpp"

#include <functional>
#include <utility>

namespace vh::shell {

namespace {

// Served at kPonte. The program answers through window.__shellEntrega; the page talks back
// through the "shell" script message handler.
constexpr const char* kScriptDaPonte = R"((() => {
  'use strict';
  const ouvintes = new Map();
  const canal = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.shell;
  const on = (nome, fn) => {
    const lista = ouvintes.get(nome) || [];
    lista.push(fn);
    ouvintes.set(nome, lista);
    return () => {
      const atual = ouvintes.get(nome) || [];
      ouvintes.set(nome, atual.filter((f) => f !== fn));
    };
  };
  const emit = (nome, ...args) => {
    if (canal) canal.postMessage({ nome: String(nome), argumentos: JSON.stringify(args) });
  };
  Object.defineProperty(window, 'shell', { value: Object.freeze({ on, emit }) });
  Object.defineProperty(window, '__shellEntrega', {
    value: (nome, args) => {
      for (const fn of ouvintes.get(nome) || []) {
        try { fn(...args); } catch (e) { console.error(e); }
      }
    },
  });
})();
)";

// A JavaScript string literal for any text.
std::string literal(const std::string& texto) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s = "\"";
    // Unsigned matters: as negative chars, the UTF-8 bytes from 0x80 up would pass the < 0x20 test
    // and index kHex out of range.
    for (const unsigned char c : texto) {
        if (c == '"' || c == '\\') {
            s += '\\';
            s += static_cast<char>(c);
        } else if (c < 0x20) {
            s += "\\u00";
            s += kHex[c >> 4];
            s += kHex[c & 0xf];
        } else {
            s += static_cast<char>(c);
        }
    }
    return s + "\"";
}

}  // namespace

http::Manipulador comPonte(http::Manipulador ativos) {
    return [ativos = std::move(ativos)](http::Resposta& resposta, http::Pedido& pedido) {
        // The query is kept apart from caminho, so "/__shell/bridge.js?v=1" gets the bridge too.
        if (pedido.caminho != kPonte) {
            ativos(resposta, pedido);
            return;
        }
        // Headers must be set before escreve, which copies them when it sends the status.
        auto& c = resposta.cabecalhos();
        c.define("Content-Type", "text/javascript; charset=utf-8");
        c.define("Cache-Control", "no-cache");
        c.define("X-Content-Type-Options", "nosniff");
        resposta.escreve(kScriptDaPonte);
    };
}

std::string scriptDeEntrega(const std::string& evento, const std::string& argumentos) {
    // The name is quoted but argumentos is pasted in as code, so it must be valid JSON: "tick"
    // with [1,2] ends in __shellEntrega("tick", [1,2]). In a page without the bridge the guard
    // drops the event; nothing queues it.
    return "window.__shellEntrega && window.__shellEntrega(" + literal(evento) + ", " + argumentos +
           ");";
}

// Who to call on the main thread; cleared when the window goes.
struct Eventos::Ligacao {
    Contexto* janela = nullptr;
};

class RemotoGtk final : public Remoto {
  public:
    explicit RemotoGtk(std::shared_ptr<Eventos::Ligacao> ligacao) : ligacao_(std::move(ligacao)) {}

    void emite(const std::string& evento, const std::string& argumentos) override {
        agenda([script = scriptDeEntrega(evento, argumentos)](Contexto& c) {
            c.executaScript(script);
        });
    }
    void sai() override {
        agenda([](Contexto& c) { c.sai(); });
    }

  private:
    struct Pendente {
        // Keeps the Ligacao alive until the call has run, even if the handle is released first.
        std::shared_ptr<Eventos::Ligacao> ligacao;
        std::function<void(Contexto&)> acao;
    };

    static gboolean roda(gpointer dados) {
        auto& p = *static_cast<Pendente*>(dados);
        // Tested when the call runs, not when it is queued, since the window may go in between.
        if (p.ligacao->janela) p.acao(*p.ligacao->janela);
        return G_SOURCE_REMOVE;
    }
    static void solta(gpointer dados) { std::unique_ptr<Pendente>(static_cast<Pendente*>(dados)); }

    void agenda(std::function<void(Contexto&)> acao) {
        auto p = std::make_unique<Pendente>(Pendente{ligacao_, std::move(acao)});
        // GLib now owns the Pendente and frees it through solta. Equal priority keeps queued calls
        // in order.
        g_main_context_invoke_full(g_main_context_default(), G_PRIORITY_DEFAULT, roda, p.release(),
                                   solta);
    }

    std::shared_ptr<Eventos::Ligacao> ligacao_;
};

Eventos::Eventos(Contexto& janela)
    : ligacao_(std::make_shared<Ligacao>(Ligacao{&janela})),
      remoto_(std::make_shared<RemotoGtk>(ligacao_)) {}

Eventos::~Eventos() {
    ligacao_->janela = nullptr;
}

void Eventos::registra(WebKitUserContentManager* conteudo) {
    // Connected before the handler is registered, so no message can arrive unheard. "shell" must
    // match the messageHandlers name in the bridge script.
    g_signal_connect(conteudo, "script-message-received::shell", G_CALLBACK(aoReceber), this);
    webkit_user_content_manager_register_script_message_handler(conteudo, "shell");
}

void Eventos::assina(const std::string& evento, Ouvinte ouvinte) {
    ouvintes_[evento].push_back(std::move(ouvinte));
}

void Eventos::aoReceber(WebKitUserContentManager*, WebKitJavascriptResult* resultado,
                        gpointer dados) {
    auto& self = *static_cast<Eventos*>(dados);
    JSCValue* valor = webkit_javascript_result_get_js_value(resultado);
    // The page can post any value; one that is not an object is ignored.
    if (!jsc_value_is_object(valor)) return;
    // A missing or non-string property reads as empty text.
    const auto texto = [&](const char* propriedade) -> std::string {
        JSCValue* campo = jsc_value_object_get_property(valor, propriedade);
        std::string s;
        if (jsc_value_is_string(campo)) {
            char* bruto = jsc_value_to_string(campo);
            s = bruto;
            g_free(bruto);
        }
        g_object_unref(campo);
        return s;
    };
    const auto nome = texto("nome");
    auto argumentos = texto("argumentos");
    if (argumentos.empty()) argumentos = "[]";
    // find, unlike operator[], adds no entry for names nobody subscribed to.
    const auto it = self.ouvintes_.find(nome);
    if (it == self.ouvintes_.end()) return;
    // A copy: a listener may subscribe more while it runs.
    const auto lista = it->second;
    for (const auto& ouvinte : lista)
        ouvinte(argumentos);
}

}  // namespace vh::shell
