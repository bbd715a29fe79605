#pragma once

#include <string>
#include <vector>

#include "vh/erro.hpp"
#include "vh/http.hpp"
#include "vh/opcoes.hpp"

namespace vh::desktop {

// servidor, conteudo and pins, with their environment variables.
std::vector<opcoes::Opcao> opcoesDoCliente();

// The server origin to use: the one given, or the first live one of the two built-in origins.
// Only probes when the server was not given and no pins are set.
std::string escolheServidor(const opcoes::Lidas& lidas);

// Content tree, session store and proxy behind one asset handler. The error text is the fatal
// log line: "conteudo: …", "pins: …" or "proxy: …".
Resultado<http::Manipulador> montaManipulador(const std::string& servidor,
                                              const std::string& conteudo, const std::string& pins);

}  // namespace vh::desktop
