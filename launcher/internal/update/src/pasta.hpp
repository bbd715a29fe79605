#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "vh/descritor.hpp"
#include "vh/erro.hpp"

namespace vh::update {

// A name under the update folder is a symbolic link, or leads through one.
extern const ErroFixo ErrLink;

// The update folder, with every name inside it resolved by the kernel beneath it and without
// following a symbolic link at any level: a link placed in the folder (by mistake or by another
// program) makes the operation fail instead of reading or writing wherever it points.
class Pasta {
  public:
    // Opens the folder, creating it and its parents when missing. The folder itself is the
    // player's choice and may be reached through links; nothing inside it may.
    static Resultado<Pasta> abre(const std::filesystem::path& caminho);

    // The folder that holds `caminho` ("a/b/c" → "a/b"), created with 0755 folders when
    // `cria` is set; the folder itself for a name without "/".
    Resultado<Descritor> pastaDe(std::string_view caminho, bool cria) const;

    // open(2) of `caminho` with these flags (and `modo` for a new file).
    Resultado<Descritor> abreArquivo(std::string_view caminho, int flags, mode_t modo = 0) const;

    // What lies at `caminho`: nothing (nullopt), or its status; a link at any level is ErrLink.
    Resultado<std::optional<struct stat>> info(std::string_view caminho) const;

    const std::filesystem::path& caminho() const { return caminho_; }

  private:
    Pasta(std::filesystem::path caminho, Descritor raiz)
        : caminho_(std::move(caminho)), raiz_(std::move(raiz)) {}

    std::filesystem::path caminho_;
    Descritor raiz_;
};

// "acao caminho: the system's text for `erro`", an ErrLink for a link.
Erro erroNaPasta(int erro, std::string_view acao, std::string_view caminho);

// The last name of a path ("a/b/c" → "c").
std::string_view nomeDe(std::string_view caminho);

}  // namespace vh::update
