#pragma once

#include <openssl/x509.h>

#include <string>

#include "vh/dono_openssl.hpp"

namespace vh::net {

// A self-signed certificate made on the spot for 127.0.0.1 and localhost, with an EC P-256 key,
// so no key material is ever stored with the tests.
struct CertificadoDeTeste {
    Dono<X509, X509_free> x509;
    ChaveEvp chave;
    std::string pem;  // the certificate alone
    std::string pin;  // standard base64 of the SHA-256 of its SubjectPublicKeyInfo
};

// Aborts the test program on any OpenSSL failure: there is nothing to test without it.
CertificadoDeTeste geraCertificado();

}  // namespace vh::net
