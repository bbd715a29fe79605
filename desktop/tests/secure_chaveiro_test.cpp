// The session store against a real Secret Service: gnome-keyring on a bus of the test's own.
#include <gtest/gtest.h>

#include <gio/gio.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>

#include "capturas.hpp"
#include "chaveiro_privado.hpp"
#include "secure/sessao.hpp"

namespace {

using vh::secure::ErrNaoEncontrado;
using vh::secure::kServico;
using vh::secure::NovaSessao;
using vh::secure::Sessao;
using vh::secure::teste::ChaveiroPrivado;
using vh::secure::teste::Stderr;

// One private keyring for the whole process, which becomes the process's session bus before any
// test runs; so the store's own path to the keyring is the one under test, and it can only ever
// reach this keyring.
class ComChaveiro : public testing::Environment {
  public:
    void SetUp() override {
        chaveiro_ = std::make_unique<ChaveiroPrivado>();
        const auto iniciado = chaveiro_->inicia();
        ASSERT_TRUE(iniciado) << "chaveiro de teste: " << iniciado.error().texto();
        setenv("DBUS_SESSION_BUS_ADDRESS", chaveiro_->endereco().c_str(), 1);
        // GLib ends the process when its session bus goes away; ours goes away on purpose at
        // the end, so hold the connection and tell it to stay calm.
        g_autoptr(GError) erro = nullptr;
        barramento_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &erro);
        ASSERT_TRUE(barramento_) << erro->message;
        g_dbus_connection_set_exit_on_close(barramento_, FALSE);
    }
    void TearDown() override {
        chaveiro_.reset();
        g_clear_object(&barramento_);
    }
    static ChaveiroPrivado& chaveiro() { return *chaveiro_; }

  private:
    static inline std::unique_ptr<ChaveiroPrivado> chaveiro_;
    GDBusConnection* barramento_ = nullptr;
};
[[maybe_unused]] const auto* const kComChaveiro =
    testing::AddGlobalTestEnvironment(std::make_unique<ComChaveiro>().release());

struct Contagem {
    std::atomic<int> buscas = 0;
    std::atomic<int> gravacoes = 0;
    std::atomic<int> remocoes = 0;
};

// Counts the calls that reach the real keyring.
class ChaveiroContado final : public vh::secure::Chaveiro {
  public:
    explicit ChaveiroContado(Contagem& contagem) : contagem_(contagem) {}
    vh::Resultado<std::string> Busca(const std::string& s, const std::string& c) override {
        ++contagem_.buscas;
        return real_->Busca(s, c);
    }
    vh::Resultado<void> Grava(const std::string& s, const std::string& c,
                              const std::string& segredo) override {
        ++contagem_.gravacoes;
        return real_->Grava(s, c, segredo);
    }
    vh::Resultado<void> Remove(const std::string& s, const std::string& c) override {
        ++contagem_.remocoes;
        return real_->Remove(s, c);
    }

  private:
    std::unique_ptr<Chaveiro> real_ = vh::secure::chaveiroDoSistema();
    Contagem& contagem_;
};

// Runs its action when the scope ends, however the test leaves it: a test that breaks the
// keyring must mend it for the tests after it.
struct AoSair {
    std::function<void()> acao;
    ~AoSair() { acao(); }
};

class SessaoNoChaveiro : public testing::Test {
  protected:
    std::unique_ptr<Sessao> contada(const std::string& origem) {
        return std::make_unique<Sessao>(origem, std::make_unique<ChaveiroContado>(contagem_));
    }
    static std::unique_ptr<vh::secure::Chaveiro> real() { return vh::secure::chaveiroDoSistema(); }

    Contagem contagem_;
};

TEST_F(SessaoNoChaveiro, TokenReadsTheKeyringOnceAndAMissingEntryIsNoFailure) {
    ASSERT_TRUE(real()->Grava(kServico, "sessao:um.example", "t1"));
    auto sessao = contada("https://um.example");
    EXPECT_EQ(sessao->Token(), "t1");
    EXPECT_EQ(sessao->Token(), "t1");
    EXPECT_EQ(contagem_.buscas, 1);

    Stderr log;
    auto vazia = contada("https://ninguem.example");
    EXPECT_EQ(vazia->Token(), "");
    EXPECT_EQ(vazia->Token(), "");
    EXPECT_EQ(contagem_.buscas, 2);
    EXPECT_EQ(log.texto(), "");
}

