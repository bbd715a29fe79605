#pragma once

#include <memory>
#include <string>

#include "vh/erro.hpp"

namespace vh::secure {

// No entry for this service and account.
extern const ErroFixo ErrNaoEncontrado;

// The desktop keyring: one secret per (service, account).
class Chaveiro {
  public:
    virtual ~Chaveiro() = default;
    // The stored secret, ErrNaoEncontrado, or another failure.
    virtual Resultado<std::string> Busca(const std::string& servico, const std::string& conta) = 0;
    // Creates the entry or replaces its secret.
    virtual Resultado<void> Grava(const std::string& servico, const std::string& conta,
                                  const std::string& segredo) = 0;
    // Success, ErrNaoEncontrado, or another failure.
    virtual Resultado<void> Remove(const std::string& servico, const std::string& conta) = 0;
};

// The Secret Service of the user's D-Bus session (login collection, else the default one).
// Nothing is contacted until the first call, and every call starts afresh, so the object keeps
// no state. Calls block on D-Bus: use it from worker threads, never from the GTK main thread.
std::unique_ptr<Chaveiro> chaveiroDoSistema();

}  // namespace vh::secure
