/*
 * Exercises the client against live local servers, covering TLS, streaming, time limits,
 * cancelling and the proxy. Routes are registered before inicia, since the server's thread reads
 * them from then on. clienteDe makes a client that trusts one server's certificate, corpoEmPedacos
 * feeds a request body and Coleta gathers the answer. The time checks leave a wide margin above
 * the limit under test, so a slow machine does not fail them easily.
 */
#include "vh/net/cliente.hpp"

#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <stdlib.h>

#include <atomic>

#include "vh/servidor_de_teste.hpp"

namespace vh::net {
namespace {

using namespace std::chrono_literals;
using Relogio = std::chrono::steady_clock;

// Accepts the whole answer. Status and headers are replaced by each exchange but the body is
// appended, so one Coleta used several times joins the bodies.
struct Coleta final : Recebedor {
    bool inicio(int s, const http::Cabecalhos& c) override {
        status = s;
        cabecalhos = c;
        return true;
    }
    bool dados(std::string_view pedaco) override {
        corpo.append(pedaco);
        return true;
    }
    int status = 0;
    http::Cabecalhos cabecalhos;
    std::string corpo;
};

// Replaces any roots given in `a`. The certificate file exists once the server is constructed, so
// this does not depend on inicia.
Cliente clienteDe(const ServidorDeTeste& s, Ajustes a = {}) {
    a.raizes = s.certificado().string();
    auto c = Cliente::Novo(std::move(a));
    EXPECT_TRUE(c.has_value()) << c.error().texto();
    return std::move(*c);
}

// Copies of the reader share the remaining pieces and go on from the same place. With `abc` and
// `defgh` and a large buffer, the calls return 3, 5 and 0. An empty string among the pieces would
// read as the end of the body.
LeCorpo corpoEmPedacos(std::vector<std::string> pedacos) {
    auto resto = std::make_shared<std::vector<std::string>>(std::move(pedacos));
    return [resto](std::span<char> destino) -> Resultado<std::size_t> {
        if (resto->empty()) return 0;
        auto& p = resto->front();
        const auto n = std::min(p.size(), destino.size());
        std::copy_n(p.begin(), n, destino.begin());
        // A piece larger than the buffer keeps its tail for the next call.
        p.erase(0, n);
        if (p.empty()) resto->erase(resto->begin());
        return n;
    };
}

TEST(Cliente, StreamsBodyUpAndSkipsInterimAnswers) {
    ServidorDeTeste s;
    std::string recebido, codificacao, expect;
    s.rotas().Post("/eco", [&](const httplib::Request& req, httplib::Response& res) {
        recebido = req.body;
        codificacao = req.get_header_value("Transfer-Encoding");
        expect = req.get_header_value("Expect");
        res.status = 201;
        res.set_header("X-Final", "sim");
        res.set_content("ok", "text/plain");
    });
    s.inicia();
    auto cliente = clienteDe(s);

    // Asking for 100-continue makes the server send an interim answer before the final one.
    Pedido p{.metodo = "POST",
             .url = s.origem() + "/eco",
             .cabecalhos = {{"Expect", "100-continue"}},
             .corpo = corpoEmPedacos({"abc", "defgh"})};
    Coleta c;
    auto r = cliente.envia(p, c);
    ASSERT_TRUE(r.has_value()) << r.error().texto();
    // Seeing 201 and not 100 shows that the interim answer did not reach the receiver.
    EXPECT_EQ(c.status, 201);
    EXPECT_EQ(c.cabecalhos.primeiro("X-Final"), "sim");
    EXPECT_EQ(c.corpo, "ok");
    EXPECT_EQ(recebido, "abcdefgh");
    // The client does not know the body's size beforehand, so over HTTP/1.1 it has to send chunks.
    EXPECT_EQ(codificacao, "chunked");
    EXPECT_EQ(expect, "100-continue");
}

TEST(Cliente, TrustsOnlyTheGivenRootsAndTls13) {
    ServidorDeTeste s;
    s.rotas().Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ok", "text/plain");
    });
    s.inicia();
    Coleta c;
    auto sistema = Cliente::Novo({});
    ASSERT_TRUE(sistema.has_value());
    // The system's roots cannot include a certificate made a moment ago.
    EXPECT_FALSE(sistema->envia({.url = s.origem() + "/"}, c).has_value());
    EXPECT_TRUE(clienteDe(s).envia({.url = s.origem() + "/"}, c).has_value());

