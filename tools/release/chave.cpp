/*
 * Creates, reads and uses the Ed25519 key that signs releases, through OpenSSL. A key comes from
 * geraChave or leChave and its owner passes it to publicaBase64 and assina, which only borrow it.
 * Failures come back as error values.
 */
#include "chave.hpp"

#include <fcntl.h>
#include <openssl/pem.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace vh::release {

namespace {

std::string base64(const unsigned char* dados, std::size_t n) {
    // Four characters for each started group of three bytes: 32 bytes give 44 and 64 give 88.
    // EVP_EncodeBlock also writes a closing NUL, which falls on the string's own terminator.
    std::string saida(4 * ((n + 2) / 3), '\0');
    const int escritos =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(saida.data()), dados, static_cast<int>(n));
    saida.resize(static_cast<std::size_t>(escritos));
    return saida;
}

}  // namespace

Resultado<Chave> geraChave(const std::string& arquivo) {
    Chave chave(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!chave) return std::unexpected(Erro("chave: OpenSSL não gerou a chave"));
    // O_EXCL makes an existing file an error, so a key in use cannot be lost, and the mode is set
    // at creation.
    const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected(Erro("chave: " + arquivo + ": " + std::strerror(errno)));
    ArquivoC saida(::fdopen(fd, "w"));
    if (!saida) {
        ::close(fd);
        return std::unexpected(Erro("chave: " + arquivo + ": " + std::strerror(errno)));
    }
    const bool escrito =
        PEM_write_PrivateKey(saida.get(), chave.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // Buffered data may fail only on closing, so fclose is checked. release() hands over the
    // pointer so it is not closed twice.
    if (std::fclose(saida.release()) != 0 || !escrito) {
        ::unlink(arquivo.c_str());
        return std::unexpected(Erro("chave: não foi possível gravar " + arquivo));
    }
    return chave;
}

Resultado<Chave> leChave(const std::string& arquivo) {
    ArquivoC entrada(std::fopen(arquivo.c_str(), "r"));
    if (!entrada) return std::unexpected(Erro("chave: " + arquivo + ": " + std::strerror(errno)));
    Chave chave(PEM_read_PrivateKey(entrada.get(), nullptr, nullptr, nullptr));
    // The PEM reader accepts other key types, hence the second test.
    if (!chave || EVP_PKEY_get_id(chave.get()) != EVP_PKEY_ED25519) {
        return std::unexpected(Erro("chave: " + arquivo + " não é uma chave privada Ed25519"));
    }
    return chave;
}

Resultado<std::string> publicaBase64(EVP_PKEY* chave) {
    unsigned char bruta[32];
    std::size_t n = sizeof bruta;
    if (EVP_PKEY_get_raw_public_key(chave, bruta, &n) != 1 || n != sizeof bruta) {
        return std::unexpected(Erro("chave: sem chave pública Ed25519"));
    }
    return base64(bruta, n);
}

Resultado<std::string> assina(EVP_PKEY* chave, std::string_view dados) {
    ContextoMd ctx(EVP_MD_CTX_new());
    unsigned char sig[64];
    std::size_t n = sizeof sig;
    // No digest is named because Ed25519 does its own hashing and signs in a single call.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, chave) != 1 ||
        EVP_DigestSign(ctx.get(), sig, &n, reinterpret_cast<const unsigned char*>(dados.data()),
                       dados.size()) != 1) {
        return std::unexpected(Erro("assinatura: OpenSSL falhou"));
    }
    return base64(sig, n);
}

}  // namespace vh::release
