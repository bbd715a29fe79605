#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "proxy/sessao.hpp"
#include "secure/chaveiro.hpp"

namespace vh::secure {

// Service name of every session entry in the keyring.
inline constexpr const char* kServico = "Quillanmarch";

// Keyring account of a server origin: "sessao:" + host[:port], or "sessao:" + the origin as
// given when it has no host.
std::string contaDaOrigem(std::string_view origem);

// The session token of one server, kept in the keyring so a login survives a restart, and in
// memory so the run goes on when the keyring is missing or refuses.
class Sessao final : public proxy::Sessao {
  public:
    Sessao(std::string_view origem, std::unique_ptr<Chaveiro> chaveiro);

    std::string Token() override;
    Resultado<void> Guarda(const std::string& token) override;
    Resultado<void> Apaga() override;

  private:
    const std::string conta_;
    const std::unique_ptr<Chaveiro> chaveiro_;
    // Held across keyring calls: a slow keyring delays other requests instead of letting them
    // see a half-updated token.
    std::mutex mu_;
    std::string token_;
    bool carregado_ = false;  // the keyring was read, or a store or removal made reading moot
};

// The store for `origem` over the user's keyring; touches nothing until first used.
std::unique_ptr<Sessao> NovaSessao(std::string_view origem);

}  // namespace vh::secure
