/*
 * Follows the session token from the server's Set-Cookie headers into the store and back out in
 * the next request. entra() sets the cookies for the next answer and posts a login through the
 * proxy; the route notes the Cookie it got and sends those cookies back. The proxy turns them into
 * Guarda or Apaga calls on the store, which the test shares with it and inspects afterwards. The
 * last test makes the store fail and expects the page to get its answer all the same.
 */
#include <gtest/gtest.h>

#include "proxy/proxy.hpp"
#include "proxy/sessao_memoria.hpp"
#include "vh/resposta_gravada.hpp"
#include "vh/servidor_de_teste.hpp"

namespace vh::proxy {
namespace {

using http::RespostaGravada;
using net::ServidorDeTeste;

const std::string kAntigo(64, 'a');
// Differs from kAntigo and mixes letters with digits, so a test can tell which of the two tokens
// was sent or stored.
const std::string kNovo = std::string(32, 'f') + std::string(32, '0');

// The proxy in front of a server whose next answer carries the given "Set-Cookie" headers.
class CookieTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The route reads cookies when a request arrives, so entra() can change the answer without
        // registering it again. cookieRecebido is written before the answer goes out and read
        // after entra() returns.
        servidor.rotas().Post("/api/login",
                              [&](const httplib::Request& req, httplib::Response& res) {
                                  cookieRecebido = req.get_header_value("Cookie");
                                  // set_header adds a header and does not replace one of the same
                                  // name, so each cookie gets its own Set-Cookie line.
                                  for (const auto& c : cookies)
                                      res.set_header("Set-Cookie", c);
                                  res.set_content("{}", "application/json");
                              });
        servidor.inicia();
        auto p = Novo({.Servidor = servidor.origem(),
                       .Versao = "0.1.21",
                       .Sessao = sessao,
                       .RootCAs = servidor.certificado().string()});
        // A fatal failure in SetUp keeps the test body from running, so no test reaches an empty
        // proxy.
        ASSERT_TRUE(p.has_value()) << p.error().texto();
        proxy.emplace(std::move(*p));
    }

    RespostaGravada entra(std::vector<std::string> setCookies) {
        cookies = std::move(setCookies);
        http::Pedido r;
        r.metodo = "POST";
        r.caminho = "/api/login";
        r.corpo = http::corpoDeTexto("{}");
        RespostaGravada w;
        proxy->ServeHTTP(w, r);
        return w;
    }

    ServidorDeTeste servidor;
    std::shared_ptr<SessaoMemoria> sessao = std::make_shared<SessaoMemoria>(kAntigo);
    std::optional<Proxy> proxy;
    std::vector<std::string> cookies;
    std::string cookieRecebido;
};

TEST_F(CookieTest, EachSetCookieLeadsToTheRightStoreCall) {
    using V = std::vector<std::string>;
    // An empty value or a Max-Age of zero or less deletes, and the last Max-Age wins: 10 then 0
    // gives Apaga. Expires has no say, so a date in 1970 still stores. The cookie name is matched
    // by case, the attribute name is not. A token needs exactly 64 characters: 63 and 65 lead to
    // no call. A malformed cookie is dropped before its Max-Age counts, so it cannot delete the
    // session.
    const struct {
        V setCookies;
        V chamadas;
    } casos[] = {
        {{"pw_session=" + kNovo + "; Path=/; HttpOnly; Secure; SameSite=Strict"},
         {"Guarda " + kNovo}},
        {{"pw_session=\"" + kNovo + "\""}, {"Guarda " + kNovo}},
        {{"outro=1", "pw_session=" + kNovo}, {"Guarda " + kNovo}},
        {{"pw_session=" + kNovo + "; Max-Age=3600"}, {"Guarda " + kNovo}},
        {{"pw_session=" + kNovo + "; Max-Age=abc"}, {"Guarda " + kNovo}},  // invalid: ignored
        {{"pw_session=" + kNovo + "; Max-Age=05"}, {"Guarda " + kNovo}},
        {{"pw_session=" + kNovo + "; Expires=Thu, 01 Jan 1970 00:00:00 GMT"}, {"Guarda " + kNovo}},
        {{"pw_session=; Max-Age=0"}, {"Apaga"}},
        {{"pw_session="}, {"Apaga"}},
        {{"pw_session=" + kNovo + "; Max-Age=0"}, {"Apaga"}},
        {{"pw_session=" + kNovo + "; max-age=-1"}, {"Apaga"}},
        {{"pw_session=" + kNovo + "; Max-Age=10; Max-Age=0"}, {"Apaga"}},
        {{"pw_session=" + std::string(64, 'A')}, {}},  // upper case: not a token of ours
        {{"pw_session=" + kNovo.substr(1)}, {}},
        {{"pw_session=" + kNovo + "0"}, {}},
        {{"PW_SESSION=" + kNovo}, {}},
        {{"pw_session; Max-Age=0"}, {}},  // malformed cookies are dropped
        {{"pw_session=a\\b; Max-Age=0"}, {}},
        {{"pw_session=a\"b; Max-Age=0"}, {}},
        {{"pw session=; Max-Age=0"}, {}},
        {{"pw_session=" + kNovo, "pw_session=" + kNovo}, {"Guarda " + kNovo, "Guarda " + kNovo}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.setCookies.front());
        // A fresh store starts with no recorded calls and the old token. The proxy holds the store
        // it was built with, so it has to be rebuilt too.
        sessao = std::make_shared<SessaoMemoria>(kAntigo);
        proxy.reset();
        proxy.emplace(*Novo({.Servidor = servidor.origem(),
                             .Versao = "0.1.21",
                             .Sessao = sessao,
                             .RootCAs = servidor.certificado().string()}));
        auto w = entra(caso.setCookies);
        EXPECT_EQ(w.status, 200);
        EXPECT_EQ(sessao->chamadas(), caso.chamadas);
        // The page never sees the header, not even for the unrelated cookie "outro".
        EXPECT_FALSE(w.enviados.tem("Set-Cookie"));
        if (caso.chamadas.empty()) {
            EXPECT_EQ(sessao->Token(), kAntigo);
        }
    }
}

TEST_F(CookieTest, LoginAndLogoutChangeWhatTheNextRequestSends) {
    // A login request still carries the old token. The new one shows up in the second request, and
    // after that request's Apaga the third sends no cookie, which the route reads as an empty
    // string.
    entra({"pw_session=" + kNovo});
    EXPECT_EQ(cookieRecebido, "pw_session=" + kAntigo);
    entra({"pw_session=; Max-Age=0"});
    EXPECT_EQ(cookieRecebido, "pw_session=" + kNovo);
    entra({});
    EXPECT_EQ(cookieRecebido, "");
}

TEST_F(CookieTest, StoreFailuresAreLoggedAndTheAnswerGoesOn) {
    // From here the store reports this failure, both when saving and when deleting.
    sessao->falhaCom("chaveiro fora");
    ::testing::internal::CaptureStderr();
    auto guardada = entra({"pw_session=" + kNovo});
    auto apagada = entra({"pw_session=; Max-Age=0"});
    const auto log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(guardada.status, 200);
    EXPECT_EQ(apagada.status, 200);
    EXPECT_EQ(apagada.corpo, "{}");
    // Two lines, each the date, the time and the failure.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
    EXPECT_NE(log.find(" sessao: chaveiro fora\n"), std::string::npos) << log;
    // Date and time take 10 + 1 + 8 = 19 characters, so the message starts at offset 19. Its 22
    // characters leave out the line break.
    EXPECT_EQ(log.substr(19, 22), " sessao: chaveiro fora");
}

}  // namespace
}  // namespace vh::proxy
