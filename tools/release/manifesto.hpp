#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "vh/erro.hpp"

namespace vh::release {

// manifest.json for the folder: every regular file under it except the manifest and its
// signature, sorted by path, each with its lower-case SHA-256 and size, and the signing time
// `emitido` (seconds since 1970). Fails on a path the launcher would refuse and when
// `principal` is not among the files.
Resultado<std::string> montaManifesto(const std::filesystem::path& pasta, const std::string& versao,
                                      const std::string& principal, std::int64_t emitido);

}  // namespace vh::release
