#pragma once

#include <string>

#include "vh/erro.hpp"

namespace vh::proxy {

// Where the proxy keeps the session token of the game server; implemented over the keyring.
class Sessao {
  public:
    virtual ~Sessao() = default;
    // The current token, empty when there is none.
    virtual std::string Token() = 0;
    virtual Resultado<void> Guarda(const std::string& token) = 0;
    virtual Resultado<void> Apaga() = 0;
};

}  // namespace vh::proxy
