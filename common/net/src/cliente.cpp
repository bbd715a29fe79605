/*
 * Builds clients and lends each exchange a connection slot. Novo starts libcurl, tries the roots
 * file and sets up the share, whose locks sit in the same Estado; envia borrows a slot, runs the
 * exchange on it and hands it back whether or not it succeeded. Copies of a Cliente point to one
 * Estado and so use the same slots and caches.
 */
#include "vh/net/cliente.hpp"

#include <fstream>

#include "estado.hpp"
#include "troca.hpp"

namespace vh::net {

const ErroFixo ErrCancelado{"pedido cancelado"};
const ErroFixo ErrSemCabecalhos{"tempo esgotado esperando a resposta do servidor"};
const ErroFixo ErrRecebedorRecusou{"resposta recusada"};

namespace {

// The kind of data picks the mutex, so name lookups and TLS sessions do not wait for each other.
void trava(CURL*, curl_lock_data dado, curl_lock_access, void* estado) {
    static_cast<Cliente::Estado*>(estado)->travas.at(dado).lock();
}

void destrava(CURL*, curl_lock_data dado, void* estado) {
    static_cast<Cliente::Estado*>(estado)->travas.at(dado).unlock();
}

}  // namespace

Resultado<Cliente> Cliente::Novo(Ajustes ajustes) {
    if (auto r = iniciaCurl(); !r) return falha(r);
    if (!ajustes.raizes.empty() && !std::ifstream(ajustes.raizes)) {
        return std::unexpected(Erro("raízes: não foi possível ler " + ajustes.raizes));
    }
    auto estado = std::make_shared<Estado>(std::move(ajustes));
    estado->share.reset(curl_share_init());
    if (!estado->share) return std::unexpected(Erro("libcurl: não foi possível criar o cache"));
    // Name lookups and TLS sessions are shared by all slots; both are safe across threads with
    // these locks, unlike a shared connection cache.
    CURLSH* s = estado->share.get();
    curl_share_setopt(s, CURLSHOPT_LOCKFUNC, trava);
    curl_share_setopt(s, CURLSHOPT_UNLOCKFUNC, destrava);
    // The raw pointer holds because the share belongs to the Estado it points to, which stays put
    // on the heap while Cliente objects are copied or moved.
    curl_share_setopt(s, CURLSHOPT_USERDATA, estado.get());
    curl_share_setopt(s, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(s, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    return Cliente(std::move(estado));
}

Resultado<void> Cliente::envia(const Pedido& pedido, Recebedor& recebedor) const {
    auto canal = estado_->pega();
    if (!canal) return falha(canal);
    auto resultado = troca(*estado_, **canal, pedido, recebedor);
    estado_->devolve(std::move(*canal));
    return resultado;
}

}  // namespace vh::net
