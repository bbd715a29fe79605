/*
 * Turns the configured pin text into digests and checks a certificate's public key against them.
 * An empty list matches no key, so a caller without pins must leave the check out, as Novo does.
 */
#include "proxy/pins.hpp"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>

#include "vh/texto.hpp"

namespace vh::proxy {

const ErroFixo ErrPinInvalido{"pin invalido"};
const ErroFixo ErrPinNaoConfere{"certificado do servidor nao confere com o pin"};

Resultado<std::vector<Pin>> ParsePins(std::string_view texto) {
    std::vector<Pin> pins;
    while (true) {
        const auto virgula = texto.find(',');
        const auto peca = aparaEspacos(texto.substr(0, virgula));
        if (!peca.empty()) {
            auto bytes = deBase64(peca);
            // The size check also keeps the copy below inside the fixed 32-byte array.
            if (!bytes || bytes->size() != Pin{}.size()) {
                return std::unexpected(Erro(ErrPinInvalido, citado(peca)));
            }
            std::ranges::copy(*bytes, pins.emplace_back().begin());
        }
        // Without a comma the piece above was the whole rest, so "A,,B" gives A, a skipped blank
        // and B.
        if (virgula == std::string_view::npos) break;
        texto.remove_prefix(virgula + 1);
    }
    return pins;
}

Resultado<void> confereChave(X509* folha, std::span<const Pin> pins) {
    if (!folha) return std::unexpected(Erro("servidor sem certificado"));
    const Erro naoConfere(ErrPinNaoConfere);
    unsigned char* der = nullptr;
    // With der null, OpenSSL allocates the buffer itself, hence the OPENSSL_free once the digest
    // is taken.
    const int tamanho = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(folha), &der);
    if (tamanho <= 0) return std::unexpected(naoConfere);
    Pin resumo{};
    SHA256(der, std::size_t(tamanho), resumo.data());
    OPENSSL_free(der);
    bool confere = false;
    for (const Pin& pin : pins) {
        confere |= CRYPTO_memcmp(resumo.data(), pin.data(), pin.size()) == 0;
    }
    if (!confere) return std::unexpected(naoConfere);
    return {};
}

}  // namespace vh::proxy
