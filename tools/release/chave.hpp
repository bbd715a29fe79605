#pragma once

#include <string>
#include <string_view>

#include "vh/dono_openssl.hpp"
#include "vh/erro.hpp"

// The release signing key: an Ed25519 private key kept as a PKCS#8 PEM file readable by its
// owner only.
namespace vh::release {

using Chave = ChaveEvp;

// Makes a new key pair and writes the private key to `arquivo` (created with 0600; an existing
// file is never overwritten).
Resultado<Chave> geraChave(const std::string& arquivo);

Resultado<Chave> leChave(const std::string& arquivo);

// The 32 raw bytes of the public key as standard base64: the launcher's build setting.
Resultado<std::string> publicaBase64(EVP_PKEY* chave);

// The 64-byte Ed25519 signature of `dados` as standard base64.
Resultado<std::string> assina(EVP_PKEY* chave, std::string_view dados);

}  // namespace vh::release
