// The launcher: brings the client up to date from the signed release, shows progress in its
// small window, and starts the client with the chosen server when the player asks.
#include <filesystem>

#include "launcher.hpp"
#include "pagina.hpp"
#include "partida.hpp"
#include "vh/build_config.hpp"
#include "vh/log.hpp"
#include "vh/shell.hpp"

namespace {

int fatal(const vh::Erro& erro) {
    vh::loga(erro.texto());
    return 1;
}

// Paths the client is started from must not depend on the folder it is started in.
std::string absoluto(const std::string& caminho) {
    if (caminho.empty()) return caminho;
    std::error_code ec;
    auto a = std::filesystem::absolute(caminho, ec);
    return ec ? caminho : a.string();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vh;
    const auto declaradas = launcher::opcoesDoLauncher();
    auto lidas = opcoes::analisa(declaradas, argc, argv);
    if (!lidas) return opcoes::encerra(lidas.error());

    const auto servidor = launcher::escolheServidor(*lidas);
    auto proprio = launcher::pastaDoExecutavel();
    if (!proprio) return fatal(proprio.error());
    const auto pasta = absoluto(lidas->valor("pasta").empty() ? *proprio : lidas->valor("pasta"));
    auto chave = launcher::chaveDasReleases(build::kChaveReleases);
    if (!chave) return fatal(chave.error());
    auto base = launcher::baseDasReleases(servidor);
    if (!base) return fatal(base.error());
    auto cliente = launcher::clienteDeAtualizacao();
    if (!cliente) return fatal(cliente.error());

    launcher::launcher l(servidor, absoluto(lidas->valor("instalado")),
                         {.Base = std::move(*base),
                          .Pasta = pasta,
                          .Chave = std::move(*chave),
                          .Cliente = std::move(*cliente)});

    shell::Opcoes opcoes;
    opcoes.titulo = "Vellumhold";
    opcoes.largura = 760;
    opcoes.altura = 580;
    opcoes.tamanhoFixo = true;
    opcoes.fundo = {14, 11, 9, 255};
    opcoes.ativos = launcher::paginaDoLauncher();
    opcoes.aoIniciar = [&](shell::Contexto& ctx) { l.inicia(ctx); };
    auto fim = shell::executa(std::move(opcoes));
    l.encerra();  // closing the window ends any update in progress
    if (!fim) return fatal(fim.error());
    return 0;
}
