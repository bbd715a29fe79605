#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "vh/content/arvore.hpp"

namespace vh::content {

// The sub-tree `raiz` (a folder path such as "/vh/frontend/dist") of a GResource bundle held in
// `dados`, which must outlive the tree. The bundle has no times, so files carry none.
Resultado<std::shared_ptr<const Arvore>> arvoreDeRecurso(std::span<const std::byte> dados,
                                                         std::string raiz);

// frontend/dist of the bundle built into the program.
Resultado<std::shared_ptr<const Arvore>> arvoreEmbutida();

}  // namespace vh::content
