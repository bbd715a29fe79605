#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace vh::net {

struct ApagaX509 {
    void operator()(X509* x) const { X509_free(x); }
};
struct ApagaChave {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};

// A self-signed certificate made on the spot for 127.0.0.1 and localhost, with an EC P-256 key,
// so no key material is ever stored with the tests.
struct CertificadoDeTeste {
    std::unique_ptr<X509, ApagaX509> x509;
    std::unique_ptr<EVP_PKEY, ApagaChave> chave;
    std::string pem;  // the certificate alone
    std::string pin;  // standard base64 of the SHA-256 of its SubjectPublicKeyInfo
};

// Aborts the test program on any OpenSSL failure: there is nothing to test without it.
CertificadoDeTeste geraCertificado();

}  // namespace vh::net
