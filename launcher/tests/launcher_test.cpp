/*
 * Drives the whole launcher against a local release server and a recorded window. Tests call
 * aoPronto and aoJogar as the page would, then check the progress messages, the log on standard
 * error and the files on disk. An update goes on after aoPronto returns, so results are awaited
 * through TelaGravada, not read at once. The clients are small shell scripts, and the one that
 * takes notes proves which file was started, where and with what arguments.
 */
#include "launcher.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <condition_variable>
#include <nlohmann/json.hpp>

#include "release_de_teste.hpp"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace vh;
using namespace vh::teste;

namespace {

// Stands in for the window: keeps every event sent to the page and every request to quit.
class TelaGravada final : public shell::Remoto {
  public:
    void emite(const std::string& evento, const std::string& argumentos) override {
        std::lock_guard trava(mu_);
        // The arguments come as a JSON array holding a single progress object, so only args[0] is
        // kept.
        auto args = nlohmann::json::parse(argumentos);
        EXPECT_EQ(evento, "progresso");
        EXPECT_EQ(args.size(), 1u);
        progressos_.push_back(args[0]);
        cv_.notify_all();
    }
    void sai() override {
        std::lock_guard trava(mu_);
        ++saidas_;
        cv_.notify_all();
    }

    // The first message of a phase that ends a run, waiting for it.
    nlohmann::json espera(std::size_t depois = 0) {
        std::unique_lock trava(mu_);
        // Searches again from depois at each wake. Tests pass the quantos() taken before an
        // action, so the end of an earlier run is not mistaken for the end of the new one.
        const auto fim = [&]() -> const nlohmann::json* {
            for (std::size_t i = depois; i < progressos_.size(); ++i) {
                const auto& fase = progressos_[i]["fase"];
                if (fase == "pronto" || fase == "offline" || fase == "erro") return &progressos_[i];
            }
            return nullptr;
        };
        cv_.wait_for(trava, 10s, [&] { return fim() != nullptr; });
        // After 10 s without a final phase the result is a null value, so a stuck run fails its
        // test instead of hanging. The message is copied while the lock is held, since a later
        // push_back could move the elements.
        return fim() ? *fim() : nlohmann::json();
    }
    bool esperaSaida(std::chrono::milliseconds tempo) {
        std::unique_lock trava(mu_);
        // The condition is checked before any waiting, so a time of 0 ms just asks whether sai has
        // been called already.
        return cv_.wait_for(trava, tempo, [&] { return saidas_ > 0; });
    }
    std::size_t quantos() {
        std::lock_guard trava(mu_);
        return progressos_.size();
    }
    int fases(const std::string& fase) {
        std::lock_guard trava(mu_);
        return static_cast<int>(std::ranges::count_if(
            progressos_, [&](const nlohmann::json& p) { return p["fase"] == fase; }));
    }

  private:
    std::mutex mu_;
    std::condition_variable cv_;
    std::vector<nlohmann::json> progressos_;
    int saidas_ = 0;
};

// A client that writes its working folder and arguments next to itself, then exits.
std::string clienteQueAnota() {
    // $0 is the path the script was started by, so Vellumhold writes Vellumhold.args beside
    // itself: the folder on the first line, then one argument per line.
    return "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > \"$0.args\"\n";
}

// grava creates a file without execute permission, so the mode has to be set afterwards for the
// exec to succeed.
void executavel(const fs::path& arquivo, const std::string& conteudo) {
    grava(arquivo, conteudo);
    ::chmod(arquivo.c_str(), 0755);
}

// Waits for a file the started client writes.
std::string esperaArquivo(const fs::path& arquivo) {
    // Gives up after 100 waits of 50 ms, about 5 s; le then returns an empty string and the
    // caller's comparison fails.
    for (int i = 0; i < 100 && !fs::exists(arquivo); ++i)
        std::this_thread::sleep_for(50ms);
    // The shell creates the file before its commands have written to it, so a little more time
    // lets the notes be completed.
    std::this_thread::sleep_for(50ms);
    return le(arquivo);
}

class LauncherTest : public ::testing::Test {
  protected:
    // Returns a launcher already joined to the recorded window. It accepts releases signed with
    // this fixture's key and updates into pasta, so launchers made in one test share that folder.
    std::unique_ptr<launcher::launcher> cria(const std::string& origem,
                                             const std::string& instalado = "") {
        auto l = std::make_unique<launcher::launcher>(
            origem, instalado,
            update::Atualizador{.Base = origem + "/client/linux-amd64/",
                                .Pasta = pasta.caminho.string(),
                                .Chave = release.chavePublica,
                                .Cliente = *net::Cliente::Novo({.conexao = 2s})});
        l->inicia(tela);
        return l;
    }

