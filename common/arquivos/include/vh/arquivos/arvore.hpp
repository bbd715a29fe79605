#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vh/erro.hpp"

// A read-only file tree the static file server serves from: a folder on disk or the built-in
// bundle. Trees hold no mutable state and may be read from several threads at once.
namespace vh::arquivos {

// Lookup failures the file server turns into 404 and 403.
inline constexpr ErroFixo ErrInexistente{"arquivo inexistente"};
inline constexpr ErroFixo ErrSemPermissao{"permissao negada"};

struct Entrada {
    std::string nome;
    bool pasta = false;
};

// One opened file or folder; reads do not move any shared position.
class Arquivo {
  public:
    virtual ~Arquivo() = default;
    virtual bool pasta() const = 0;
    virtual std::uint64_t tamanho() const = 0;
    // Seconds since the epoch; none when the tree keeps no times.
    virtual std::optional<std::time_t> modificado() const = 0;
    // Up to `destino.size()` bytes from `deslocamento`; 0 at the end.
    virtual Resultado<std::size_t> le(std::uint64_t deslocamento,
                                      std::span<char> destino) const = 0;
    // The folder's entries in no particular order.
    virtual Resultado<std::vector<Entrada>> entradas() const = 0;
};

class Arvore {
  public:
    virtual ~Arvore() = default;
    // `nome` is a clean slash-separated path from the tree's root ("/" is the root itself).
    // Nothing outside the tree is ever opened, whatever the name says.
    virtual Resultado<std::unique_ptr<Arquivo>> abre(std::string_view nome) const = 0;
};

}  // namespace vh::arquivos
