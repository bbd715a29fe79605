#pragma once

#include "vh/http.hpp"

namespace vh::launcher {

// The page's security policy: everything from the page's own origin, nothing inline.
inline constexpr const char* kPolitica =
    "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self'; "
    "media-src 'self'; connect-src 'self'; base-uri 'none'; form-action 'none'; "
    "frame-ancestors 'none'";

// Serves the built-in page (index.html at "/") to the window, GET and HEAD only.
http::Manipulador paginaDoLauncher();

}  // namespace vh::launcher
