#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "vh/arquivos/arvore.hpp"

namespace vh::arquivos {

// A bundle that does not load, or lacks the folder asked for.
inline constexpr ErroFixo ErrRecurso{"pacote de recursos ilegivel"};

// The sub-tree `raiz` (a folder path such as "/vh/frontend/dist") of a GResource bundle held in
// `dados`, which must outlive the tree. The bundle has no times, so files carry none.
Resultado<std::shared_ptr<const Arvore>> arvoreDeRecurso(std::span<const std::byte> dados,
                                                         std::string raiz);

// The bytes of a bundle built into the program (see vh_embute_pasta in CMake).
inline std::span<const std::byte> bytesEmbutidos(const char* inicio, const char* fim) {
    return {reinterpret_cast<const std::byte*>(inicio), static_cast<std::size_t>(fim - inicio)};
}

}  // namespace vh::arquivos