    ServidorDeTeste antigo;
    // Minimum and maximum both at 1.2 leave no version in common with a client that starts at 1.3.
    SSL_CTX_set_min_proto_version(antigo.contextoTls(), TLS1_2_VERSION);
    SSL_CTX_set_max_proto_version(antigo.contextoTls(), TLS1_2_VERSION);
    antigo.inicia();
    auto r = clienteDe(antigo).envia({.url = antigo.origem() + "/"}, c);
    ASSERT_FALSE(r.has_value());
    // The description of the TLS failure comes from the libraries, so the test looks only for the
    // target that troca puts in front.
    EXPECT_NE(r.error().texto().find(antigo.origem()), std::string::npos) << r.error().texto();

    // Novo itself refuses the path, before there is any exchange.
    EXPECT_FALSE(Cliente::Novo({.raizes = "/nao/existe.pem"}).has_value());
}

TEST(Cliente, HeaderWaitIsLimitedButAStreamIsNot) {
    ServidorDeTeste s;
    s.rotas().Get("/mudo", [&](const httplib::Request&, httplib::Response& res) {
        // Holds back the whole answer, headers included. The 10 s are an upper bound: stopping the
        // server wakes the handler sooner.
        s.aguarda(10s);
        res.set_content("tarde", "text/plain");
    });
    s.rotas().Get("/lento", [&](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
            sink.write("a", 1);
            // Three times the 200 ms limit, so the exchange would fail if the limit also applied
            // to the body.
            s.aguarda(600ms);  // idle past the header limit, after the headers went out
            sink.write("b", 1);
            sink.done();
            return true;
        });
    });
    s.inicia();
    auto cliente = clienteDe(s, {.cabecalhos = 200ms});

    Coleta c;
    const auto comeco = Relogio::now();
    auto r = cliente.envia({.url = s.origem() + "/mudo"}, c);
    ASSERT_FALSE(r.has_value());
    EXPECT_TRUE(r.error().is(ErrSemCabecalhos)) << r.error().texto();
    // Well under the 10 s the handler may hang, so the limit ended the exchange and not the late
    // answer.
    EXPECT_LT(Relogio::now() - comeco, 2s);

    Coleta lento;
    auto ok = cliente.envia({.url = s.origem() + "/lento"}, lento);
    ASSERT_TRUE(ok.has_value()) << ok.error().texto();
    EXPECT_EQ(lento.corpo, "ab");
}