TEST_F(SessaoNoChaveiro, StoredTokenSurvivesARestartUntilApaga) {
    const std::string origem = "https://dois.example";
    ASSERT_TRUE(NovaSessao(origem)->Guarda("t2"));
    // In the login collection, where it outlives the keyring daemon.
    EXPECT_EQ(ComChaveiro::chaveiro().itensNoLogin(kServico, "sessao:dois.example"), 1u);
    auto reiniciada = NovaSessao(origem);
    EXPECT_EQ(reiniciada->Token(), "t2");
    ASSERT_TRUE(reiniciada->Apaga());
    EXPECT_EQ(reiniciada->Token(), "");
    EXPECT_EQ(NovaSessao(origem)->Token(), "");
}

TEST_F(SessaoNoChaveiro, EachHostAndPortKeepsItsOwnToken) {
    const std::vector<std::pair<std::string, std::string>> servidores{
        {"https://tres.example", "a"},
        {"https://tres.example:8443", "b"},
        {"https://quatro.example", "c"},
    };
    for (const auto& [origem, token] : servidores) {
        ASSERT_TRUE(NovaSessao(origem)->Guarda(token)) << origem;
    }
    for (const auto& [origem, token] : servidores) {
        EXPECT_EQ(NovaSessao(origem)->Token(), token) << origem;
    }
    ASSERT_TRUE(NovaSessao("https://tres.example:8443")->Apaga());
    EXPECT_EQ(NovaSessao("https://tres.example")->Token(), "a");
    EXPECT_EQ(NovaSessao("https://tres.example:8443")->Token(), "");
}

TEST_F(SessaoNoChaveiro, OnlyAChangedTokenIsWritten) {
    auto sessao = contada("https://cinco.example");
    ASSERT_TRUE(sessao->Guarda("a"));
    ASSERT_TRUE(sessao->Guarda("a"));
    EXPECT_EQ(contagem_.gravacoes, 1);
    ASSERT_TRUE(sessao->Guarda("b"));
    EXPECT_EQ(contagem_.gravacoes, 2);
    // After a logout the same token is new again and must reach the keyring.
    ASSERT_TRUE(sessao->Apaga());
    ASSERT_TRUE(sessao->Guarda("b"));
    EXPECT_EQ(contagem_.gravacoes, 3);
    EXPECT_EQ(sessao->Token(), "b");
    EXPECT_EQ(contagem_.buscas, 0);
    EXPECT_EQ(NovaSessao("https://cinco.example")->Token(), "b");
}

TEST_F(SessaoNoChaveiro, GuardaOrApagaBeforeTokenOverrulesTheKeyring) {
    ASSERT_TRUE(real()->Grava(kServico, "sessao:seis.example", "velho"));
    auto sessao = contada("https://seis.example");
    ASSERT_TRUE(sessao->Guarda("novo"));
    EXPECT_EQ(sessao->Token(), "novo");

    ASSERT_TRUE(real()->Grava(kServico, "sessao:sete.example", "velho"));
    auto saiu = contada("https://sete.example");
    ASSERT_TRUE(saiu->Apaga());
    EXPECT_EQ(saiu->Token(), "");
    EXPECT_EQ(contagem_.buscas, 0);
}

TEST_F(SessaoNoChaveiro, ApagaWithoutAnEntrySucceeds) {
    auto sessao = contada("https://oito.example");
    EXPECT_TRUE(sessao->Apaga());
    EXPECT_TRUE(sessao->Apaga());
    EXPECT_EQ(contagem_.remocoes, 2);
    // The keyring itself tells "not found" apart from failures.
    const auto busca = real()->Busca(kServico, "sessao:oito.example");
    ASSERT_FALSE(busca);
    EXPECT_TRUE(busca.error().is(ErrNaoEncontrado));
    const auto remocao = real()->Remove(kServico, "sessao:oito.example");
    ASSERT_FALSE(remocao);
    EXPECT_TRUE(remocao.error().is(ErrNaoEncontrado));
}

