#pragma once

#include <string>
#include <vector>

#include "vh/erro.hpp"

namespace vh::launcher {

// Starts `programa` with `argumentos` in the folder `pasta` and does not wait for it.
Resultado<void> iniciaProcesso(const std::string& programa,
                               const std::vector<std::string>& argumentos,
                               const std::string& pasta);

// The path can be examined and is not a folder.
bool existe(const std::string& caminho);

}  // namespace vh::launcher
