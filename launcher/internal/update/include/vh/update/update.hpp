#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vh/erro.hpp"
#include "vh/net/cliente.hpp"

// Brings a folder on disk to the release the game server publishes: a manifest of every file with
// its size and SHA-256, signed with Ed25519. Nothing of the manifest is trusted before its
// signature verifies, and no file is replaced before its download has been checked.
namespace vh::update {

// The manifest's signature did not verify (or could not be read, or the key is unusable).
extern const ErroFixo ErrAssinatura;
// The signed manifest is not acceptable; detailed errors wrap it.
extern const ErroFixo ErrManifesto;

// Largest manifest.json or manifest.sig accepted.
inline constexpr std::size_t kMaxPequeno = 1 << 20;
// The one buffer downloads and hashes go through.
inline constexpr std::size_t kBuffer = 64 * 1024;
// Least time between two download reports.
inline constexpr std::chrono::milliseconds kIntervaloProgresso{100};

struct Arquivo {
    std::string Caminho;  // safe relative path, "/" separators
    std::string SHA256;   // 64 lower-case hexadecimal digits
    std::int64_t Tamanho = 0;
};

struct Manifesto {
    std::string Versao;
    std::string Principal;  // the client executable: the path of one entry
    std::vector<Arquivo> Arquivos;
    // When the release was signed (seconds since 1970). It only grows from one release to the
    // next, so a folder that has accepted one refuses any signed before it.
    std::optional<std::int64_t> Emitido;
};

// Where the folder keeps the highest `Emitido` it has accepted.
inline constexpr std::string_view kArquivoEmitido = "emitido.txt";

// Bounds one run: the request in progress fails once `parada` is requested or `prazo` passes.
struct Contexto {
    std::stop_token parada{};
    std::optional<std::chrono::steady_clock::time_point> prazo{};
};

// fase, texto, bytes done and bytes in total of the run.
using Progresso = std::function<void(std::string_view fase, std::string_view texto,
                                     std::int64_t feito, std::int64_t total)>;

struct Atualizador {
    std::string Base;                  // release base URL, ending in "/"
    std::string Pasta;                 // local update folder
    std::vector<unsigned char> Chave;  // Ed25519 public key, 32 bytes
    net::Cliente Cliente;

    // One update run: manifest, pending files, downloads, versao.txt. Every pending file is
    // downloaded and checked before any is swapped in, so a run installs the whole release or
    // leaves the one before whole. Reports through `progresso` (which may be empty) and
    // returns the manifest.
    Resultado<update::Manifesto> Atualiza(const Contexto& ctx, const Progresso& progresso) const;

    // Fetches manifest.json and manifest.sig, verifies the signature, then parses and validates.
    Resultado<update::Manifesto> Manifesto(const Contexto& ctx) const;

    // The entries whose local file is missing or differs in size or hash, and their total size.
    // A symbolic link on the way to any entry fails.
    Resultado<std::pair<std::vector<Arquivo>, std::int64_t>> Pendentes(
        const update::Manifesto& m) const;
};

// Also used by the release tool, so releases only ever hold what the launcher accepts.

// A relative path with "/" separators that stays inside its base: non-empty, no backslash or
// NUL, not rooted, already clean (no ".", empty or trailing segments, no name followed by ".."),
// not ".." nor beginning with "../", and not "." (the folder itself is no file).
bool caminhoSeguro(std::string_view caminho);

// Lower-case hexadecimal SHA-256 of the file's whole content, read through one kBuffer buffer.
Resultado<std::string> hashDoArquivo(const std::filesystem::path& arquivo);

}  // namespace vh::update
