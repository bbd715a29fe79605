// The client's asset handler behind the loopback listener, as the harness runs it for the
// browser tests, in front of an upstream that records what reaches it.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "montagem.hpp"
#include "vh/cliente_cru.hpp"
#include "vh/content/teste_conteudo.hpp"
#include "vh/loopback.hpp"

namespace {

// A loopback server running `manipulador` until the test ends.
struct Rodando {
    // Port 0 lets the system pick a free port, so two servers can run side by side; callers read
    // the real one with porta().
    explicit Rodando(vh::http::Manipulador manipulador) {
        auto s = vh::loopback::Servidor::escuta("127.0.0.1:0", std::move(manipulador));
        EXPECT_TRUE(s.has_value());
        servidor = std::move(*s);
        // The thread holds this object's address, so the object must stay where it was built.
        linha = std::thread([this] { servidor->executa(); });
    }
    ~Rodando() {
        // The server has to be stopped first, or the join would wait for a loop that never ends.
        // Skipping the join would terminate the program, as the thread would still be joinable.
        servidor->para();
        linha.join();
    }
    std::unique_ptr<vh::loopback::Servidor> servidor;
    std::thread linha;
};

TEST(Harness, PathsReachTheProxyAndTheContentFolderAsThePageWroteThem) {
    // The mutex and the list are declared before the server, so they outlive the thread that
    // writes to them.
    std::mutex mutex;
    std::vector<std::string> vistos;
    Rodando upstream([&](vh::http::Resposta& r, vh::http::Pedido& p) {
        std::lock_guard trava(mutex);
        vistos.push_back(p.caminho);
        r.escreve("ok");
    });
    vh::content::teste::PastaTemporaria pasta;
    pasta.escreve("a b.txt", "com espaço");
    auto ativos = vh::desktop::montaManipulador(
        "http://127.0.0.1:" + std::to_string(upstream.servidor->porta()), pasta.caminho().string(),
        "");
    ASSERT_TRUE(ativos) << ativos.error().texto();
    // Declared after the upstream and so stopped before it: the proxy never outlives its target.
    Rodando harness(std::move(*ativos));

    vh::teste::ClienteCru c(harness.servidor->porta());
    struct Caso {
        const char* caminho;
        int status;
        std::string corpo;  // empty: not checked
    };
    // The encoded name must arrive upstream undecoded, the broken escape must be refused before it
    // gets there, and the encoded space must find the file "a b.txt".
    const Caso casos[] = {
        {"/api/Jo%C3%A3o", 200, "ok"},
        {"/api/%zz", 400, ""},
        {"/a%20b.txt", 200, "com espaço"},
    };
    for (const auto& caso : casos) {
        ASSERT_TRUE(c.get(caso.caminho));
        auto r = c.le();
        ASSERT_TRUE(r) << caso.caminho;
        EXPECT_EQ(r->status, caso.status) << caso.caminho;
        if (!caso.corpo.empty()) {
            EXPECT_EQ(r->corpo, caso.corpo) << caso.caminho;
        }
    }
    std::lock_guard trava(mutex);
    // A single entry proves that neither the refused path nor the content path reached the
    // upstream.
    EXPECT_EQ(vistos, std::vector<std::string>{"/api/Jo%C3%A3o"});
}

}  // namespace
