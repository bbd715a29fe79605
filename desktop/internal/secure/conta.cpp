#include <glib.h>

#include "secure/sessao.hpp"

namespace vh::secure {

std::string contaDaOrigem(std::string_view origem) {
    const std::string texto(origem);
    g_autoptr(GUri) uri = g_uri_parse(texto.c_str(), G_URI_FLAGS_NONE, nullptr);
    const char* host = uri ? g_uri_get_host(uri) : nullptr;
    if (!host || !*host) return "sessao:" + texto;
    std::string conta = "sessao:";
    // GLib hands back an IPv6 literal without its brackets; put them back so the port stays
    // unambiguous, as in the origin.
    const bool ipv6 = std::string_view(host).find(':') != std::string_view::npos;
    conta += ipv6 ? "[" + std::string(host) + "]" : std::string(host);
    if (const int porta = g_uri_get_port(uri); porta != -1) conta += ":" + std::to_string(porta);
    return conta;
}

}  // namespace vh::secure
