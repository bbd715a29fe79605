#pragma once

#include <openssl/x509.h>

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "vh/erro.hpp"

namespace vh::proxy {

// SHA-256 of a server's DER-encoded SubjectPublicKeyInfo.
using Pin = std::array<unsigned char, 32>;

extern const ErroFixo ErrPinInvalido;    // "pin invalido: " and the piece, quoted
extern const ErroFixo ErrPinNaoConfere;  // the server's key matches none of the pins

// Comma-separated standard base64 digests; blank pieces are skipped, so a blank text gives none.
Resultado<std::vector<Pin>> ParsePins(std::string_view texto);

// Accepts the leaf certificate when its key matches one of the pins. Every pin is compared in
// full, in constant time.
Resultado<void> confereChave(X509* folha, std::span<const Pin> pins);

}  // namespace vh::proxy
