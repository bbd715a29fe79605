#pragma once

#include <openssl/evp.h>

#include "vh/dono.hpp"

namespace vh {

using ChaveEvp = Dono<EVP_PKEY, EVP_PKEY_free>;
using ContextoMd = Dono<EVP_MD_CTX, EVP_MD_CTX_free>;

}  // namespace vh
