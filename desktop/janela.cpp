/*
 * Builds the window's menu and carries out its actions on the window, the page and the saved
 * settings. Each action updates `cfg` and ends in salva(), which refreshes the ticks, redraws the
 * menu and writes the file. `ctx` is null until the window starts, so the methods guard its use.
 */
#include "janela.hpp"

#include "vh/log.hpp"

namespace vh::desktop {

using shell::ItemMenu;

namespace {

std::shared_ptr<ItemMenu> item(ItemMenu::Tipo tipo, std::string rotulo, std::string atalho,
                               std::function<void()> acao) {
    auto i = std::make_shared<ItemMenu>();
    i->tipo = tipo;
    i->rotulo = std::move(rotulo);
    i->atalho = std::move(atalho);
    i->acao = std::move(acao);
    return i;
}

std::shared_ptr<ItemMenu> separador() {
    return item(ItemMenu::Tipo::Separador, "", "", nullptr);
}

}  // namespace

shell::Menu janela::menu() {
    // Emptied first so that building the menu again does not pile up old items.
    tamanhos.clear();
    for (const auto& t : config::kTamanhos) {
        tamanhos.push_back(item(ItemMenu::Tipo::Radio, std::string(t.Nome), "", [this, t] {
            mudaTamanho(std::string(t.Nome), t.Largura, t.Altura);
        }));
    }
    cheia = item(ItemMenu::Tipo::Marcavel, "Tela cheia", "F11", [this] { alternaTelaCheia(); });
    som = item(ItemMenu::Tipo::Marcavel, "Som ligado", "CmdOrCtrl+m", [this] { alternaSom(); });
    // Sets the ticks now, so the menu first appears with the loaded settings.
    marca();

    shell::Submenu jogo{"Jogo",
                        {item(ItemMenu::Tipo::Comum, "Recarregar", "CmdOrCtrl+r",
                              [this] {
                                  if (ctx) ctx->recarrega();
                              }),
                         separador(), item(ItemMenu::Tipo::Comum, "Sair", "CmdOrCtrl+q", [this] {
                             if (ctx) ctx->sai();
                         })}};
    shell::Submenu tamanho{"Tamanho", tamanhos};
    // Added to the submenu's own list: `tamanhos` must keep size items alone, since marca() pairs
    // it with config::kTamanhos by index.
    tamanho.itens.push_back(separador());
    tamanho.itens.push_back(cheia);
    return {jogo, tamanho, shell::Submenu{"Som", {som}}};
}

void janela::mudaTamanho(const std::string&, int largura, int altura) {
    if (ctx) {
        // Full screen is left first, so that the size and centring apply to a normal window.
        ctx->saiTelaCheia();
        ctx->defineTamanho(largura, altura);
        ctx->centraliza();
    }
    cfg.Largura = largura;
    cfg.Altura = altura;
    cfg.TelaCheia = false;
    salva();
}

void janela::alternaTelaCheia() {
    const bool estava = cfg.TelaCheia;
    cfg.TelaCheia = !estava;
    if (ctx) {
        if (estava) {
            ctx->saiTelaCheia();
            // Returns to the last chosen window size, which entering full screen leaves untouched
            // in `cfg`.
            ctx->defineTamanho(cfg.Largura, cfg.Altura);
            ctx->centraliza();
        } else {
            ctx->entraTelaCheia();
        }
    }
    salva();
}

void janela::alternaSom() {
    cfg.Som = !cfg.Som;
    aplicaSom();
    salva();
}

void janela::aplicaSom() {
    if (!ctx) return;
    ctx->executaScript(std::string("globalThis.__quillaSomLigado=") + (cfg.Som ? "true" : "false") +
                       ";");
}

void janela::marca() {
    for (std::size_t i = 0; i < tamanhos.size() && i < config::kTamanhos.size(); ++i) {
        const auto& t = config::kTamanhos[i];
        // No size is ticked in full screen, or when the configured size matches no preset; both
        // dimensions must agree.
        tamanhos[i]->marcado = !cfg.TelaCheia && cfg.Largura == t.Largura && cfg.Altura == t.Altura;
    }
    if (cheia) cheia->marcado = cfg.TelaCheia;
    if (som) som->marcado = cfg.Som;
}

void janela::salva() {
    marca();
    if (ctx) ctx->atualizaMenu();
    // A failed write is only logged: the change stays in effect for this run.
    if (auto r = config::Salva(caminho, cfg); !r) loga("config: " + r.error().texto());
}

}  // namespace vh::desktop
