#pragma once

#include "estado.hpp"

namespace vh::net {

// Runs one exchange on a borrowed slot; the slot is ready for the next one afterwards.
Resultado<void> troca(const Cliente::Estado& estado, Canal& canal, const Pedido& pedido,
                      Recebedor& recebedor);

}  // namespace vh::net
