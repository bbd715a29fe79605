#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "chave.hpp"
#include "vh/servidor_de_teste.hpp"
#include "vh/update/update.hpp"

// A signed release served over loopback HTTP under /client/linux-amd64/, as the game server
// publishes it, with knobs to make it misbehave.
namespace vh::teste {

struct Release {
    Release();

    std::string versao = "1.4.0";
    std::string principal = "Vellumhold";
    std::map<std::string, std::string> arquivos;  // path → content
    std::optional<std::int64_t> emitido;          // signing time, when the release carries one

    // manifest.json of `arquivos` (each listed with its real hash and size).
    std::string manifesto() const;
    // manifest.sig of any text, signed with this release's key.
    std::string assina(const std::string& json) const;

    std::vector<unsigned char> chavePublica;

  private:
    release::Chave chave_;
};

// Lower-case hex SHA-256 of a text.
std::string sha256(const std::string& dados);

class Publicacao {
  public:
    Publicacao();
    ~Publicacao();

    // Serves `r` signed: its files, manifest.json and manifest.sig.
    void publica(const Release& r);
    // Serves `conteudo` at `caminho` (relative to the base), replacing what was there.
    void serve(const std::string& caminho, std::string conteudo, int status = 200);
    // Serves `conteudo` at `caminho` in pieces of `pedaco` bytes, one every `intervalo`.
    void lento(const std::string& caminho, std::string conteudo, std::size_t pedaco,
               std::chrono::milliseconds intervalo);
    // Makes every answer under the base wait this long before its headers.
    void atrasa(std::chrono::milliseconds atraso);

    int pedidos(const std::string& caminho) const;
    std::vector<std::string> todosOsPedidos() const;
    std::string origem() const { return servidor_.origem(); }
    std::string base() const { return servidor_.origem() + "/client/linux-amd64/"; }

    // An updater of `pasta` against this server.
    update::Atualizador atualizador(const std::filesystem::path& pasta,
                                    std::vector<unsigned char> chave) const;

  private:
    struct Arquivo {
        std::string conteudo;
        int status = 200;
        std::size_t pedaco = 0;  // 0: all at once
        std::chrono::milliseconds intervalo{0};
    };
    mutable std::mutex mu_;
    std::map<std::string, Arquivo> arquivos_;
    std::vector<std::string> pedidos_;
    std::chrono::milliseconds atraso_{0};
    net::ServidorDeTeste servidor_{net::ServidorDeTeste::Protocolo::http};
};

// A folder under /tmp removed at the end of the test.
struct PastaTemporaria {
    PastaTemporaria();
    ~PastaTemporaria();
    std::filesystem::path caminho;
};

std::string le(const std::filesystem::path& arquivo);
void grava(const std::filesystem::path& arquivo, const std::string& conteudo);

}  // namespace vh::teste
