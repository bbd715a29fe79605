#pragma once

#include <openssl/evp.h>

#include <memory>
#include <string>
#include <string_view>

namespace vh::update {

// A running SHA-256.
class Sha256 {
  public:
    Sha256();
    void soma(std::string_view dados);
    // Lower-case hexadecimal digest, "" if OpenSSL failed; the object is spent afterwards.
    std::string hex();

  private:
    struct Apaga {
        void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
    };
    std::unique_ptr<EVP_MD_CTX, Apaga> ctx_;
};

}  // namespace vh::update
