/*
 * Gives tests a scratch folder on disk and a way to put one request through a handler without a
 * socket. pedido builds the request from a method and a target, and pede runs the handler on it
 * and returns the recorded response.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "vh/http.hpp"
#include "vh/resposta_gravada.hpp"

// Test support of the content package: a scratch folder and a one-call request.
namespace vh::content::teste {

// A fresh folder under the temporary directory, removed with everything in it.
class PastaTemporaria {
  public:
    // mkdtemp writes the final name over the X characters, so modelo must be a writable string. A
    // failure throws, so no object exists with an empty path.
    PastaTemporaria() {
        std::string modelo =
            (std::filesystem::temp_directory_path() / "vh-content-XXXXXX").string();
        if (!::mkdtemp(modelo.data())) throw std::filesystem::filesystem_error("mkdtemp", {});
        caminho_ = modelo;
    }
    // The error_code form reports file system errors without throwing; an exception leaving a
    // destructor would end the program.
    ~PastaTemporaria() {
        std::error_code ignorado;
        std::filesystem::remove_all(caminho_, ignorado);
    }
    // With a copy, the first destructor would delete the folder the other object still uses.
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    const std::filesystem::path& caminho() const { return caminho_; }

    // Writes a file, creating the folders on its way.
    std::filesystem::path escreve(const std::filesystem::path& relativo,
                                  std::string_view dados) const {
        // relativo must not be absolute: the operator would then discard caminho_ and the file
        // would land outside the scratch folder.
        const auto destino = caminho_ / relativo;
        std::filesystem::create_directories(destino.parent_path());
        // The stream is a temporary, so it is flushed and closed before the path is returned.
        std::ofstream(destino, std::ios::binary) << dados;
        return destino;
    }

  private:
    std::filesystem::path caminho_;
};

// Returns the bytes unchanged; a file that cannot be opened reads as an empty string.
inline std::string leArquivo(const std::filesystem::path& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), {}};
}

// Splits the target at its first question mark: "/a?x=1?y" gives the path "/a" and the query
// "x=1?y".
inline http::Pedido pedido(
    std::string metodo, std::string caminho,
    std::initializer_list<std::pair<std::string, std::string>> cabecalhos = {}) {
    http::Pedido p;
    p.metodo = std::move(metodo);
    if (const auto q = caminho.find('?'); q != std::string::npos) {
        p.consulta = caminho.substr(q + 1);
        caminho.resize(q);
    }
    p.caminho = std::move(caminho);
    for (const auto& [nome, valor] : cabecalhos)
        p.cabecalhos.adiciona(nome, valor);
    return p;
}

// Takes the request by value, because the handler may change the one it is given.
inline http::RespostaGravada pede(const http::Manipulador& m, http::Pedido p) {
    http::RespostaGravada r;
    m(r, p);
    return r;
}

inline http::RespostaGravada pede(
    const http::Manipulador& m, std::string metodo, std::string caminho,
    std::initializer_list<std::pair<std::string, std::string>> cabecalhos = {}) {
    return pede(m, pedido(std::move(metodo), std::move(caminho), cabecalhos));
}

}  // namespace vh::content::teste