TEST(Cliente, StopTokenAndDeadlineEndTheExchangeAtOnce) {
    ServidorDeTeste s;
    std::atomic<bool> clienteSumiu = false;
    s.rotas().Get("/eventos", [&](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/event-stream", [&](size_t, httplib::DataSink& sink) {
            // Sends an event about every 100 ms. A failed write is how the handler learns that the
            // client has hung up.
            const bool ok = sink.write("data: 1\n\n", 9);
            if (!ok || s.aguarda(100ms)) {
                // Stays false when the server's stop ended the stream, so it becomes true only for
                // a client that left.
                clienteSumiu = !ok;
                return false;
            }
            return true;
        });
    });
    s.inicia();
    auto cliente = clienteDe(s);

    std::stop_source fonte;
    // The stop has to come from another thread, because envia blocks this one until the exchange
    // ends.
    std::jthread cancela([&] {
        std::this_thread::sleep_for(300ms);
        fonte.request_stop();
    });
    Coleta c;
    auto comeco = Relogio::now();
    auto r = cliente.envia({.url = s.origem() + "/eventos", .parada = fonte.get_token()}, c);
    ASSERT_FALSE(r.has_value());
    EXPECT_TRUE(r.error().is(ErrCancelado)) << r.error().texto();
    EXPECT_LT(Relogio::now() - comeco, 900ms);  // not left to libcurl's once-a-second checks
    EXPECT_EQ(c.status, 200);
    EXPECT_NE(c.corpo.find("data: 1"), std::string::npos);

    comeco = Relogio::now();
    // The same 300 ms as a deadline: no thread wakes the wait this time, so conduz has to shorten
    // it by itself.
    r = cliente.envia({.url = s.origem() + "/eventos", .prazo = comeco + 300ms}, c);
    ASSERT_FALSE(r.has_value());
    EXPECT_TRUE(r.error().is(ErrCancelado));
    EXPECT_LT(Relogio::now() - comeco, 900ms);

    // The abandoned connection was closed, not returned for reuse.
    for (int i = 0; i < 50 && !clienteSumiu; ++i)
        std::this_thread::sleep_for(20ms);
    // The loop above allows 50 waits of 20 ms, one second in all, because the handler notices the
    // closed connection only when it next writes.
    EXPECT_TRUE(clienteSumiu);
}

TEST(Cliente, ExtraLeafCheckRunsOnNewConnectionsAndCarriesItsText) {
    ServidorDeTeste s;
    s.rotas().Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ok", "text/plain");
    });
    s.inicia();
    std::atomic<int> chamadas = 0;
    std::atomic<bool> aceita = true;
    auto cliente = clienteDe(s, {.confereFolha = [&](X509* folha) -> Resultado<void> {
                                 ++chamadas;
                                 if (!folha || !aceita) return std::unexpected(Erro("recusado"));
                                 return {};
                             }});
    Coleta c;
    ASSERT_TRUE(cliente.envia({.url = s.origem() + "/"}, c).has_value());
    ASSERT_TRUE(cliente.envia({.url = s.origem() + "/"}, c).has_value());
    EXPECT_EQ(chamadas, 1);  // the second exchange reused the checked connection

    aceita = false;
    // A new client has no idle slots, so this exchange must open a connection and run the check.
    auto outro = clienteDe(s, {.confereFolha = [&](X509*) -> Resultado<void> {
                               return std::unexpected(Erro("chave errada"));
                           }});
    auto r = outro.envia({.url = s.origem() + "/"}, c);
    ASSERT_FALSE(r.has_value());
    // The whole text is compared: the target, then the check's own message in place of libcurl's
    // certificate error.
    EXPECT_EQ(r.error().texto(), "GET " + s.origem() + "/: chave errada");
}

TEST(Cliente, UsesTheProxyFromTheEnvironment) {
    // A plain HTTP server playing the proxy: it receives the absolute target.
    ServidorDeTeste proxy(ServidorDeTeste::Protocolo::http);
    std::string alvo;
    proxy.rotas().Get(".*", [&](const httplib::Request& req, httplib::Response& res) {
        alvo = req.target;
        res.set_content("via proxy", "text/plain");
    });
    proxy.inicia();
    ::setenv("http_proxy", proxy.origem().c_str(), 1);
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
    // The system's roots will do, as no TLS takes part. libcurl reads the proxy variable during
    // the transfer, so it stays set until envia returns.
    auto cliente = Cliente::Novo({});
    Coleta c;
    // The proxy receives the host name as part of the URL and the client does not look it up, so
    // no such host needs to exist.
    auto r = cliente->envia({.url = "http://jogo.vellumhold.example/api/status"}, c);
    ::unsetenv("http_proxy");
    ASSERT_TRUE(r.has_value()) << r.error().texto();
    EXPECT_EQ(alvo, "http://jogo.vellumhold.example/api/status");
    EXPECT_EQ(c.corpo, "via proxy");
}

}  // namespace
}  // namespace vh::net
