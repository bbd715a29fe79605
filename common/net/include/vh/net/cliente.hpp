#pragma once

#include <openssl/x509.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "vh/erro.hpp"
#include "vh/http.hpp"

// The HTTP client of everything that talks to the game server. Every exchange uses TLS 1.3 or
// newer, the proxy named by the environment (http_proxy, https_proxy, ALL_PROXY, no_proxy),
// never follows a redirect, and hands the answer over as it arrives.
namespace vh::net {

using namespace std::chrono_literals;

// Extra check of the server's leaf certificate, run after the normal chain and name checks
// accepted it. `folha` is null when the server sent none. An error refuses the connection and
// becomes the error of the exchange.
using ConfereFolha = std::function<Resultado<void>(X509* folha)>;

struct Ajustes {
    std::string raizes{};                     // PEM file of trusted roots; empty: the system's
    std::chrono::milliseconds conexao = 10s;  // connection plus TLS handshake
    std::chrono::milliseconds total{0};       // whole exchange; zero: no limit
    std::chrono::milliseconds cabecalhos{0};  // until the answer's headers; zero: no limit
    std::size_t ociosas = 8;                  // idle connections kept for reuse
    std::chrono::seconds vidaOciosa = 90s;    // an idle connection older than this is closed
    bool http2 = true;                        // offered through ALPN, HTTP/1.1 otherwise
    ConfereFolha confereFolha{};
};

// Reads the next piece of a request body into `destino`; 0 ends the body.
using LeCorpo = std::function<Resultado<std::size_t>(std::span<char> destino)>;

struct Pedido {
    std::string metodo = "GET";
    std::string url{};
    // Sent as given, and only these: libcurl's own Accept, Content-Type and Expect are left out.
    std::vector<http::Cabecalhos::Campo> cabecalhos{};
    LeCorpo corpo{};  // empty: no body; otherwise streamed, with chunked encoding over HTTP/1.1
    std::stop_token parada{};  // abandons the exchange once requested
    std::optional<std::chrono::steady_clock::time_point> prazo{};  // abandons it at this moment
};

// Receives the answer: the final status with its headers once, then the body in pieces as they
// arrive. Returning false abandons the exchange.
class Recebedor {
  public:
    virtual ~Recebedor() = default;
    virtual bool inicio(int status, const http::Cabecalhos& cabecalhos) = 0;
    virtual bool dados(std::string_view pedaco) = 0;
};

extern const ErroFixo ErrCancelado;         // the caller's stop token or deadline
extern const ErroFixo ErrSemCabecalhos;     // no answer headers within Ajustes::cabecalhos
extern const ErroFixo ErrRecebedorRecusou;  // the Recebedor returned false

class Cliente {
  public:
    static Resultado<Cliente> Novo(Ajustes ajustes);

    // One exchange. Safe to call from many threads at once; idle connections are shared.
    // Fails when no final answer came, or when the answer broke off or the Recebedor refused it.
    Resultado<void> envia(const Pedido& pedido, Recebedor& recebedor) const;

    struct Estado;

  private:
    explicit Cliente(std::shared_ptr<Estado> estado) : estado_(std::move(estado)) {}
    std::shared_ptr<Estado> estado_;
};

}  // namespace vh::net
