// The session store without a working keyring: its account names, its lock, and a session bus
// that is not there.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "capturas.hpp"
#include "secure/sessao.hpp"

namespace {

constexpr const char* kBarramentoMorto = "unix:path=/nonexistent/vellumhold-bus";

// The whole process sees a session bus that does not exist; set before any test runs, so no
// GLib thread reads the environment meanwhile, and so nothing here can reach a real keyring.
class SemBarramento : public testing::Environment {
  public:
    void SetUp() override { setenv("DBUS_SESSION_BUS_ADDRESS", kBarramentoMorto, 1); }
};
[[maybe_unused]] const auto* const kSemBarramento =
    testing::AddGlobalTestEnvironment(std::make_unique<SemBarramento>().release());

using vh::secure::contaDaOrigem;

TEST(ContaDaOrigem, IsTheHostWithItsPortOrTheTextAsGiven) {
    const std::vector<std::pair<std::string, std::string>> casos{
        {"https://jogo.example", "sessao:jogo.example"},
        {"https://jogo.example/", "sessao:jogo.example"},
        {"https://jogo.example:8443", "sessao:jogo.example:8443"},
        {"https://jogo.example:443", "sessao:jogo.example:443"},  // a port given is kept
        {"http://127.0.0.1:3000", "sessao:127.0.0.1:3000"},
        {"https://[::1]:8443", "sessao:[::1]:8443"},
        {"https://[::1]", "sessao:[::1]"},
        {"https://eu:senha@jogo.example:9/x?y#z", "sessao:jogo.example:9"},
        // No host, or not a URL at all: the whole text.
        {"jogo.example", "sessao:jogo.example"},
        {"localhost:8080", "sessao:localhost:8080"},
        {"file:///tmp/x", "sessao:file:///tmp/x"},
        {"https://jogo.example:porta", "sessao:https://jogo.example:porta"},
        {" https://jogo.example", "sessao: https://jogo.example"},
        {"", "sessao:"},
    };
    for (const auto& [origem, conta] : casos) {
        EXPECT_EQ(contaDaOrigem(origem), conta) << origem;
    }
}

// A keyring in memory whose lookups are slow, so that racing callers overlap.
class ChaveiroLento final : public vh::secure::Chaveiro {
  public:
    explicit ChaveiroLento(std::atomic<int>& buscas) : buscas_(buscas) {}
    vh::Resultado<std::string> Busca(const std::string&, const std::string&) override {
        ++buscas_;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return "guardado";
    }
    vh::Resultado<void> Grava(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    vh::Resultado<void> Remove(const std::string&, const std::string&) override { return {}; }

  private:
    std::atomic<int>& buscas_;
};

TEST(Sessao, ConcurrentFirstRequestsReadTheKeyringOnceAndAgree) {
    std::atomic<int> buscas = 0;
    vh::secure::Sessao sessao("https://jogo.example", std::make_unique<ChaveiroLento>(buscas));
    std::vector<std::string> vistos(8);
    {
        std::vector<std::jthread> pedidos;
        for (auto& visto : vistos) {
            pedidos.emplace_back([&sessao, &visto] { visto = sessao.Token(); });
        }
    }
    EXPECT_EQ(buscas, 1);
    for (const auto& visto : vistos)
        EXPECT_EQ(visto, "guardado");
}

TEST(Sessao, WithoutABusOneLineIsLoggedAndTheSessionLivesInMemoryForThisRunOnly) {
    auto sessao = vh::secure::NovaSessao("https://jogo.example");
    {
        vh::secure::teste::Stderr log;
        EXPECT_EQ(sessao->Token(), "");
        EXPECT_EQ(sessao->Token(), "");
        vh::secure::teste::esperaChaveiroIndisponivel(log.texto(), "Could not connect");
    }
    {
        vh::secure::teste::Stderr log;
        const auto guardado = sessao->Guarda("t");
        ASSERT_FALSE(guardado);
        EXPECT_FALSE(guardado.error().is(vh::secure::ErrNaoEncontrado));
        EXPECT_EQ(sessao->Token(), "t");  // logged in for this run
        EXPECT_EQ(log.texto(), "");       // reporting a failed write is the caller's business
    }
    EXPECT_FALSE(sessao->Apaga());
    EXPECT_EQ(sessao->Token(), "");

    vh::secure::teste::Stderr log;
    EXPECT_EQ(vh::secure::NovaSessao("https://jogo.example")->Token(), "");  // next run
    vh::secure::teste::esperaChaveiroIndisponivel(log.texto(), "Could not connect");
}

}  // namespace
