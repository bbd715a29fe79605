/*
 * Checks the start-up functions by direct calls: decoding the release key, joining the release
 * folder to an origin, and choosing the server. The origins are only parsed or handed back, so
 * nothing has to be listening.
 */
#include "partida.hpp"

#include <gtest/gtest.h>

#include "vh/build_config.hpp"

using namespace vh;

TEST(Partida, ChaveDasReleases) {
    const auto boa =
        launcher::chaveDasReleases("\n  AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=\n");
    ASSERT_TRUE(boa);
    EXPECT_EQ(boa->size(), 32u);
    EXPECT_EQ((*boa)[31], 31);
    // The built-in key of this build decodes as well.
    EXPECT_TRUE(launcher::chaveDasReleases(build::kChaveReleases));

    // Three ways to fail: empty text, text that is not base64, and 40 unpadded characters, which
    // decode to 30 bytes and are refused for their length alone.
    for (const char* ruim : {"", "não é base64", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwd"}) {
        const auto r = launcher::chaveDasReleases(ruim);
        ASSERT_FALSE(r) << ruim;
        EXPECT_TRUE(r.error().texto().starts_with("chave publica das releases invalida ("));
        EXPECT_NE(r.error().texto().find("--so-chave"), std::string::npos);
    }
}

TEST(Partida, BaseDasReleasesJuntaOsSegmentos) {
    // The origins cover no path, a lone slash, and a path ending in two slashes.
    const std::pair<const char*, const char*> casos[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/client/linux-amd64/"},
        {"https://jogo.example/", "https://jogo.example/client/linux-amd64/"},
        {"https://jogo.example/pre//", "https://jogo.example/pre/client/linux-amd64/"},
    };
    for (const auto& [origem, base] : casos) {
        const auto r = launcher::baseDasReleases(origem);
        ASSERT_TRUE(r) << origem;
        EXPECT_EQ(*r, base);
    }
    EXPECT_FALSE(launcher::baseDasReleases("não é url"));
}

TEST(Partida, ServidorDadoNaoEProcurado) {
    const auto declaradas = launcher::opcoesDoLauncher();
    const std::vector<std::string> args = {"--servidor", "http://127.0.0.1:9"};
    // Replaces the environment with an empty one, so a QUILLA_SERVIDOR set on the machine cannot
    // change the result.
    const auto semAmbiente = [](const std::string&) { return std::string(); };
    auto lidas = opcoes::analisa("launcher", declaradas, args, semAmbiente);
    ASSERT_TRUE(lidas);
    // An origin given as an argument counts as chosen, so it comes back as it is, without the
    // search in escolheNaPartida.
    EXPECT_EQ(launcher::escolheServidor(*lidas), "http://127.0.0.1:9");
    EXPECT_EQ(lidas->valor("pasta"), "");
    EXPECT_EQ(lidas->valor("instalado"), "");

    const auto uso = opcoes::uso("launcher", declaradas, semAmbiente);
    for (const char* ajuda : {"origem do servidor do jogo", "pasta gravável para atualizações",
                              "cliente instalado para uso se o update estiver indisponível"}) {
        EXPECT_NE(uso.find(ajuda), std::string::npos) << ajuda;
    }
}
