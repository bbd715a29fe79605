#include "vh/loopback.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "vh/le_corpo.hpp"

namespace {

TEST(Loopback, RefusesAddressesOffTheMachine) {
    for (const char* endereco :
         {"0.0.0.0:0", "10.0.0.1:0", "example.com:80", "127.0.0.1", "127.0.0.1:99999", "[::]:0"}) {
        auto s = vh::loopback::Servidor::escuta(endereco, [](auto&, auto&) {});
        EXPECT_FALSE(s.has_value()) << endereco;
    }
}

// A running server whose handler is given by the test.
struct ServidorEmTeste {
    explicit ServidorEmTeste(vh::http::Manipulador m) {
        auto s = vh::loopback::Servidor::escuta("127.0.0.1:0", std::move(m));
        EXPECT_TRUE(s.has_value());
        servidor = std::move(*s);
        linha = std::thread([this] { servidor->executa(); });
        cliente = std::make_unique<httplib::Client>("127.0.0.1", servidor->porta());
        cliente->set_url_encode(false);  // send paths exactly as the tests write them
        while (!cliente->Get("/__pronto"))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~ServidorEmTeste() {
        servidor->para();
        linha.join();
    }
    std::unique_ptr<vh::loopback::Servidor> servidor;
    std::thread linha;
    std::unique_ptr<httplib::Client> cliente;
};

TEST(Loopback, PassesTheRequestAsSentAndTheAnswerAsWritten) {
    ServidorEmTeste s([](vh::http::Resposta& r, vh::http::Pedido& p) {
        if (p.caminho == "/__pronto") return;
        const auto corpo = vh::http::leCorpo(p);
        r.cabecalhos().define("Content-Type", "text/plain");
        r.cabecalhos().define("X-Visto", p.metodo + " " + p.caminho + " " + p.consulta + " " +
                                             std::string(p.cabecalhos.primeiro("X-Teste")));
        r.escreveStatus(201);
        r.escreve(corpo);
    });
    auto res = s.cliente->Post("/api/a%20b?x=1&y", httplib::Headers{{"X-Teste", "sim"}}, "corpo!",
                               "text/plain");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 201);
    EXPECT_EQ(res->body, "corpo!");
    EXPECT_EQ(res->get_header_value("X-Visto"), "POST /api/a%20b x=1&y sim");
    EXPECT_EQ(res->get_header_value("Content-Type"), "text/plain");
}

TEST(Loopback, StreamsEachChunkBeforeTheAnswerEnds) {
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
    auto res = s.cliente->Get("/eventos", [&](const char* dados, size_t n) {
        recebido.append(dados, n);
        if (!avisou && recebido.find("data: 1") != std::string::npos) {
            avisou = true;
            leuPrimeiro.set_value();
        }
        return true;
    });
    ASSERT_TRUE(res);
    EXPECT_EQ(recebido, "data: 1\n\ndata: 2\n\n");
}

}  // namespace
