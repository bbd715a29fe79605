#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vh/erro.hpp"
#include "vh/net/cliente.hpp"
#include "vh/opcoes.hpp"

// The launcher's start-up decisions, each a plain function so tests can call it.
namespace vh::launcher {

// servidor (QUILLA_SERVIDOR), pasta and instalado.
std::vector<opcoes::Opcao> opcoesDoLauncher();

// The origin given on the command line or in QUILLA_SERVIDOR, else the first live built-in one.
std::string escolheServidor(const opcoes::Lidas& lidas);

// The 32-byte release key from its base64 text (white space around it ignored). The error is
// the fatal log line, which names the release tool's option that prints the key.
Resultado<std::vector<unsigned char>> chaveDasReleases(std::string_view base64);

// The origin joined with "client/linux-amd64/": the folder the release files are published in.
Resultado<std::string> baseDasReleases(std::string_view origem);

// The folder of the running executable.
Resultado<std::string> pastaDoExecutavel();

// The client for updates: TLS 1.3, proxies from the environment, 10 s to connect and finish the
// handshake, 20 s to the answer's headers, no limit on the whole (the run's deadline bounds it).
Resultado<net::Cliente> clienteDeAtualizacao();

}  // namespace vh::launcher
