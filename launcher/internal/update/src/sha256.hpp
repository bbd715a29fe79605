#pragma once

#include <string>
#include <string_view>

#include "vh/dono_openssl.hpp"

namespace vh::update {

// A running SHA-256.
class Sha256 {
  public:
    Sha256();
    void soma(std::string_view dados);
    // Lower-case hexadecimal digest, "" if OpenSSL failed; the object is spent afterwards.
    std::string hex();

  private:
    ContextoMd ctx_;
};

}  // namespace vh::update
