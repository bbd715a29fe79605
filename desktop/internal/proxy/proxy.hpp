#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "proxy/pins.hpp"
#include "proxy/sessao.hpp"
#include "proxy/url.hpp"
#include "vh/erro.hpp"
#include "vh/http.hpp"
#include "vh/net/cliente.hpp"

// Relays the page's "/api/" requests to the game server: adds the client version and the
// session cookie, keeps that cookie away from the page, and checks the server's key when pins
// are set.
namespace vh::proxy {

struct Config {
    std::string Servidor{};                   // server origin as configured
    std::vector<Pin> Pins{};                  // empty: no pinning
    std::string Versao{};                     // client version
    std::shared_ptr<proxy::Sessao> Sessao{};  // required
    std::string RootCAs{};                    // PEM file of trusted roots; empty: the system's
};

extern const ErroFixo ErrServidorInvalido;   // "servidor invalido: " and the text, quoted
extern const ErroFixo ErrServidorRemoto;     // "servidor remoto exige https"
extern const ErroFixo ErrSessaoObrigatoria;  // "sessao obrigatoria"

inline constexpr std::size_t kLimiteBugReport = 1'300'000;
inline constexpr std::size_t kLimiteCorpo = 65'536;

class Proxy {
  public:
    // Handles one page request; called from many threads at once.
    void ServeHTTP(http::Resposta& w, http::Pedido& r) const;

    const std::string& origem() const { return origem_; }

  private:
    friend Resultado<Proxy> Novo(Config cfg);
    Proxy(Url alvo, std::string origem, net::Cliente cliente, Config cfg)
        : alvo_(std::move(alvo)),
          origem_(std::move(origem)),
          cliente_(std::move(cliente)),
          cfg_(std::move(cfg)) {}

    net::Pedido pedidoAoServidor(const http::Pedido& r, const std::string& caminho) const;

    Url alvo_;
    std::string origem_;  // scheme://host[:port], sent as "Origin"
    net::Cliente cliente_;
    Config cfg_;
};

Resultado<Proxy> Novo(Config cfg);

// Stores or removes the session token from the answer's "pw_session" cookies; store failures are
// logged, never passed on.
void guardaSessao(Sessao& sessao, const http::Cabecalhos& resposta);

// Relays one piece of an event stream, handing each part to the page at once. False once the
// page is gone.
bool transmite(http::Resposta& w, std::string_view pedaco);

// The proxy's own answers: {"erro": mensagem} as JSON, never cached.
void erro(http::Resposta& w, int status, std::string_view mensagem);

}  // namespace vh::proxy
