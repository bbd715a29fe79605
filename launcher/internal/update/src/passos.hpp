#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

// Downloads one entry beside its local file, checks its size and hash, and only then renames it
// over the local file.
Resultado<void> baixa(const Atualizador& a, const Contexto& ctx, const Arquivo& arquivo,
                      std::string_view versao, Contagem& contagem, const Progresso& progresso);

}  // namespace vh::update
