#pragma once

#include <ctime>
#include <optional>
#include <string_view>

#include "vh/http.hpp"

// Conditional requests, evaluated in the order HTTP lays down: If-Match, If-Unmodified-Since,
// If-None-Match, If-Modified-Since, then If-Range.
namespace vh::arquivos {

struct Decisao {
    int status = 0;           // 304 or 412 when the request ends here, else 0
    std::string_view faixas;  // the Range header still in force (empty when dropped)
};

// `etag` is the representation's entity tag (empty when it has none); `modificado` its time.
Decisao avaliaPrecondicoes(const http::Pedido& pedido, std::string_view etag,
                           std::optional<std::time_t> modificado);

// Only If-Modified-Since, for folder listings: true when the client's copy is current.
bool naoModificado(const http::Pedido& pedido, std::optional<std::time_t> modificado);

}  // namespace vh::arquivos
