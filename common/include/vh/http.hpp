#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vh/erro.hpp"

// One HTTP exchange between the page and the program, independent of who carries it (the web
// view's custom scheme, a loopback listener in tests), so handlers can be called directly.
namespace vh::http {

// Header fields in arrival order; names compare without regard to case and may repeat.
class Cabecalhos {
  public:
    using Campo = std::pair<std::string, std::string>;

    void adiciona(std::string nome, std::string valor);
    // Replaces every field of that name with one.
    void define(std::string nome, std::string valor);
    void remove(std::string_view nome);
    // The first value of the name, empty when absent.
    std::string_view primeiro(std::string_view nome) const;
    std::vector<std::string_view> todos(std::string_view nome) const;
    bool tem(std::string_view nome) const;
    const std::vector<Campo>& campos() const { return campos_; }

  private:
    std::vector<Campo> campos_;
};

bool mesmoNome(std::string_view a, std::string_view b);

// A request body read in pieces, so large bodies are never held whole.
class Corpo {
  public:
    virtual ~Corpo() = default;
    // Fills at most `destino.size()` bytes; 0 means the body has ended.
    virtual Resultado<std::size_t> le(std::span<char> destino) = 0;
};

std::unique_ptr<Corpo> corpoDeTexto(std::string texto);

struct Pedido {
    std::string metodo;
    std::string caminho;   // as sent: percent escapes kept
    std::string consulta;  // raw query without the "?"
    Cabecalhos cabecalhos;
    std::unique_ptr<Corpo> corpo;  // null when the request carries no body
    std::stop_token parada;        // requested once the page has abandoned the request
};

// The answer being written back to the page, in the order status, headers, body.
class Resposta {
  public:
    virtual ~Resposta() = default;
    virtual Cabecalhos& cabecalhos() = 0;
    // Sends the status with the headers as they stand; later header changes are not sent.
    // Only the first call counts.
    virtual void escreveStatus(int status) = 0;
    // Sends body bytes (after status 200 if none was sent yet); false once the page is gone.
    virtual bool escreve(std::string_view dados) = 0;
    // Hands what was written so far to the page at once.
    virtual void descarrega() = 0;
    // Ends the answer as cut short: what was written reaches the page, then its read of the
    // body fails instead of ending as if the answer were whole.
    virtual void corta() = 0;
};

using Manipulador = std::function<void(Resposta&, Pedido&)>;

}  // namespace vh::http
