#pragma once

#include <memory>
#include <string>

#include "vh/arquivos/arvore.hpp"
#include "vh/http.hpp"

namespace vh::content {

// The page's security policy, with the web-font origins of the build settings.
const std::string& politicaDeSeguranca();

// The asset handler: paths under "/api/" go to `api` untouched; GET and HEAD are served from
// `arvore` with the security headers; any other method gets 405. Holds no state of its own, so
// it may run for several requests at once. `arvore` must not be null.
http::Manipulador manipuladorDeConteudo(std::shared_ptr<const arquivos::Arvore> arvore,
                                        http::Manipulador api);

}  // namespace vh::content
