#pragma once

#include "vh/arquivos/arvore.hpp"
#include "vh/http.hpp"

namespace vh::arquivos {

// A standard static file server over `arvore` for GET and HEAD, in the manner of Go's
// http.FileServer: folders serve their index.html (or a listing), ".../index.html" and folders
// without their slash are redirected, content types come from the extension or from sniffing,
// and byte ranges and conditional requests are honoured. Bodies are copied in 64 KiB pieces
// and the copy stops once the page has gone away.
void serveArquivos(http::Resposta& resposta, const http::Pedido& pedido, const Arvore& arvore);

}  // namespace vh::arquivos
