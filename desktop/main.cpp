// The game client: settles the server, builds the proxy and the session store, and opens the
// window whose page is the front-end.
#include "janela.hpp"
#include "montagem.hpp"
#include "vh/config/config.hpp"
#include "vh/log.hpp"
#include "vh/shell.hpp"

int main(int argc, char** argv) {
    using namespace vh;
    const auto declaradas = desktop::opcoesDoCliente();
    auto lidas = opcoes::analisa(declaradas, argc, argv);
    // Analysis can also end the run, and encerra() turns that outcome into the exit code.
    if (!lidas) return opcoes::encerra(lidas.error());

    const auto servidor = desktop::escolheServidor(*lidas);
    auto ativos =
        desktop::montaManipulador(servidor, lidas->valor("conteudo"), lidas->valor("pins"));
    if (!ativos) {
        loga(ativos.error().texto());
        return 1;
    }

    const auto caminho = config::Caminho();
    // Lives in main's frame until shell::executa returns, which the callbacks below rely on: they
    // hold it by reference.
    desktop::janela janela(caminho, config::Carrega(caminho));

    shell::Opcoes opcoes;
    opcoes.titulo = "Vellumhold";
    opcoes.largura = janela.cfg.Largura;
    opcoes.altura = janela.cfg.Altura;
    opcoes.larguraMinima = 960;
    opcoes.alturaMinima = 600;
    opcoes.telaCheia = janela.cfg.TelaCheia;
    opcoes.fundo = {12, 12, 16, 255};
    opcoes.ativos = std::move(*ativos);
    // The window object keeps pointers to these same items, so later tick changes reach the menu
    // through them.
    opcoes.menu = janela.menu();
    opcoes.aoIniciar = [&](shell::Contexto& ctx) { janela.ctx = &ctx; };
    // The sound flag is a global of the page and is lost when a document is replaced, so it is
    // sent again for each document that becomes ready.
    opcoes.aoDocumentoPronto = [&](shell::Contexto&) { janela.aplicaSom(); };
    if (auto fim = shell::executa(std::move(opcoes)); !fim) {
        loga(fim.error().texto());
        return 1;
    }
    return 0;
}
