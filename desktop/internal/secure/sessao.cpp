#include "secure/sessao.hpp"

#include "vh/log.hpp"

namespace vh::secure {

Sessao::Sessao(std::string_view origem, std::unique_ptr<Chaveiro> chaveiro)
    : conta_(contaDaOrigem(origem)), chaveiro_(std::move(chaveiro)) {}

std::string Sessao::Token() {
    std::lock_guard trava(mu_);
    if (!carregado_) {
        carregado_ = true;
        auto lido = chaveiro_->Busca(kServico, conta_);
        if (lido) {
            token_ = std::move(*lido);
        } else {
            token_.clear();
            if (!lido.error().is(ErrNaoEncontrado)) {
                loga("chaveiro indisponivel, sessao so em memoria: " + lido.error().texto());
            }
        }
    }
    return token_;
}

Resultado<void> Sessao::Guarda(const std::string& token) {
    std::lock_guard trava(mu_);
    // A later Token() must not replace this token with an older one from the keyring.
    carregado_ = true;
    // The server may resend the same cookie on every answer.
    if (token == token_) return {};
    token_ = token;
    return chaveiro_->Grava(kServico, conta_, token);
}

Resultado<void> Sessao::Apaga() {
    std::lock_guard trava(mu_);
    carregado_ = true;
    token_.clear();
    auto removido = chaveiro_->Remove(kServico, conta_);
    if (!removido && removido.error().is(ErrNaoEncontrado)) return {};
    return removido;
}

std::unique_ptr<Sessao> NovaSessao(std::string_view origem) {
    return std::make_unique<Sessao>(origem, chaveiroDoSistema());
}

}  // namespace vh::secure