TEST_F(SessaoNoChaveiro, EntryIsTheOneOtherSecretServiceToolsSee) {
    const std::vector<std::string> atributos{"service", "Quillanmarch", "username",
                                             "sessao:nove.example:4000"};
    const auto comAtributos = [&](std::vector<std::string> args) {
        args.insert(args.end(), atributos.begin(), atributos.end());
        return args;
    };
    auto& chaveiro = ComChaveiro::chaveiro();
    ASSERT_TRUE(chaveiro.secretTool(comAtributos({"store", "--label=outra ferramenta"}), "fora"));
    EXPECT_EQ(NovaSessao("https://nove.example:4000")->Token(), "fora");

    ASSERT_TRUE(NovaSessao("https://nove.example:4000")->Guarda("nosso"));
    const auto achados = chaveiro.secretTool(comAtributos({"search", "--all"}));
    ASSERT_TRUE(achados) << achados.error().texto();
    // Still one item, in the login collection, its secret replaced in place.
    EXPECT_EQ(achados->find("[/"), achados->rfind("[/")) << *achados;
    EXPECT_NE(achados->find("secret = nosso\n"), std::string::npos) << *achados;
    EXPECT_EQ(chaveiro.itensNoLogin(kServico, "sessao:nove.example:4000"), 1u);

    ASSERT_TRUE(NovaSessao("https://nove.example:4000")->Apaga());
    EXPECT_FALSE(chaveiro.secretTool(comAtributos({"lookup"})));  // fails when nothing matches
}

TEST_F(SessaoNoChaveiro, LockedKeyringCountsAsUnavailable) {
    const std::string origem = "https://dez.example";
    ASSERT_TRUE(NovaSessao(origem)->Guarda("antes"));
    auto& chaveiro = ComChaveiro::chaveiro();
    const auto bloqueado = chaveiro.bloqueia();
    ASSERT_TRUE(bloqueado) << bloqueado.error().texto();
    const AoSair desbloqueia{[&] {
        const auto desbloqueado = chaveiro.desbloqueia();
        EXPECT_TRUE(desbloqueado) << desbloqueado.error().texto();
    }};

    auto sessao = NovaSessao(origem);
    {
        Stderr log;
        EXPECT_EQ(sessao->Token(), "");
        vh::secure::teste::esperaChaveiroIndisponivel(log.texto(), "chaveiro bloqueado");
    }
    const auto guardado = sessao->Guarda("novo");
    ASSERT_FALSE(guardado);
    EXPECT_EQ(guardado.error().texto(), "chaveiro bloqueado");
    EXPECT_EQ(sessao->Token(), "novo");
    const auto apagado = sessao->Apaga();
    ASSERT_FALSE(apagado);
    EXPECT_EQ(apagado.error().texto(), "chaveiro bloqueado");
}

TEST_F(SessaoNoChaveiro, WithoutAKeyringDaemonTheRunGoesOnInMemory) {
    const std::string origem = "https://doze.example";
    ASSERT_TRUE(NovaSessao(origem)->Guarda("guardado"));
    auto& chaveiro = ComChaveiro::chaveiro();
    const auto parado = chaveiro.paraDaemon();
    ASSERT_TRUE(parado) << parado.error().texto();
    bool retomado = false;
    const AoSair retoma{[&] {
        if (!retomado) {
            EXPECT_TRUE(chaveiro.iniciaDaemon());
        }
    }};

    auto sessao = NovaSessao(origem);
    {
        Stderr log;
        EXPECT_EQ(sessao->Token(), "");
        vh::secure::teste::esperaChaveiroIndisponivel(log.texto(),
                                                      "nenhum servico de segredos na sessao");
    }
    EXPECT_FALSE(sessao->Guarda("novo"));
    EXPECT_EQ(sessao->Token(), "novo");

    retomado = true;
    const auto iniciado = chaveiro.iniciaDaemon();
    ASSERT_TRUE(iniciado) << iniciado.error().texto();
    EXPECT_EQ(NovaSessao(origem)->Token(), "guardado");  // the failed write changed nothing
}

}  // namespace
