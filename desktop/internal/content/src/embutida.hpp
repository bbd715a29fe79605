#pragma once

#include <memory>

#include "vh/content/conteudo.hpp"

namespace vh::content {

// frontend/dist of the bundle built into the program.
Resultado<std::shared_ptr<const Arvore>> arvoreEmbutida();

}  // namespace vh::content
