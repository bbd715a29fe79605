#pragma once

#include <memory>
#include <string>

#include "vh/content/conteudo.hpp"

namespace vh::content {

// A folder on disk, read afresh on every request. Lookups resolve beneath the folder in the
// kernel (openat2 with RESOLVE_BENEATH): "..", absolute names and symbolic links that lead
// out, or that are absolute, all fail as missing files. Relative links that stay inside work.
std::shared_ptr<const Arvore> pastaViva(std::string pasta);

}  // namespace vh::content
