/*
 * Runs the proxy against a real TLS server on loopback and checks what crosses between page and
 * server. Tests register their routes, start the server, and only then build a proxy, because its
 * origin and certificate come from the running server. Requests go in through ServeHTTP, and a
 * recording response shows the status, headers, pieces and cuts that the page would see. Failures
 * give the page a fixed 502 text while the cause goes to stderr, so several tests capture both.
 * Routes run on the server's threads, which is why their counters are atomic or locked.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <set>
#include <thread>

#include "proxy/proxy.hpp"
#include "proxy/sessao_memoria.hpp"
#include "vh/resposta_gravada.hpp"
#include "vh/servidor_de_teste.hpp"

namespace vh::proxy {
namespace {

using namespace std::chrono_literals;
using http::RespostaGravada;
using net::ServidorDeTeste;

const std::string kToken(64, 'a');
// The same text for each failed connection, whatever the cause, including the final line break the
// proxy writes.
constexpr const char* kSemConexao = "{\"erro\":\"Sem conexão com o servidor.\"}\n";

// With no corpo the request has no body at all, which is not the same as passing an empty string.
http::Pedido pedido(std::string metodo, std::string caminho, std::string consulta = {},
                    std::optional<std::string> corpo = std::nullopt) {
    http::Pedido r;
    r.metodo = std::move(metodo);
    r.caminho = std::move(caminho);
    r.consulta = std::move(consulta);
    if (corpo) r.corpo = http::corpoDeTexto(std::move(*corpo));
    return r;
}

// A game server on loopback over TLS 1.3, and a proxy that trusts its certificate.
class ProxyTest : public ::testing::Test {
  protected:
    Proxy novoProxy(std::vector<Pin> pins = {}) {
        // The added slash has to vanish when the origin is parsed; the header test compares the
        // sent Origin with the bare one. The session is read from the fixture at this moment, so a
        // test that wants another store must replace it before calling.
        auto p = Novo({.Servidor = servidor.origem() + "/",
                       .Pins = std::move(pins),
                       .Versao = "0.1.21",
                       .Sessao = sessao,
                       .RootCAs = servidor.certificado().string()});
        EXPECT_TRUE(p.has_value()) << p.error().texto();
        return std::move(*p);
    }

    // Taking the proxy as const lets several threads call the same one, as the concurrency test
    // does.
    RespostaGravada chama(const Proxy& p, http::Pedido r) {
        RespostaGravada w;
        p.ServeHTTP(w, r);
        return w;
    }

    ServidorDeTeste servidor;
    std::shared_ptr<SessaoMemoria> sessao = std::make_shared<SessaoMemoria>(kToken);
};

TEST_F(ProxyTest, OnlyAllowedHeadersCrossEachWay) {
    // Copied out of the request inside the route, because the request does not outlive the
    // exchange.
    httplib::Headers vistos;
    std::string alvo;
    servidor.rotas().Post("/api/game", [&](const httplib::Request& req, httplib::Response& res) {
        vistos = req.headers;
        alvo = req.target;
        // An unusual status shows that the proxy passes the server's code on and does not map it
        // to one of its own.
        res.status = 418;
        res.set_header("Cache-Control", "no-cache");
        res.set_header("Retry-After", "7");
        res.set_header("Set-Cookie", "outro=1");
        res.set_header("Location", "https://longe.example/");
        res.set_header("X-Segredo", "s");
        res.set_content("{\"ok\":true}", "application/json");
    });
    servidor.inicia();
    auto p = novoProxy();

    // The query holds an escape that must arrive byte for byte, neither decoded nor encoded again.
    auto r = pedido("POST", "/api/game", "a=1&b=%20", "{}");
    r.cabecalhos.adiciona("Content-Type", "application/json");
    r.cabecalhos.adiciona("Accept", "");  // an empty first value is not copied
    r.cabecalhos.adiciona("Accept", "text/html");
    r.cabecalhos.adiciona("Cookie", "pagina=1");
    r.cabecalhos.adiciona("Authorization", "Bearer x");
    // Page values the server must not see: the Origin is replaced by the server's own, and
    // Referer, Authorization and X-Outro are dropped.
    r.cabecalhos.adiciona("Origin", "https://mal.example");
    r.cabecalhos.adiciona("Referer", "app://localhost/");
    r.cabecalhos.adiciona("X-Outro", "1");
    auto w = chama(p, std::move(r));

    EXPECT_EQ(alvo, "/api/game?a=1&b=%20");
    // A set hides repeats, so the number of Cookie headers is checked separately below.
    std::set<std::string> nomes;
    for (const auto& [nome, valor] : vistos)
        nomes.insert(nome);
    // Host and the chunked framing come from the HTTP layer, the upper-case names from the test
    // server itself; everything else is ours.
    EXPECT_EQ(nomes,
              (std::set<std::string>{"Content-Type", "Cookie", "Host", "LOCAL_ADDR", "LOCAL_PORT",
                                     "Origin", "REMOTE_ADDR", "REMOTE_PORT", "Transfer-Encoding",
                                     "User-Agent", "X-Client-Version"}));
    EXPECT_EQ(vistos.find("Cookie")->second, "pw_session=" + kToken);
    EXPECT_EQ(vistos.count("Cookie"), 1u);
    EXPECT_EQ(vistos.find("Origin")->second, servidor.origem());
    EXPECT_EQ(vistos.find("X-Client-Version")->second, "0.1.21");
    EXPECT_EQ(vistos.find("User-Agent")->second, "Vellumhold-Desktop/0.1.21");
    EXPECT_EQ(vistos.find("Content-Type")->second, "application/json");

    EXPECT_EQ(w.status, 418);
    EXPECT_EQ(w.corpo, "{\"ok\":true}");
    // Names, values and order are compared together, which also proves that Set-Cookie, Location
    // and X-Segredo were left out.
    std::vector<http::Cabecalhos::Campo> esperados{
        {"Content-Type", "application/json"}, {"Cache-Control", "no-cache"}, {"Retry-After", "7"}};
    EXPECT_EQ(w.enviados.campos(), esperados);

    // Without a token no cookie at all; the page's Accept goes through when it has a value.
    sessao = std::make_shared<SessaoMemoria>();
    auto semToken = novoProxy();
    auto r2 = pedido("POST", "/api/game", "", "{}");
    r2.cabecalhos.adiciona("Accept", "application/json");
    // The page offers a session cookie itself, and it must not be forwarded in place of the
    // missing token.
    r2.cabecalhos.adiciona("Cookie", "pw_session=" + kToken);
    chama(semToken, std::move(r2));
    EXPECT_EQ(vistos.count("Cookie"), 0u);
    EXPECT_EQ(vistos.count("Content-Type"), 0u);  // none invented for a body without one
    EXPECT_EQ(vistos.find("Accept")->second, "application/json");
}

TEST_F(ProxyTest, RedirectReachesThePageWithoutLocation) {
    std::atomic<int> seguidos = 0;
    servidor.rotas().Get("/api/status", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("/api/outro", 302);
    });
    // The target exists only to count visits: if the proxy followed the redirect, seguidos would
    // be 1 and the page would not get the 302.
    servidor.rotas().Get("/api/outro",
                         [&](const httplib::Request&, httplib::Response&) { ++seguidos; });
    servidor.inicia();
    auto w = chama(novoProxy(), pedido("GET", "/api/status"));
    EXPECT_EQ(w.status, 302);
    EXPECT_FALSE(w.enviados.tem("Location"));
    EXPECT_EQ(seguidos, 0);
}

TEST_F(ProxyTest, OwnAnswersAreEscapedJson) {
    RespostaGravada w;
    erro(w, 400, "<b>&</b> é");
    EXPECT_EQ(w.status, 400);
    EXPECT_EQ(w.corpo, "{\"erro\":\"\\u003cb\\u003e\\u0026\\u003c/b\\u003e é\"}\n");
    EXPECT_EQ(w.enviados.primeiro("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(w.enviados.primeiro("Cache-Control"), "no-store");

    servidor.inicia();
    auto p = novoProxy();
    // The prefix is "/api/" with its slash: "/api" lacks it and "/apix/game" only shares the first
    // letters. The JSON body shows that the 404 is the proxy's own answer.
    for (const char* fora : {"/api", "/index.html", "/apix/game"}) {
        auto w404 = chama(p, pedido("GET", fora));
        EXPECT_EQ(w404.status, 404) << fora;
        EXPECT_EQ(w404.corpo, "{\"erro\":\"Não encontrado.\"}\n");
    }
    // A method with a space would break the request line, so it is turned down with a 400 instead
    // of being sent on.
    auto w400 = chama(p, pedido("GE T", "/api/game"));
    EXPECT_EQ(w400.status, 400);
    EXPECT_EQ(w400.corpo, "{\"erro\":\"Pedido inválido.\"}\n");
}

TEST_F(ProxyTest, BodyLimitDependsOnTheExactPath) {
    std::atomic<std::size_t> recebido = 0;
    std::atomic<int> atendidos = 0;
    const auto guarda = [&](const httplib::Request& req, httplib::Response& res) {
        recebido = req.body.size();
        ++atendidos;
        res.set_content("ok", "text/plain");
    };
    servidor.rotas().Post("/api/game", guarda);
    servidor.rotas().Post("/api/bug-report", guarda);
    // This route is registered so that the refusal of the path with a trailing slash comes from
    // the body limit and not from a missing route.
    servidor.rotas().Post("/api/bug-report/", guarda);
    servidor.inicia();
    auto p = novoProxy();

    // Each limit is tried at its last allowed size and one byte above: 65,536 in general and
    // 1,300,000 for the bug report. The query plays no part in the choice, a trailing slash falls
    // back to the small limit, and escapes are decoded first, so 70,000 bytes pass under "%2D".
    const struct {
        const char* caminho;
        const char* consulta;
        std::size_t tamanho;
        bool passa;
    } casos[] = {
        {"/api/game", "", 65'536, true},
        {"/api/game", "", 65'537, false},
        {"/api/bug-report", "de=jogo", 1'300'000, true},
        {"/api/bug-report", "", 1'300'001, false},
        {"/api/bug-report/", "", 65'537, false},
        {"/api/bug%2Dreport", "", 70'000, true},  // the same path, escaped
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.caminho) + " " + std::to_string(c.tamanho));
        // The counter runs on through all cases, so a refused one is compared with the value just
        // before it.
        const int antes = atendidos;
        ::testing::internal::CaptureStderr();
        auto w = chama(p, pedido("POST", c.caminho, c.consulta, std::string(c.tamanho, 'x')));
        const auto log = ::testing::internal::GetCapturedStderr();
        if (c.passa) {
            EXPECT_EQ(w.status, 200);
            EXPECT_EQ(recebido, c.tamanho);
            EXPECT_EQ(log, "");
        } else {
            // An oversized body looks to the page like a lost connection; only the log names the
            // limit.
            EXPECT_EQ(w.status, 502);
            EXPECT_EQ(w.corpo, kSemConexao);
            EXPECT_EQ(atendidos, antes);  // the server never took the body
            EXPECT_NE(log.find(" proxy " + std::string(c.caminho) + ": "), std::string::npos)
                << log;
            EXPECT_NE(log.find("limite"), std::string::npos) << log;
        }
    }
}

TEST_F(ProxyTest, PinsAcceptOnlyTheServersKey) {
    servidor.rotas().Get("/api/status", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"online\":true}", "application/json");
    });
    servidor.inicia();
    const std::string outro = "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=";

    // The matching pin comes second, so one match anywhere in the list is enough.
    auto certos = ParsePins(outro + "," + servidor.pin());
    ASSERT_TRUE(certos.has_value());
    EXPECT_EQ(chama(novoProxy(*certos), pedido("GET", "/api/status")).status, 200);

    // The certificate is still trusted through RootCAs, so the pin alone causes the refusal. The
    // second round would catch a refused connection being kept and reused without a new check.
    auto errados = novoProxy(*ParsePins(outro));
    for (int i = 0; i < 2; ++i) {
        ::testing::internal::CaptureStderr();
        auto w = chama(errados, pedido("GET", "/api/status"));
        const auto log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(w.status, 502);
        EXPECT_EQ(w.corpo, kSemConexao);
        EXPECT_NE(log.find(" proxy /api/status: "), std::string::npos) << log;
        EXPECT_NE(log.find("certificado do servidor nao confere com o pin"), std::string::npos)
            << log;
    }
}

TEST_F(ProxyTest, AnswerCutUpstreamIsLoggedAndCutForThePage) {
    // Promises 1000 bytes and dies after 9.
    const auto promete = [](const httplib::Request&, httplib::Response& res) {
        // Returning false drops the connection, so the client sees 9 bytes of the promised 1000.
        res.set_content_provider(1000, "application/json",
                                 [](size_t, size_t, httplib::DataSink& sink) {
                                     sink.write("{\"parte\":", 9);
                                     return false;
                                 });
    };
    servidor.rotas().Get("/api/cortada", promete);
    servidor.rotas().Get("/api/inteira", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(100'000, ' '), "application/json");
    });
    servidor.inicia();
    auto p = novoProxy();

    ::testing::internal::CaptureStderr();
    auto w = chama(p, pedido("GET", "/api/cortada"));
    auto log = ::testing::internal::GetCapturedStderr();
    // The status had gone out before the body broke off, so it cannot turn into a 502. The cut is
    // the only sign the page gets that the answer is incomplete.
    EXPECT_EQ(w.status, 200);
    EXPECT_EQ(w.corpo, "{\"parte\":");
    EXPECT_TRUE(w.cortada);
    EXPECT_NE(log.find(" proxy /api/cortada: resposta cortada: GET "), std::string::npos) << log;

    // A page that leaves mid-answer is no failure of the server's: nothing to log or cut.
    RespostaGravada saiu;
    // Makes the page's writes fail from the start, with 100,000 bytes still to come from the
    // server.
    saiu.aberta = false;
    auto r = pedido("GET", "/api/inteira");
    ::testing::internal::CaptureStderr();
    p.ServeHTTP(saiu, r);
    log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(saiu.status, 200);
    EXPECT_FALSE(saiu.cortada);
    EXPECT_EQ(log, "");
}

// Records what reaches the page and lets the test wait for it from another thread.
class RespostaObservada final : public http::Resposta {
  public:
    http::Cabecalhos& cabecalhos() override { return cabecalhos_; }
    // The first status wins, and a write without one implies 200, so later calls cannot hide what
    // was sent first.
    void escreveStatus(int s) override {
        std::lock_guard t(mu_);
        if (!status) status = s;
    }
    // The piece is recorded even when the page is closed, and only then is the failure reported. A
    // closed page therefore shows exactly the one write the proxy attempted.
    bool escreve(std::string_view dados) override {
        std::lock_guard t(mu_);
        if (!status) status = 200;
        pedacos.emplace_back(dados);
        mudou_.notify_all();
        return aberta;
    }
    void descarrega() override {
        std::lock_guard t(mu_);
        ++descargas;
    }
    void corta() override {
        std::lock_guard t(mu_);
        cortada = true;
    }
    // The condition is tested before sleeping, so pieces that came earlier count. After five
    // seconds it returns false, and a stuck proxy fails the test instead of hanging it.
    bool esperaPedacos(std::size_t n) {
        std::unique_lock t(mu_);
        return mudou_.wait_for(t, 5s, [&] { return pedacos.size() >= n; });
    }

    // Guards the fields below while a request is running. Tests read them directly only after
    // ServeHTTP has returned or its thread has been joined.
    std::mutex mu_;
    int status = 0;
    std::vector<std::string> pedacos;
    int descargas = 0;
    bool aberta = true;
    bool cortada = false;

  private:
    std::condition_variable mudou_;
    http::Cabecalhos cabecalhos_;
};

TEST_F(ProxyTest, EventStreamReachesThePageChunkByChunk) {
    RespostaObservada w;
    std::atomic<bool> primeiroChegouAntes = false;
    // Larger than one read of 4096 bytes, so it has to arrive in at least three pieces (10,000 /
    // 4096 is about 2.4).
    const std::string grande(10'000, 'g');
    servidor.rotas().Get(
        "/api/arena/eventos", [&](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/event-stream; charset=utf-8",
                                             [&](size_t, httplib::DataSink& sink) {
                                                 // The route sends one event and then waits for the
                                                 // page to have it. A proxy that gathered the whole
                                                 // answer first would let the wait run out, and
                                                 // primeiroChegouAntes would stay false.
                                                 sink.write("data: 1\n\n", 9);
                                                 // The stream stays open until the page has the
                                                 // event.
                                                 primeiroChegouAntes = w.esperaPedacos(1);
                                                 sink.write(grande.data(), grande.size());
                                                 sink.done();
                                                 return true;
                                             });
        });
    servidor.inicia();
    auto p = novoProxy();
    auto r = pedido("GET", "/api/arena/eventos");
    p.ServeHTTP(w, r);

    EXPECT_TRUE(primeiroChegouAntes);
    EXPECT_EQ(w.status, 200);
    ASSERT_FALSE(w.pedacos.empty());
    EXPECT_EQ(w.pedacos[0], "data: 1\n\n");
    std::string resto;
    // Starts at 1 because piece 0 is the event already checked. Only the size limit and the joined
    // text matter, since the network decides where the pieces split.
    for (std::size_t i = 1; i < w.pedacos.size(); ++i) {
        EXPECT_LE(w.pedacos[i].size(), 4096u);
        resto += w.pedacos[i];
    }
    EXPECT_EQ(resto, grande);
    // One flush for the status, so the page's stream opens at once, then one per piece.
    EXPECT_EQ(w.descargas, int(w.pedacos.size()) + 1);
}

TEST_F(ProxyTest, APageThatGoesAwayEndsTheUpstreamRequest) {
    // Counts the streams that ended on the server's side, one for each of the two ways the page
    // leaves.
    std::atomic<int> terminados = 0;
    servidor.rotas().Get("/api/arena/eventos", [&](const httplib::Request&,
                                                   httplib::Response& res) {
        res.set_chunked_content_provider("text/event-stream", [&](size_t, httplib::DataSink& sink) {
            // Sends a heartbeat until the connection is gone.
            if (!sink.write(": vivo\n\n", 8) || servidor.aguarda(50ms)) {
                ++terminados;
                return false;
            }
            return true;
        });
    });
    servidor.inicia();
    auto p = novoProxy();

    // The page stops reading: the next write fails.
    {
        RespostaObservada w;
        w.aberta = false;
        auto r = pedido("GET", "/api/arena/eventos");
        p.ServeHTTP(w, r);
        // One recorded piece means the proxy stopped at the first failed write and did not try
        // another.
        EXPECT_EQ(w.pedacos.size(), 1u);
    }
    // The page cancels the request while the stream is quiet.
    {
        RespostaObservada w;
        std::stop_source parada;
        auto r = pedido("GET", "/api/arena/eventos");
        r.parada = parada.get_token();
        // ServeHTTP blocks the test's own thread, so the cancel has to come from a second one. It
        // is declared after w and parada, so it is joined before they are destroyed.
        std::jthread cancela([&] {
            w.esperaPedacos(2);
            parada.request_stop();
        });
        const auto comeco = std::chrono::steady_clock::now();
        p.ServeHTTP(w, r);
        // The stream would go on without end, so returning at all is due to the cancel. If the two
        // pieces never came, the helper would cancel only after its five-second wait, and this
        // bound would fail.
        EXPECT_LT(std::chrono::steady_clock::now() - comeco, 3s);
        EXPECT_GE(w.pedacos.size(), 2u);
    }
    // The server learns of a closed connection only when it writes again, so the count may lag
    // behind. The loop allows 100 x 20 ms, about two seconds.
    for (int i = 0; i < 100 && terminados < 2; ++i)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(terminados, 2);
}

TEST_F(ProxyTest, ConcurrentRequestsShareAFewConnections) {
    std::mutex mu;
    // The remote port is the proxy's end of a connection, so the number of different ports is the
    // number of connections used for commands. The event stream does not add its own.
    std::set<int> portas;
    std::promise<void> liberaStream;
    auto streamLiberado = liberaStream.get_future().share();
    servidor.rotas().Post("/api/game", [&](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard t(mu);
            portas.insert(req.remote_port);
        }
        res.set_content(req.body, "application/json");
    });
    servidor.rotas().Get("/api/arena/eventos", [&](const httplib::Request&,
                                                   httplib::Response& res) {
        res.set_chunked_content_provider("text/event-stream", [&](size_t, httplib::DataSink& sink) {
            sink.write("data: a\n\n", 9);
            // The limit matters when the test stops early: set_value is then never reached, and
            // the stream's thread could not be joined until this wait ended.
            streamLiberado.wait_for(10s);
            sink.done();
            return true;
        });
    });
    servidor.inicia();
    auto p = novoProxy();

    // A long event stream runs beside the commands without holding them up.
    RespostaObservada evento;
    std::jthread stream([&] {
        auto r = pedido("GET", "/api/arena/eventos");
        p.ServeHTTP(evento, r);
    });
    // Commands start only once the stream is known to be open, otherwise the two might not
    // overlap.
    ASSERT_TRUE(evento.esperaPedacos(1));

    constexpr int kFios = 4, kPorFio = 10;
    std::atomic<int> certos = 0;
    {
        // The inner block joins the threads at its closing brace, so certos and portas are final
        // when they are checked.
        std::vector<std::jthread> fios;
        for (int f = 0; f < kFios; ++f) {
            // f is copied because the loop changes it while the thread runs; the rest is shared by
            // reference.
            fios.emplace_back([&, f] {
                for (int i = 0; i < kPorFio; ++i) {
                    // Every body is different, from 0 to 309 (thread 3, round 9). An answer handed
                    // to the wrong thread would not match, and the total would stay below 4 x 10 =
                    // 40.
                    const auto corpo = "{\"n\":" + std::to_string(f * 100 + i) + "}";
                    auto w = chama(p, pedido("POST", "/api/game", "", corpo));
                    if (w.status == 200 && w.corpo == corpo) ++certos;
                }
            });
        }
    }
    EXPECT_EQ(certos, kFios * kPorFio);
    // With four threads, at most four commands run at once, so no more than four connections
    // should be needed for all 40.
    EXPECT_LE(portas.size(), std::size_t(kFios));
    // Five commands in a row must not add a port, which holds only if a finished request leaves
    // its connection open for the next.
    const auto depois = portas.size();
    for (int i = 0; i < 5; ++i)
        chama(p, pedido("POST", "/api/game", "", "{}"));
    EXPECT_EQ(portas.size(), depois);  // sequential commands reuse an idle connection

    // Releases the route, which ends the stream. The join must come before pedacos is read without
    // the lock, and the end of the stream adds no piece of its own.
    liberaStream.set_value();
    stream.join();
    EXPECT_EQ(evento.pedacos.size(), 1u);
}

}  // namespace
}  // namespace vh::proxy
