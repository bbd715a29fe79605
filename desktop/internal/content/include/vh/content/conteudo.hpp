#pragma once

#include <memory>
#include <string_view>

#include "vh/arquivos/arvore.hpp"
#include "vh/erro.hpp"

namespace vh::content {

using arquivos::Arvore;

// The one failure of the built-in tree: the bundle is unreadable or lacks frontend/dist.
inline constexpr ErroFixo ErrSubarvoreEmbutida{"conteudo embutido indisponivel"};

// The tree to serve for the folder option: when the text holds anything but white space, a live
// view of the folder it names as given (untrimmed), read from disk on each request; otherwise
// frontend/dist of the built-in bundle.
Resultado<std::shared_ptr<const Arvore>> conteudo(std::string_view pasta);

}  // namespace vh::content
