// The client's asset handler — content, proxy and session store — over plain HTTP on loopback,
// so browser tests load the page through the same native code the window uses. Never installed.
#include <csignal>
#include <cstdio>
#include <thread>

#include "montagem.hpp"
#include "vh/log.hpp"
#include "vh/loopback.hpp"

int main(int argc, char** argv) {
    using namespace vh;
    auto declaradas = desktop::opcoesDoCliente();
    declaradas.push_back({"escuta", "", "127.0.0.1:0", "endereco de loopback HOST:PORTA"});
    auto lidas = opcoes::analisa(declaradas, argc, argv);
    if (!lidas) return opcoes::encerra(lidas.error());

    auto ativos = desktop::montaManipulador(lidas->valor("servidor"), lidas->valor("conteudo"),
                                            lidas->valor("pins"));
    if (!ativos) {
        loga(ativos.error().texto());
        return 1;
    }

    // Signals are taken by sigwait below, not by whichever thread they land on.
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    const auto& escuta = lidas->valor("escuta");
    auto servidor = loopback::Servidor::escuta(escuta, std::move(*ativos));
    if (!servidor) {
        loga(servidor.error().texto());
        return 1;
    }
    const auto host = escuta.substr(0, escuta.rfind(':'));
    std::printf("http://%s:%d/\n", host.c_str(), (*servidor)->porta());
    std::fflush(stdout);

    std::thread atende([&] { (*servidor)->executa(); });
    int sinal = 0;
    sigwait(&sinais, &sinal);
    (*servidor)->para();
    atende.join();
    return 0;
}
