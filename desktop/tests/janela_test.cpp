/*
 * Builds the desktop window's object on a temporary config path and checks its menu, its settings
 * and the calls it makes on the window. Each test calls menu() first, then triggers an action
 * directly or through a menu item, and compares the recorded calls, the marks on the items and the
 * config read back from disk. The recorder is attached through j.ctx, so one test can also run an
 * action before a window exists. Settings live both in j.cfg and in the file, and the last test
 * covers the case where the two part.
 */
#include "janela.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using vh::config::Config;
using vh::shell::ItemMenu;

namespace {

// Stands in for the open window and notes every call the menu actions make.
struct ContextoGravado final : vh::shell::Contexto {
    void executaScript(const std::string& s) override { chamadas.push_back("script " + s); }
    void recarrega() override { chamadas.push_back("recarrega"); }
    void sai() override { chamadas.push_back("sai"); }
    void entraTelaCheia() override { chamadas.push_back("entraTelaCheia"); }
    void saiTelaCheia() override { chamadas.push_back("saiTelaCheia"); }
    void defineTamanho(int l, int a) override {
        chamadas.push_back("tamanho " + std::to_string(l) + "x" + std::to_string(a));
    }
    void centraliza() override { chamadas.push_back("centraliza"); }
    void atualizaMenu() override { chamadas.push_back("atualizaMenu"); }
    std::vector<std::string> chamadas;
};

class JanelaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in this array, so it has to be writable and not a
        // string literal.
        char modelo[] = "/tmp/vh-janela-XXXXXX";
        raiz = mkdtemp(modelo);
    }
    void TearDown() override { fs::remove_all(raiz); }
    // SetUp does not create the "Vellumhold" folder, so a save that can be read back also proves
    // that the missing folder was made.
    std::string caminho() const { return (raiz / "Vellumhold" / "config.json").string(); }
    // Size items, full screen, sound: which are checked.
    static std::string marcas(const vh::desktop::janela& j) {
        std::string s;
        for (const auto& t : j.tamanhos)
            s += t->marcado ? 'x' : '.';
        return s + (j.cheia->marcado ? " cheia" : " -") + (j.som->marcado ? " som" : " -");
    }
    fs::path raiz;
};

TEST_F(JanelaTest, MenuHasTheThreeSubmenusInOrder) {
    vh::desktop::janela j(caminho(), Config{});
    const auto menu = j.menu();
    std::ostringstream forma;
    for (const auto& sub : menu) {
        forma << sub.rotulo << ":";
        for (const auto& i : sub.itens) {
            // Indexed by the numeric value of the item type, so the order here must follow the
            // enum. A new type needs a name here too, or the index runs past the array.
            const char* tipo[] = {"comum", "radio", "marcavel", "sep"};
            forma << " [" << tipo[static_cast<int>(i->tipo)] << " " << i->rotulo << " " << i->atalho
                  << "]";
        }
        forma << "\n";
    }
    EXPECT_EQ(forma.str(),
              "Jogo: [comum Recarregar CmdOrCtrl+r] [sep  ] [comum Sair CmdOrCtrl+q]\n"
              "Tamanho: [radio Pequeno (1280 × 720) ] [radio Médio (1600 × 900) ] "
              "[radio Grande (1920 × 1080) ] [sep  ] [marcavel Tela cheia F11]\n"
              "Som: [marcavel Som ligado CmdOrCtrl+m]\n");
    EXPECT_EQ(marcas(j), "x.. - som");

    // The stored size equals the third item, yet no size is marked, because full screen takes the
    // mark away from all three.
    vh::desktop::janela cheia(caminho(), Config{1920, 1080, true, false});
    cheia.menu();
    EXPECT_EQ(marcas(cheia), "... cheia -");
}

TEST_F(JanelaTest, ChoosingASizeLeavesFullScreenCentresAndSaves) {
    // Starting in full screen makes the order visible: the window has to leave it before the new
    // size is set and centred.
    vh::desktop::janela j(caminho(), Config{1280, 720, true, true});
    ContextoGravado ctx;
    j.ctx = &ctx;
    const auto menu = j.menu();
    menu[1].itens[1]->acao();  // "Médio (1600 × 900)"
    EXPECT_EQ(ctx.chamadas, (std::vector<std::string>{"saiTelaCheia", "tamanho 1600x900",
                                                      "centraliza", "atualizaMenu"}));
    EXPECT_EQ(marcas(j), ".x. - som");
    EXPECT_EQ(vh::config::Carrega(caminho()), (Config{1600, 900, false, true}));
}

TEST_F(JanelaTest, FullScreenKeepsTheStoredSizeForLater) {
    vh::desktop::janela j(caminho(), Config{1600, 900, false, true});
    ContextoGravado ctx;
    j.ctx = &ctx;
    j.menu();
    j.alternaTelaCheia();
    EXPECT_EQ(ctx.chamadas, (std::vector<std::string>{"entraTelaCheia", "atualizaMenu"}));
    EXPECT_EQ(marcas(j), "... cheia som");
    EXPECT_EQ(vh::config::Carrega(caminho()), (Config{1600, 900, true, true}));

    // Without clearing, the second list would still begin with the calls of the first toggle. The
    // way back restores 1600x900, which full screen had left in the config.
    ctx.chamadas.clear();
    j.alternaTelaCheia();
    EXPECT_EQ(ctx.chamadas, (std::vector<std::string>{"saiTelaCheia", "tamanho 1600x900",
                                                      "centraliza", "atualizaMenu"}));
    EXPECT_EQ(marcas(j), ".x. - som");
}

TEST_F(JanelaTest, SoundSwitchTellsThePageAndSaves) {
    vh::desktop::janela j(caminho(), Config{});
    j.menu();
    j.aplicaSom();  // before the window starts: nothing to call, nothing breaks

    ContextoGravado ctx;
    j.ctx = &ctx;
    // aplicaSom only sends the current state, here true. alternaSom flips it, sends false and
    // refreshes the menu, hence two scripts but one "atualizaMenu".
    j.aplicaSom();
    j.alternaSom();
    EXPECT_EQ(ctx.chamadas, (std::vector<std::string>{"script globalThis.__quillaSomLigado=true;",
                                                      "script globalThis.__quillaSomLigado=false;",
                                                      "atualizaMenu"}));
    EXPECT_EQ(marcas(j), "x.. - -");
    EXPECT_FALSE(vh::config::Carrega(caminho()).Som);
}

TEST_F(JanelaTest, SaveFailureIsLoggedAndTheSettingsStayInMemory) {
    // A regular file stands where the config's folder should be, so the save fails whatever rights
    // the user running the test has.
    std::ofstream(raiz / "arquivo") << "x";
    vh::desktop::janela j((raiz / "arquivo" / "config.json").string(), Config{});
    ContextoGravado ctx;
    j.ctx = &ctx;
    j.menu();
    ::testing::internal::CaptureStderr();
    j.alternaSom();
    const auto log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("config: "), std::string::npos) << log;
    EXPECT_FALSE(j.cfg.Som);
    EXPECT_EQ(marcas(j), "x.. - -");
}

}  // namespace