    // An origin where nothing listens.
    static std::string inalcancavel() { return "http://127.0.0.1:9"; }

    Release release;
    PastaTemporaria pasta;
    // Holds the separately installed client, apart from the update folder.
    PastaTemporaria outra;
    std::shared_ptr<TelaGravada> tela = std::make_shared<TelaGravada>();
};

TEST_F(LauncherTest, AtualizaEJogaComOServidorEscolhido) {
    release.arquivos["Vellumhold"] = clienteQueAnota();
    Publicacao publicacao;
    publicacao.publica(release);
    auto l = cria(publicacao.origem());

    l->aoPronto();
    const auto fim = tela->espera();
    EXPECT_EQ(fim["fase"], "pronto");
    EXPECT_EQ(fim["texto"], "Tudo pronto · versão 1.4.0");
    EXPECT_EQ(*l->principal.load(), (pasta.caminho / "Vellumhold").string());

    // Taken before the click, so the measured time can only be longer than the launcher's real
    // wait, and a wait that is long enough cannot fail the check below.
    const auto inicio = std::chrono::steady_clock::now();
    l->aoJogar();
    EXPECT_EQ(esperaArquivo(pasta.caminho / "Vellumhold.args"),
              pasta.caminho.string() + "\n--servidor\n" + publicacao.origem() + "\n");
    ASSERT_TRUE(tela->esperaSaida(5s));
    EXPECT_GE(std::chrono::steady_clock::now() - inicio, launcher::kEsperaAoAbrir);
}

TEST_F(LauncherTest, DoisProntosRapidosFazemUmaSoAtualizacao) {
    Publicacao publicacao;
    publicacao.publica(release);
    // The held answers keep the first run in progress when the second aoPronto arrives.
    publicacao.atrasa(300ms);
    auto l = cria(publicacao.origem());
    l->aoPronto();
    l->aoPronto();
    EXPECT_EQ(tela->espera()["fase"], "pronto");
    // Ends the launcher before counting, so that no run is still adding requests or phases.
    l->encerra();
    EXPECT_EQ(publicacao.pedidos("manifest.json"), 1);
    EXPECT_EQ(tela->fases("verificando"), 1);
}

TEST_F(LauncherTest, JogarDuranteAAtualizacaoEIgnorado) {
    release.arquivos["Vellumhold"] = clienteQueAnota();
    Publicacao publicacao;
    publicacao.publica(release);
    auto l = cria(publicacao.origem());
    l->aoPronto();
    ASSERT_EQ(tela->espera()["fase"], "pronto");

    // The retry runs slowly; a click meanwhile starts nothing, not even the earlier client.
    publicacao.atrasa(500ms);
    // Marks where the first run's messages end, so the espera below cannot return that run's
    // "pronto".
    const auto antes = tela->quantos();
    l->aoPronto();
    // Each answer is held for 500 ms, so a click after 100 ms falls inside the retry.
    std::this_thread::sleep_for(100ms);
    l->aoJogar();
    EXPECT_EQ(tela->espera(antes)["fase"], "pronto");
    // Gives a client started by mistake time to write its notes before their absence is checked.
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(fs::exists(pasta.caminho / "Vellumhold.args"));
    EXPECT_FALSE(tela->esperaSaida(0ms));
}

// A release that fails midway, or one signed before the installed one, leaves the installed
// client whole, and that is the one "Jogar" starts.
TEST_F(LauncherTest, AtualizacaoQueFalhaOuMaisAntigaJogaAVersaoInstalada) {
    release.arquivos["Vellumhold"] = clienteQueAnota();
    // Sets the first mark. The release of 2001 passes it and raises it before failing on a file;
    // the one of 1999 is then refused against 2001, not 2000.
    release.emitido = 2000;
    Publicacao publicacao;
    publicacao.publica(release);
    auto l = cria(publicacao.origem());
    l->aoPronto();
    ASSERT_EQ(tela->espera()["fase"], "pronto");
    const auto instalado = le(pasta.caminho / "Vellumhold");

    struct Caso {
        std::int64_t emitido;
        bool falhaNoMeio;
        std::string log;
    };
    const Caso casos[] = {
        {2001, true, " atualizacao: servidor respondeu 404 para dados/mapa.json"},
        // The failed release was still accepted: the mark is its signing time. A publisher who
        // wants the old release back signs it again, with a new time.
        {1999, false,
         " atualizacao: manifesto invalido: emitido em 1999, antes do já aceito (2001)"},
    };
    // The order of the cases matters: they share one folder, and the second expects the mark left
    // by the first.
    for (const auto& caso : casos) {
        release.versao = "1.5.0";
        release.emitido = caso.emitido;
        // The added shell comment changes the file's bytes but not what it does, so a replaced
        // client would show in the comparison with instalado.
        release.arquivos["Vellumhold"] = clienteQueAnota() + "# 1.5.0\n";
        release.arquivos["dados/mapa.json"] = "{\"mapa\": 2}\n";
        publicacao.publica(release);
        // Must follow publica, which serves each file with its normal status again. That same
        // reset clears this 404 before the second case.
        if (caso.falhaNoMeio) publicacao.serve("dados/mapa.json", "sumiu", 404);
        const auto antes = tela->quantos();
        testing::internal::CaptureStderr();
        l->aoPronto();
        const auto fim = tela->espera(antes);
        const auto log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(fim["fase"], "offline") << caso.log;
        EXPECT_NE(log.find(caso.log), std::string::npos) << log;
        EXPECT_EQ(le(pasta.caminho / "Vellumhold"), instalado);
    }
    l->aoJogar();
    EXPECT_EQ(esperaArquivo(pasta.caminho / "Vellumhold.args"),
              pasta.caminho.string() + "\n--servidor\n" + publicacao.origem() + "\n");
}

TEST_F(LauncherTest, SemConexaoUsaOClienteDeUmaAtualizacaoAnterior) {
    executavel(pasta.caminho / "Vellumhold", clienteQueAnota());
    // This client writes no notes, so the .args file in pasta shows that the one from the earlier
    // update was preferred.
    executavel(outra.caminho / "instalado", "#!/bin/sh\n");
    auto l = cria(inalcancavel(), (outra.caminho / "instalado").string());
    testing::internal::CaptureStderr();
    l->aoPronto();
    const auto fim = tela->espera();
    l->aoJogar();
    const auto args = esperaArquivo(pasta.caminho / "Vellumhold.args");
    // The capture ends only after the client's notes have been read, so it covers both the update
    // and the start.
    const auto log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fim["fase"], "offline");
    EXPECT_EQ(fim["texto"], "Sem conexão com a atualização: dá para jogar a versão instalada.");
    EXPECT_EQ(fim["feito"], 0);
    EXPECT_EQ(fim["total"], 0);
    EXPECT_NE(log.find(" atualizacao: GET " + inalcancavel()), std::string::npos) << log;
    EXPECT_EQ(args, pasta.caminho.string() + "\n--servidor\n" + inalcancavel() + "\n");
}

