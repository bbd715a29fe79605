#pragma once

#include <string>

#include "vh/http.hpp"

namespace vh::http {

// The whole request body as text, for test handlers; empty without a body or on a read failure.
inline std::string leCorpo(Pedido& pedido) {
    std::string corpo;
    char buf[4096];
    while (pedido.corpo) {
        auto n = pedido.corpo->le(buf);
        if (!n || *n == 0) break;
        corpo.append(buf, *n);
    }
    return corpo;
}

}  // namespace vh::http
