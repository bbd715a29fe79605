#pragma once

#include <string>
#include <string_view>

#include "vh/erro.hpp"

// URL rules of the server origin and of the paths the page asks for, following the usual
// generic syntax: percent escapes are checked, host names take no stray characters, and a port
// is digits only.
namespace vh::proxy {

struct Url {
    std::string esquema;     // lower case
    std::string autoridade;  // as written: user information, host and port
    std::string host;        // host and port, escapes decoded
    std::string nomeDoHost;  // host without port or IPv6 brackets
};

// Fails when the text is not a URL; an empty host or another scheme is for the caller to judge.
Resultado<Url> analisaUrl(std::string_view texto);

}  // namespace vh::proxy
