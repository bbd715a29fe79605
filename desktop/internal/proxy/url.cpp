/*
 * Splits a URL from the outside in: fragment, scheme, query, authority, then path, each step
 * working on what the previous one left. The host is checked as written, then decoded, and the
 * bare name is taken from the decoded form. Fragment and path are only checked for bad escapes and
 * then dropped, since Url has no place for them.
 */
#include "proxy/url.hpp"

#include <algorithm>
#include <cctype>

#include "vh/percentual.hpp"

namespace vh::proxy {

namespace {

bool alfanumerico(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool permitidoNoHost(char c) {
    return alfanumerico(c) ||
           std::string_view("-_.~!$&'()*+,;=:[]<>\"").find(c) != std::string_view::npos;
}

// In a host only escapes of non-ASCII bytes make sense, and %25 of an IPv6 zone.
Resultado<std::string> decodificaHost(std::string_view host) {
    auto decodificado = decodificaPercentual(host);
    if (!decodificado) return decodificado;
    for (std::size_t i = 0; i < host.size(); ++i) {
        const char c = host[i];
        if (c == '%') {
            // The first hex digit tells the range: "%41" is refused because '4' is below '8',
            // "%C3" passes as a non-ASCII byte, and "%25" is the one ASCII exception. Reading
            // host[i + 1] relies on the decoding above having refused an escape that is cut short.
            if (host[i + 1] < '8' && host.substr(i, 3) != "%25") {
                return std::unexpected(Erro("escape inválido no host"));
            }
            i += 2;
        } else if (static_cast<unsigned char>(c) < 0x80 && !permitidoNoHost(c)) {
            return std::unexpected(Erro("caractere inválido no host"));
        }
    }
    return decodificado;
}

bool portaValida(std::string_view p) {  // "" or ":" followed by digits
    if (p.empty()) return true;
    if (p[0] != ':') return false;
    return std::all_of(p.begin() + 1, p.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Resultado<std::string> analisaHost(std::string_view host) {
    if (host.starts_with('[')) {
        // Colons inside the brackets belong to the address, so only what follows the last ']' is
        // checked as a port: ":8080" in "[::1]:8080".
        const auto fim = host.rfind(']');
        if (fim == std::string_view::npos) return std::unexpected(Erro("']' ausente no host"));
        if (!portaValida(host.substr(fim + 1))) return std::unexpected(Erro("porta inválida"));
    } else if (const auto dois = host.rfind(':'); dois != std::string_view::npos) {
        if (!portaValida(host.substr(dois))) return std::unexpected(Erro("porta inválida"));
    }
    return decodificaHost(host);
}

bool usuarioValido(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) {
        return alfanumerico(c) ||
               std::string_view("-._:~!$&'()*+,;=%@").find(c) != std::string_view::npos;
    });
}

std::string nomeSemPorta(std::string_view host) {
    // The last colon starts a port only when digits alone follow it. "[::1]:8080" loses ":8080"
    // and then its brackets, giving "::1"; in "[::1]" the tail ":1]" is no port, so only the
    // brackets go.
    if (const auto dois = host.rfind(':');
        dois != std::string_view::npos && portaValida(host.substr(dois))) {
        host = host.substr(0, dois);
    }
    if (host.size() >= 2 && host.starts_with('[') && host.ends_with(']')) {
        host = host.substr(1, host.size() - 2);
    }
    return std::string(host);
}

}  // namespace

Resultado<Url> analisaUrl(std::string_view texto) {
    const auto invalido = [](std::string_view motivo) {
        return std::unexpected(Erro(std::string(motivo)));
    };
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // control characters.
    if (std::ranges::any_of(
            texto, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
        return invalido("caractere de controle");
    }
    auto resto = texto.substr(0, texto.find('#'));
    if (texto.find('#') != std::string_view::npos) {
        if (auto f = decodificaPercentual(texto.substr(texto.find('#') + 1)); !f) {
            return falha(f);
        }
    }
    Url url;
    // Scheme: a letter, then letters, digits, "+", "-" or "."; anything else means no scheme.
    for (std::size_t i = 0; i < resto.size(); ++i) {
        const char c = resto[i];
        if (std::isalpha(static_cast<unsigned char>(c))) continue;
        if ((std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.') &&
            i > 0)
            continue;
        if (c == ':') {
            if (i == 0) return invalido("esquema ausente");
            url.esquema = std::string(resto.substr(0, i));
            // Lower case lets callers compare the scheme directly, so "HTTPS" is accepted as
            // "https".
            std::ranges::transform(url.esquema, url.esquema.begin(),
                                   [](unsigned char x) { return char(std::tolower(x)); });
            resto.remove_prefix(i + 1);
        }
        break;
    }
    resto = resto.substr(0, resto.find('?'));
    // Without a scheme and "//" the host stays empty and the rest is treated as a path.
    if (!url.esquema.empty() && resto.starts_with("//")) {
        resto.remove_prefix(2);
        const auto barra = resto.find('/');
        url.autoridade = std::string(resto.substr(0, barra));
        resto = barra == std::string_view::npos ? std::string_view() : resto.substr(barra);
        std::string_view host = url.autoridade;
        // The last '@' ends the user information, which may itself hold one: "a@b@host" has user
        // "a@b" and host "host".
        if (const auto arroba = host.rfind('@'); arroba != std::string_view::npos) {
            const auto usuario = host.substr(0, arroba);
            if (!usuarioValido(usuario)) return invalido("usuário inválido");
            if (auto u = decodificaPercentual(usuario); !u) return falha(u);
            host.remove_prefix(arroba + 1);
        }
        auto decodificado = analisaHost(host);
        if (!decodificado) return falha(decodificado);
        url.host = std::move(*decodificado);
        url.nomeDoHost = nomeSemPorta(url.host);
    }
    if (auto caminho = decodificaPercentual(resto); !caminho) {
        return falha(caminho);
    }
    return url;
}

}  // namespace vh::proxy
