#include "estado.hpp"

namespace vh::net {

Cliente::Estado::~Estado() {
    // Slots use the share, so they go before it.
    ociosos_.clear();
}

Resultado<std::unique_ptr<Canal>> Cliente::Estado::pega() {
    std::vector<std::unique_ptr<Canal>> vencidos;  // closed after the lock is released
    {
        std::lock_guard trava(mu_);
        const auto limite = std::chrono::steady_clock::now() - ajustes.vidaOciosa;
        while (!ociosos_.empty() && ociosos_.front()->ociosoDesde < limite) {
            vencidos.push_back(std::move(ociosos_.front()));
            ociosos_.erase(ociosos_.begin());
        }
        if (!ociosos_.empty()) {
            auto canal = std::move(ociosos_.back());
            ociosos_.pop_back();
            return canal;
        }
    }
    auto canal = std::make_unique<Canal>();
    canal->easy.reset(curl_easy_init());
    canal->multi.reset(curl_multi_init());
    if (!canal->easy || !canal->multi) {
        return std::unexpected(Erro("libcurl: não foi possível criar a transferência"));
    }
    // One kept connection per slot; the number of idle slots bounds the idle connections.
    curl_multi_setopt(canal->multi.get(), CURLMOPT_MAXCONNECTS, 1L);
    return canal;
}

void Cliente::Estado::devolve(std::unique_ptr<Canal> canal) {
    canal->ociosoDesde = std::chrono::steady_clock::now();
    std::lock_guard trava(mu_);
    if (ociosos_.size() < ajustes.ociosas) ociosos_.push_back(std::move(canal));
    // Otherwise the slot is destroyed here, closing its connection.
}

}  // namespace vh::net
