#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pasta.hpp"
#include "vh/dono.hpp"

#include "vh/update/update.hpp"

// The steps of an update run, each testable on its own.
namespace vh::update {

// The manifest's own rules, in order: version and entries, each entry's path, hash and size,
// then the main file among the entries.
Resultado<void> valida(const Manifesto& m);

// Parses manifest.json (after its signature has verified).
Resultado<Manifesto> leManifesto(std::string_view json);

// Checks the Ed25519 signature (standard base64, white space around it ignored) over `dados`.
Resultado<void> verifica(std::span<const unsigned char> chave, std::string_view dados,
                         std::string_view assinatura);

// Base followed by the path, percent-encoded where a URL path needs it.
std::string urlDe(const Atualizador& a, std::string_view caminho);

// Receives one body piece; false stops the transfer.
using Corpo = std::function<bool(std::string_view pedaco)>;

// GET of Base + caminho with "Cache-Control: no-cache"; any status but 200 fails with
// "servidor respondeu N para caminho". A body refused by `corpo` ends in net::ErrRecebedorRecusou.
Resultado<void> get(const Atualizador& a, const Contexto& ctx, std::string_view caminho,
                    const Corpo& corpo);

// A small file (the manifest or its signature), at most kMaxPequeno bytes.
Resultado<std::string> baixaPequeno(const Atualizador& a, const Contexto& ctx,
                                    std::string_view nome);

// Byte counts of the run and when the last "baixando" went out.
struct Contagem {
    std::int64_t feito = 0;
    std::int64_t total = 0;
    std::optional<std::chrono::steady_clock::time_point> ultimoRelato{};
};

// A checked download waiting beside its destination as ".baixando". `troca` swaps it with the
// destination (the old file, if any, waits in its place); `desfaz` swaps back. Whatever the
// ".baixando" name holds when it goes away is removed: the download if it was never swapped,
// the old file once it was.
class Temporario {
  public:
    Temporario(Descritor pasta, std::string caminho);
    Temporario(const Temporario&) = delete;
    Temporario& operator=(const Temporario&) = delete;
    ~Temporario();

    Resultado<void> escreve(std::string_view dados);
    // Flushes and closes the file, made executable (an empty one if nothing was written).
    Resultado<void> fecha();
    Resultado<void> troca();
    void desfaz();

  private:
    Resultado<void> abre();

    Descritor pasta_;      // the folder that holds the destination
    std::string caminho_;  // the destination, relative to the update folder
    std::string nome_, temporario_;
    std::vector<char> buffer_;  // declared before the stream, so it outlives it
    ArquivoC saida_;
    enum class Estado { aberto, trocado, trocadoSemAntigo } estado_ = Estado::aberto;
};

// Downloads one entry beside its local file and checks its size and hash; the destination is
// untouched until the caller swaps it in.
Resultado<std::unique_ptr<Temporario>> baixa(const Atualizador& a, const Pasta& pasta,
                                             const Contexto& ctx, const Arquivo& arquivo,
                                             std::string_view versao, Contagem& contagem,
                                             const Progresso& progresso);

// The SHA-256 of an open file, read to its end; `nome` names it in errors.
Resultado<std::string> hashDe(int fd, std::string_view nome);

}  // namespace vh::update
