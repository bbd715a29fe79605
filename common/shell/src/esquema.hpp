#pragma once

#include <webkit2/webkit2.h>

#include <memory>

#include "vh/http.hpp"

namespace vh::shell {

// Serves the custom scheme: each request of the page goes to the asset handler on a worker
// thread. A short answer reaches the page whole when its handler ends; a long or flushed one
// streams back through a pipe, so event streams reach the page chunk by chunk. Must outlive every
// web view of the context it is registered on.
class Esquema {
  public:
    explicit Esquema(http::Manipulador ativos);
    ~Esquema();  // stops what is in flight and waits for it
    Esquema(const Esquema&) = delete;
    Esquema& operator=(const Esquema&) = delete;

    void registra(WebKitWebContext* contexto, const char* nome);

    struct Estado;

  private:
    std::unique_ptr<Estado> estado_;
};

}  // namespace vh::shell