// Walks through the fallbacks when the update folder holds no client: the installed client is used
// if one was given, otherwise the message tells a failed connection from a bad signature.
TEST_F(LauncherTest, OrdemDasAlternativasEAMensagemDeCada) {
    struct Caso {
        const char* nome;
        bool assinaturaRuim;
        bool instalado;
        const char* fase;
        const char* texto;
        const char* log;  // what the log line begins with; empty: nothing logged
    };
    const Caso casos[] = {
        {"sem conexão, só o instalado", false, true, "offline",
         "Atualização indisponível; usando o cliente instalado.", ""},
        {"sem conexão, nada instalado", false, false, "erro",
         "Não foi possível conectar ao servidor. Verifique sua internet e tente de novo.",
         "atualizacao sem jogo instalado: "},
        {"assinatura ruim, nada instalado", true, false, "erro",
         "A atualização publicada não passou na verificação de segurança. Tente mais tarde.",
         "atualizacao sem jogo instalado: manifesto com assinatura invalida"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Publicacao publicacao;
        publicacao.publica(release);
        // A new Release has its own key pair, so this is a well-formed signature made with the
        // wrong key, and over other text as well.
        if (caso.assinaturaRuim) publicacao.serve("manifest.sig", Release().assina("{}"));
        const auto origem = caso.assinaturaRuim ? publicacao.origem() : inalcancavel();
        const auto instalado = outra.caminho / "cliente";
        executavel(instalado, "#!/bin/sh\n");
        // A new empty folder for each case, which is why the launcher is built here and not by
        // cria, whose folder is shared.
        PastaTemporaria vazia;
        auto l = std::make_unique<launcher::launcher>(
            origem, caso.instalado ? instalado.string() : "",
            update::Atualizador{.Base = origem + "/client/linux-amd64/",
                                .Pasta = vazia.caminho.string(),
                                .Chave = release.chavePublica,
                                .Cliente = *net::Cliente::Novo({})});
        // Each case gets its own recorder, so espera cannot find a message from the case before.
        auto gravada = std::make_shared<TelaGravada>();
        l->inicia(gravada);
        testing::internal::CaptureStderr();
        l->aoPronto();
        const auto fim = gravada->espera();
        // The run must be over before the capture ends, or a late log line would be missed here
        // and could land in the next case.
        l->encerra();
        const auto log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(fim["fase"], caso.fase);
        EXPECT_EQ(fim["texto"], caso.texto);
        // principal holds the path that would be started, and is empty when there is no client at
        // all.
        EXPECT_EQ(*l->principal.load(), caso.instalado ? instalado.string() : "");
        if (*caso.log) {
            EXPECT_NE(log.find(caso.log), std::string::npos) << log;
        } else {
            EXPECT_EQ(log, "");
        }
    }
}

TEST_F(LauncherTest, ClienteQueNaoAbreDeixaOLauncherAberto) {
    // The file exists, which is enough for the "offline" phase, but it lacks execute permission,
    // so the failure appears only when the launcher tries to start it.
    grava(pasta.caminho / "Vellumhold", "não executável");
    auto l = cria(inalcancavel());
    testing::internal::CaptureStderr();
    l->aoPronto();
    ASSERT_EQ(tela->espera()["fase"], "offline");
    const auto antes = tela->quantos();
    l->aoJogar();
    const auto fim = tela->espera(antes);
    l->encerra();
    const auto log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fim["fase"], "erro");
    EXPECT_EQ(fim["texto"], "Não foi possível abrir o jogo. Tente de novo.");
    EXPECT_NE(log.find("abrir o jogo: "), std::string::npos) << log;
    // The launcher must not ask the window to quit after a failed start, since the player is told
    // to try again.
    EXPECT_FALSE(tela->esperaSaida(0ms));
}

TEST_F(LauncherTest, JanelaFechadaInterrompeAAtualizacao) {
    Publicacao publicacao;
    publicacao.publica(release);
    // Far longer than the 3 s allowed below, so the test passes only if encerra breaks off the
    // request and does not wait for its answer.
    publicacao.atrasa(10s);
    auto l = cria(publicacao.origem());
    testing::internal::CaptureStderr();
    l->aoPronto();
    // Gives the run time to get under way, so that encerra meets an update in progress.
    std::this_thread::sleep_for(100ms);
    const auto inicio = std::chrono::steady_clock::now();
    l->encerra();
    // Captured only to keep the interrupted run's log out of the test output; the text is not
    // checked.
    testing::internal::GetCapturedStderr();
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, 3s);
    EXPECT_FALSE(l->rodando.load());
}

}  // namespace
