#pragma once

#include <filesystem>
#include <string>

#include "vh/erro.hpp"

namespace vh::release {

// manifest.json for the folder: every regular file under it except the manifest and its
// signature, sorted by path, each with its lower-case SHA-256 and size. Fails on a path the
// launcher would refuse and when `principal` is not among the files.
Resultado<std::string> montaManifesto(const std::filesystem::path& pasta, const std::string& versao,
                                      const std::string& principal);

}  // namespace vh::release
