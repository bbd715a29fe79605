#pragma once

#include <memory>
#include <string_view>

#include "vh/erro.hpp"
#include "vh/http.hpp"

// Serves an asset handler over plain HTTP/1.1 on a loopback address, so a browser outside the
// program can load the same page the web view would. Request paths reach the handler as sent,
// percent escapes and all; a request the client gives up on has its stop token requested.
namespace vh::loopback {

class Servidor {
  public:
    // `endereco` is "HOST:PORT" with a loopback host (127.0.0.0/8, ::1, localhost); port 0 picks
    // a free one.
    static Resultado<std::unique_ptr<Servidor>> escuta(std::string_view endereco,
                                                       http::Manipulador manipulador);
    virtual ~Servidor() = default;
    virtual int porta() const = 0;
    // Serves until para() is called from another thread.
    virtual void executa() = 0;
    virtual void para() = 0;
};

}  // namespace vh::loopback
