/*
 * Computes SHA-256 digests with OpenSSL, from pieces fed one at a time or from a whole file. The
 * constructor starts a context, soma feeds it and hex reads it out; a step that fails drops the
 * context, so callers learn of the failure only when hex returns an empty string. hashDe drives
 * that cycle from an open descriptor.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "passos.hpp"
#include "sha256.hpp"
#include "vh/descritor.hpp"

namespace vh::update {

// A digest that could not start (out of memory) yields "", which matches no manifest hash.
Sha256::Sha256() : ctx_(EVP_MD_CTX_new()) {
    if (ctx_ && EVP_DigestInit_ex(ctx_.get(), EVP_sha256(), nullptr) != 1) ctx_.reset();
}

void Sha256::soma(std::string_view dados) {
    if (ctx_ && EVP_DigestUpdate(ctx_.get(), dados.data(), dados.size()) != 1) ctx_.reset();
}

std::string Sha256::hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (!ctx_ || EVP_DigestFinal_ex(ctx_.get(), digest, &n) != 1) return "";
    static constexpr char kDigitos[] = "0123456789abcdef";
    std::string saida;
    for (unsigned int i = 0; i < n; ++i) {
        // High half first: the byte 0x3f becomes "3" and then "f".
        saida += kDigitos[digest[i] >> 4];
        saida += kDigitos[digest[i] & 0xf];
    }
    return saida;
}

// Reading starts at the descriptor's current offset, so a file already read or written through it
// must be rewound first.
Resultado<std::string> hashDe(int fd, std::string_view nome) {
    Sha256 sha;
    std::vector<char> buffer(kBuffer);
    for (;;) {
        const auto n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            return std::unexpected(Erro("ler " + std::string(nome) + ": " + std::strerror(errno)));
        if (n == 0) break;
        sha.soma(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
    return sha.hex();
}

Resultado<std::string> hashDoArquivo(const std::filesystem::path& arquivo) {
    Descritor d{::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC)};
    if (!d) return std::unexpected(Erro("abrir " + arquivo.string() + ": " + std::strerror(errno)));
    return hashDe(d.get(), arquivo.string());
}

}  // namespace vh::update
