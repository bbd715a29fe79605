/*
 * Makes a throwaway server certificate for tests, signed with its own new key. geraCertificado
 * creates the key, fills in the fields and extensions, signs, and then derives the two texts that
 * tests need: the PEM to trust and the pin of the public key. A failed step ends the program
 * through exige, which names it on stderr.
 */
#include "vh/certificado_de_teste.hpp"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <openssl/x509v3.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace vh::net {

namespace {

void exige(bool ok, const char* passo) {
    if (ok) return;
    std::fprintf(stderr, "certificado de teste: %s falhou\n", passo);
    std::abort();
}

// Issuer and subject are both `x` because it signs itself. The key identifier is computed from the
// public key, so that must be set beforehand.
void adicionaExtensao(X509* x, int nid, const char* valor) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    Dono<X509_EXTENSION, X509_EXTENSION_free> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor));
    // X509_add_ext stores a copy, so `ext` still frees its own; -1 appends at the end.
    exige(ext && X509_add_ext(x, ext.get(), -1) == 1, "extensão");
}

}  // namespace

CertificadoDeTeste geraCertificado() {
    CertificadoDeTeste c;
    c.chave.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    exige(c.chave != nullptr, "chave");

    c.x509.reset(X509_new());
    X509* x = c.x509.get();
    exige(x != nullptr, "X509_new");
    exige(X509_set_version(x, X509_VERSION_3) == 1, "versão");
    std::array<unsigned char, 16> serie{};
    exige(RAND_bytes(serie.data(), int(serie.size())) == 1, "série");
    serie[0] &= 0x7f;  // positive
    Dono<BIGNUM, BN_free> bn(BN_bin2bn(serie.data(), int(serie.size()), nullptr));
    exige(bn && BN_to_ASN1_INTEGER(bn.get(), X509_get_serialNumber(x)), "série");
    // Starts an hour back, so a clock slightly behind still accepts it, and ends a day from now.
    exige(X509_gmtime_adj(X509_getm_notBefore(x), -3600) != nullptr, "validade");
    exige(X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600) != nullptr, "validade");
    X509_NAME* nome = X509_get_subject_name(x);
    exige(X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                                     0) == 1,
          "nome");
    // Issuer and subject must match for the certificate to act as its own root.
    exige(X509_set_issuer_name(x, nome) == 1, "emissor");
    exige(X509_set_pubkey(x, c.chave.get()) == 1, "chave pública");
    // Its own root: trusted as a CA, valid as a server for both loopback names.
    adicionaExtensao(x, NID_basic_constraints, "critical,CA:TRUE");
    adicionaExtensao(x, NID_key_usage, "critical,digitalSignature,keyCertSign");
    adicionaExtensao(x, NID_ext_key_usage, "serverAuth");
    adicionaExtensao(x, NID_subject_key_identifier, "hash");
    adicionaExtensao(x, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // Comes after all the fields, since changing one later would break the signature.
    exige(X509_sign(x, c.chave.get(), EVP_sha256()) > 0, "assinatura");

    Dono<BIO, BIO_free> bio(BIO_new(BIO_s_mem()));
    exige(bio && PEM_write_bio_X509(bio.get(), x) == 1, "PEM");
    char* dados = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &dados);
    // The bytes belong to the BIO, so they are copied before it goes.
    c.pem.assign(dados, std::size_t(n));

    unsigned char* der = nullptr;
    // Given a null pointer, OpenSSL allocates the buffer itself, hence the OPENSSL_free below.
    const int tamanho = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(x), &der);
    exige(tamanho > 0, "SubjectPublicKeyInfo");
    std::array<unsigned char, SHA256_DIGEST_LENGTH> resumo{};
    SHA256(der, std::size_t(tamanho), resumo.data());
    OPENSSL_free(der);
    // Base64 makes 4 characters from each group of up to 3 bytes: 32 bytes give 4 * 11 = 44, plus
    // 1 for the closing NUL.
    std::array<unsigned char, 4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1> base64{};
    const int escritos = EVP_EncodeBlock(base64.data(), resumo.data(), int(resumo.size()));
    c.pin.assign(reinterpret_cast<const char*>(base64.data()), std::size_t(escritos));
    return c;
}

}  // namespace vh::net
