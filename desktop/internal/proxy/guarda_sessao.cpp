#include <algorithm>

#include "proxy/cookie.hpp"
#include "proxy/proxy.hpp"
#include "vh/log.hpp"

namespace vh::proxy {

namespace {

// ^[a-f0-9]{64}$: what the server issues.
bool tokenValido(const std::string& valor) {
    return valor.size() == 64 && std::ranges::all_of(valor, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

void logaFalha(const Resultado<void>& r) {
    if (!r) loga("sessao: " + r.error().texto());
}

}  // namespace

void guardaSessao(Sessao& sessao, const http::Cabecalhos& resposta) {
    for (const auto linha : resposta.todos("Set-Cookie")) {
        const auto cookie = leSetCookie(linha);
        if (!cookie || cookie->nome != "pw_session") continue;
        if (cookie->apaga || cookie->valor.empty()) {
            logaFalha(sessao.Apaga());
        } else if (tokenValido(cookie->valor)) {
            logaFalha(sessao.Guarda(cookie->valor));
        }
        // Any other value is not a token of ours: the stored one stays.
    }
}

}  // namespace vh::proxy
