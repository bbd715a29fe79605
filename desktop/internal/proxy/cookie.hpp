#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vh::proxy {

// A cookie from one "Set-Cookie" header, reduced to what the session needs.
struct Cookie {
    std::string nome;
    std::string valor;
    bool apaga = false;  // "Max-Age" of zero or less
};

// Reads a "Set-Cookie" header as browsers and standard HTTP libraries do; a malformed cookie
// (no "=", an invalid name, a forbidden byte in the value) gives nothing. A "Max-Age" that is
// not a plain integer is ignored, and "Expires" is not looked at.
std::optional<Cookie> leSetCookie(std::string_view linha);

// The value as it may be sent in a "Cookie" header: forbidden bytes dropped, and quoted when it
// holds a space or a comma.
std::string valorParaEnvio(std::string_view valor);

}  // namespace vh::proxy
