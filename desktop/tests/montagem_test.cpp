/*
 * Checks the two steps that start the client: choosing a server from the options, then building
 * the request handler from server, content folder and pins. Options go through the real parser
 * with a map in place of the environment, so results do not depend on the machine. The handler is
 * tested for its error texts and by asking it for a page.
 */
#include "montagem.hpp"

#include <gtest/gtest.h>

#include <map>

#include "vh/build_config.hpp"
#include "vh/resposta_gravada.hpp"

namespace {

vh::opcoes::Lidas le(std::vector<std::string> args, std::map<std::string, std::string> ambiente) {
    const auto declaradas = vh::desktop::opcoesDoCliente();
    // A name missing from the map reads as an empty string, which is how the parser is told that a
    // variable is not set.
    auto lidas = vh::opcoes::analisa("desktop", declaradas, args, [&](const std::string& nome) {
        auto it = ambiente.find(nome);
        return it == ambiente.end() ? std::string() : it->second;
    });
    EXPECT_TRUE(lidas.has_value());
    return *lidas;
}

// Every case here settles without a probe: a probe would try the built-in origins.
TEST(EscolheServidor, KeepsTheServerGivenOrPinned) {
    struct Caso {
        std::vector<std::string> args;
        std::map<std::string, std::string> ambiente;
        std::string esperado;
    };
    const std::string padrao = vh::build::kOrigemPadrao;
    // The first three rows name a server, by either option form or by the environment. The last
    // two give only pins, which also settles the choice, on the default origin. The "x" is no
    // valid digest, so the presence of pins decides here, not their content.
    const Caso casos[] = {
        {{"--servidor", "http://127.0.0.1:9"}, {}, "http://127.0.0.1:9"},
        {{"-servidor=" + padrao}, {}, padrao},  // given, even when equal to the default
        {{}, {{"QUILLA_SERVIDOR", "https://b.example"}}, "https://b.example"},
        {{"--pins", "x"}, {}, padrao},
        {{}, {{"QUILLA_PINS", "x"}}, padrao},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(vh::desktop::escolheServidor(le(c.args, c.ambiente)), c.esperado);
    }
}

TEST(MontaManipulador, FatalErrorsCarryTheirPrefix) {
    struct Caso {
        const char* servidor;
        const char* conteudo;
        const char* pins;
        const char* erro;
    };
    // Each row has a single bad input, and the prefix tells which stage refused it: "proxy: " for
    // the origin, "pins: " for the pin list.
    const Caso casos[] = {
        {"ftp://x.example", "", "", "proxy: servidor invalido: \"ftp://x.example\""},
        {"http://10.0.0.1:8080", "", "", "proxy: servidor remoto exige https"},
        {"https://a.example", "", "abc", "pins: pin invalido: \"abc\""},
    };
    for (const auto& c : casos) {
        auto m = vh::desktop::montaManipulador(c.servidor, c.conteudo, c.pins);
        ASSERT_FALSE(m.has_value()) << c.servidor;
        EXPECT_EQ(m.error().texto(), c.erro);
    }
}

TEST(MontaManipulador, BlankContentFolderServesTheBuiltInPage) {
    // Three spaces count as no folder given, so the value is not taken as a path and "/" is
    // answered with the page built into the program.
    auto m = vh::desktop::montaManipulador("https://a.example", "   ", "");
    ASSERT_TRUE(m.has_value()) << m.error().texto();
    vh::http::Pedido pedido;
    pedido.metodo = "GET";
    pedido.caminho = "/";
    vh::http::RespostaGravada resposta;
    (*m)(resposta, pedido);
    EXPECT_EQ(resposta.status, 200);
    EXPECT_NE(resposta.corpo.find("<title>Vellumhold</title>"), std::string::npos);
}

}  // namespace
