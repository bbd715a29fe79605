/*
 * Runs the loopback server on a free port and checks what clients see on the wire and what
 * handlers see of their requests. A fixture keeps the accept loop on its own thread and waits
 * until it answers. Ordinary exchanges go through httplib, while tests that care about single
 * reads, early departures or malformed bytes use a raw client. Handlers that hold requests open
 * report through shared atomic counters, which the tests poll with a deadline.
 */
#include "vh/loopback.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <future>
#include <thread>

#include "vh/cliente_cru.hpp"
#include "vh/le_corpo.hpp"

namespace {

// Covers wildcard and outside addresses, a name other than localhost, a missing port and one above
// 65535. The empty handler is never called.
TEST(Loopback, RefusesAddressesOffTheMachine) {
    for (const char* endereco :
         {"0.0.0.0:0", "10.0.0.1:0", "example.com:80", "127.0.0.1", "127.0.0.1:99999", "[::]:0"}) {
        auto s = vh::loopback::Servidor::escuta(endereco, [](auto&, auto&) {});
        EXPECT_FALSE(s.has_value()) << endereco;
    }
}

// A running server whose handler is given by the test.
struct ServidorEmTeste {
    // The probe request goes through the test's own handler, so each handler must cope with
    // "/__pronto"; one that returns without writing answers it with an empty 200.
    explicit ServidorEmTeste(vh::http::Manipulador m) {
        auto s = vh::loopback::Servidor::escuta("127.0.0.1:0", std::move(m));
        EXPECT_TRUE(s.has_value());
        servidor = std::move(*s);
        linha = std::thread([this] { servidor->executa(); });
        cliente = std::make_unique<httplib::Client>("127.0.0.1", servidor->porta());
        cliente->set_url_encode(false);  // send paths exactly as the tests write them
        // Any answer at all ends the loop, whatever its status.
        while (!cliente->Get("/__pronto"))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The thread must be joined before the members go: executa() still uses the server until it
    // returns.
    ~ServidorEmTeste() {
        servidor->para();
        linha.join();
    }
    std::unique_ptr<vh::loopback::Servidor> servidor;
    std::thread linha;
    std::unique_ptr<httplib::Client> cliente;
};

TEST(Loopback, PassesTheRequestAsSentAndTheAnswerAsWritten) {
    // Read here, not from an answer header: the test client decodes escapes in header values.
    std::string visto;
    // `visto` is filled before the answer is written, so it is complete by the time the client has
    // its result.
    ServidorEmTeste s([&](vh::http::Resposta& r, vh::http::Pedido& p) {
        if (p.caminho == "/__pronto") return;
        const auto corpo = vh::http::leCorpo(p);
        r.cabecalhos().define("Content-Type", "text/plain");
        visto = p.metodo + " " + p.caminho + " " + p.consulta + " " +
                std::string(p.cabecalhos.primeiro("X-Teste"));
        r.escreveStatus(201);
        r.escreve(corpo);
    });
    auto res = s.cliente->Post("/api/a%20b?x=1&y", httplib::Headers{{"X-Teste", "sim"}}, "corpo!",
                               "text/plain");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 201);
    EXPECT_EQ(res->body, "corpo!");
    // The escape in the path is still there, and the query comes without its question mark and
    // with the valueless "y" kept.
    EXPECT_EQ(visto, "POST /api/a%20b x=1&y sim");
    EXPECT_EQ(res->get_header_value("Content-Type"), "text/plain");
}

TEST(Loopback, StreamsEachChunkBeforeTheAnswerEnds) {
    // Declared before the server so that it is still alive while the server shuts down and its
    // handler may be waiting on the signal.
    std::promise<void> leuPrimeiro;
    auto sinal = leuPrimeiro.get_future();
    ServidorEmTeste s([&](vh::http::Resposta& r, vh::http::Pedido& p) {
        if (p.caminho == "/__pronto") return;
        r.cabecalhos().define("Content-Type", "text/event-stream");
        r.escreve("data: 1\n\n");
        r.descarrega();
        // The second chunk waits until the client has seen the first.
        if (sinal.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return;
        r.escreve("data: 2\n\n");
    });
    std::string recebido;
    bool avisou = false;
    // Called for each piece of the body as it arrives. If the server held the first chunk back
    // until the end, the signal would never come, the handler would give up after 10 s and the
    // second chunk would be missing.
    auto res = s.cliente->Get("/eventos", [&](const char* dados, size_t n) {
        recebido.append(dados, n);
        // The flag matters because setting the promise a second time would throw.
        if (!avisou && recebido.find("data: 1") != std::string::npos) {
            avisou = true;
            leuPrimeiro.set_value();
        }
        return true;
    });
    ASSERT_TRUE(res);
    EXPECT_EQ(recebido, "data: 1\n\ndata: 2\n\n");
}

using namespace std::chrono_literals;
using vh::teste::ClienteCru;

// Handlers outlive a test by a moment (until they see their stop token), so what they share with
// it is held by both.
struct Compartilhado {
    // Atomic, as many handler threads count while the test's thread reads.
    std::atomic<int> iniciados{0};
    std::atomic<int> parados{0};
};

// "/lento" and "/eventos" hold their request until it is abandoned; anything else answers "ok".
vh::http::Manipulador segura(std::shared_ptr<Compartilhado> c) {
    return [c](vh::http::Resposta& r, vh::http::Pedido& p) {
        if (p.caminho == "/lento" || p.caminho == "/eventos") {
            if (p.caminho == "/eventos") {
                r.cabecalhos().define("Content-Type", "text/event-stream");
                r.escreve("data: 1\n\n");
                r.descarrega();
            }
            ++c->iniciados;
            // Bounds the wait so that a stop request that never comes cannot leave the thread
            // running for good.
            const auto limite = std::chrono::steady_clock::now() + 10s;
            while (!p.parada.stop_requested() && std::chrono::steady_clock::now() < limite)
                std::this_thread::sleep_for(5ms);
            // Counts only handlers that were told to stop, not those that ran into the time limit.
            if (p.parada.stop_requested()) ++c->parados;
            return;
        }
        r.escreve("ok");
    };
}

// What a new client gets for a plain request, within 2 s; empty when nothing came.
std::string respostaDeOutro(ServidorEmTeste& s) {
    ClienteCru outro(s.servidor->porta());
    if (!outro.get("/api/status")) return {};
    auto r = outro.le(2s);
    return r ? r->corpo : std::string();
}

// Polls every 5 ms. The condition is tested before the deadline, so one that already holds returns
// at once.
template <class Condicao>
bool ate(Condicao condicao, std::chrono::milliseconds prazo = 5s) {
    const auto limite = std::chrono::steady_clock::now() + prazo;
    while (!condicao()) {
        if (std::chrono::steady_clock::now() > limite) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// One read per answer shows that head and body left in a single write. Were each answer delayed by
// about 40 ms, the 20 would take some 800 ms, twice the limit below.
TEST(Loopback, KeepAliveAnswersArriveWholeAndWithoutDelay) {
    ServidorEmTeste s(segura(std::make_shared<Compartilhado>()));
    ClienteCru c(s.servidor->porta());
    ASSERT_TRUE(c.conectado());
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(c.get("/api/echo"));
        auto r = c.le();
        ASSERT_TRUE(r) << "answer " << i << " on the same connection";
        EXPECT_EQ(r->status, 200);
        EXPECT_EQ(r->corpo, "ok");
        EXPECT_EQ(r->leituras, 1) << "answer " << i << " came in pieces";
    }
    // An answer whose last piece waits for the client's delayed acknowledgement takes ~40 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, 400ms);
}

// Each of the 50 streams occupies its connection for the whole test, so a server with a small
// fixed set of workers would leave the extra request waiting.
TEST(Loopback, OpenEventStreamsLeaveRoomForOtherRequests) {
    auto compartilhado = std::make_shared<Compartilhado>();
    ServidorEmTeste s(segura(compartilhado));
    std::vector<std::unique_ptr<ClienteCru>> fluxos;
    for (int i = 0; i < 50; ++i) {
        fluxos.push_back(std::make_unique<ClienteCru>(s.servidor->porta()));
        ASSERT_TRUE(fluxos.back()->get("/eventos"));
    }
    // All streams must be held by their handlers before the other request is tried, or it might
    // slip in ahead of them.
    ASSERT_TRUE(ate([&] { return compartilhado->iniciados == 50; }));
    EXPECT_EQ(respostaDeOutro(s), "ok");
}

TEST(Loopback, AbandonedRequestsStopTheirHandlersAndFreeTheirConnections) {
    auto compartilhado = std::make_shared<Compartilhado>();
    ServidorEmTeste s(segura(compartilhado));
    for (int i = 0; i < 40; ++i) {
        ClienteCru c(s.servidor->porta());
        // The two paths leave the server at different points: "/lento" has sent no status, so the
        // connection waits for one, while "/eventos" is already streaming and waits for the next
        // chunk.
        ASSERT_TRUE(c.get(i % 2 ? "/lento" : "/eventos"));
        // The client must not go before its handler has started, or there would be nothing to
        // stop.
        ASSERT_TRUE(ate([&] { return compartilhado->iniciados == i + 1; }));
    }  // each client goes away without waiting for its answer
    // The 3 s deadline is well below the handlers' own limit of 10 s, and timed-out handlers are
    // not counted anyway.
    EXPECT_TRUE(ate([&] { return compartilhado->parados == 40; }, 3s))
        << compartilhado->parados << " of 40 handlers were told";
    EXPECT_EQ(respostaDeOutro(s), "ok");
}

// All requests share one connection, so a body not consumed to its exact end would spoil the
// request after it.
TEST(Loopback, PathsAndBodiesReachTheHandlerAsSent) {
    ServidorEmTeste s([](vh::http::Resposta& r, vh::http::Pedido& p) {
        r.escreve(p.metodo + " " + p.caminho + " " + std::to_string(vh::http::leCorpo(p).size()));
    });
    ClienteCru c(s.servidor->porta());
    // Includes an invalid escape, an encoded slash and an encoded dot, none of which may be
    // decoded or refused on the way.
    for (const char* caminho : {"/api/Jo%C3%A3o", "/api/%zz", "/a%20b.txt", "/a%2Fb", "/a%2e"}) {
        ASSERT_TRUE(c.get(caminho));
        auto r = c.le();
        ASSERT_TRUE(r) << caminho;
        EXPECT_EQ(r->corpo, "GET " + std::string(caminho) + " 0");
    }
    // A form above the 8 KiB some servers allow, then a body sent in chunks.
    const auto formulario = "campo=" + std::string(100'000, 'x');
    ASSERT_TRUE(
        c.envia("POST /api/bug-report HTTP/1.1\r\nHost: t\r\n"
                "Content-Type: application/x-www-form-urlencoded\r\n"
                "Content-Length: " +
                std::to_string(formulario.size()) + "\r\n\r\n" + formulario));
    auto r = c.le();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    // "campo=" is 6 bytes, and with 100,000 more that makes 100006.
    EXPECT_EQ(r->corpo, "POST /api/bug-report 100006");
    ASSERT_TRUE(
        c.envia("PUT /x HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: chunked\r\n\r\n"
                "5\r\nhello\r\n3;ext=1\r\n!!!\r\n0\r\n\r\n"));
    r = c.le();
    ASSERT_TRUE(r);
    // Chunks of 5 and 3 bytes make 8; the extension after the semicolon adds nothing.
    EXPECT_EQ(r->corpo, "PUT /x 8");
    // A client that waits to be asked before it sends its body.
    ASSERT_TRUE(
        c.envia("POST /y HTTP/1.1\r\nHost: t\r\nExpect: 100-continue\r\n"
                "Content-Length: 3\r\n\r\n"));
    // The interim 100 is read as an answer of its own; only then is the body sent and the real
    // answer read.
    r = c.le();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 100);
    ASSERT_TRUE(c.envia("abc"));
    r = c.le();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->corpo, "POST /y 3");
}

// "/antes" cuts right after writing, usually before the head is sent. "/depois" flushes and sleeps
// 20 ms, far beyond the server's 2 ms wait, so its head is normally out by then.
TEST(Loopback, CutAnswerNeverLooksWhole) {
    ServidorEmTeste s([](vh::http::Resposta& r, vh::http::Pedido& p) {
        if (p.caminho == "/__pronto") return;
        r.escreve("parte");
        if (p.caminho == "/depois") {
            r.descarrega();
            std::this_thread::sleep_for(20ms);
        }
        r.corta();
    });
    // Cut before and after the head went out: either way no end of body ever arrives.
    for (const char* caminho : {"/antes", "/depois"}) {
        ClienteCru c(s.servidor->porta());
        ASSERT_TRUE(c.get(caminho));
        // The raw client yields nothing for an answer whose body never ends properly.
        EXPECT_FALSE(c.le(2s)) << caminho;
        EXPECT_TRUE(c.fechadoDoOutroLado(2s)) << caminho;
    }
}

TEST(Loopback, MalformedRequestsGetAnErrorAndTheConnectionCloses) {
    ServidorEmTeste s([](vh::http::Resposta& r, vh::http::Pedido&) { r.escreve("ok"); });
    struct Caso {
        std::string pedido;
        int status;
    };
    // The version, a target without a slash, a field without a colon and a negative length each
    // give 400. The huge length fits the integer type but exceeds the 8 MiB body limit, and 70,000
    // bytes exceed the 64 KiB head limit.
    const Caso casos[] = {
        {"GET /x HTTP/2.0\r\n\r\n", 400},
        {"GET x HTTP/1.1\r\n\r\n", 400},
        {"GET /x HTTP/1.1\r\nsem dois pontos\r\n\r\n", 400},
        {"POST /x HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {"POST /x HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", 413},
        {"GET /x HTTP/1.1\r\nX: " + std::string(70'000, 'a') + "\r\n\r\n", 431},
    };
    for (const auto& caso : casos) {
        // A fresh connection for every case, since each refusal closes the one it came on.
        ClienteCru c(s.servidor->porta());
        ASSERT_TRUE(c.envia(caso.pedido));
        auto r = c.le();
        ASSERT_TRUE(r) << caso.pedido.substr(0, 40);
        EXPECT_EQ(r->status, caso.status) << caso.pedido.substr(0, 40);
        EXPECT_TRUE(c.fechadoDoOutroLado(2s)) << caso.pedido.substr(0, 40);
    }
}

}  // namespace
