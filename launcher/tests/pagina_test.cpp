/*
 * Calls the page's handler directly, without a socket, and checks the recorded responses: bundled
 * files with their types and policy, then the paths and methods that are refused.
 */
#include "pagina.hpp"

#include <gtest/gtest.h>

#include "vh/resposta_gravada.hpp"
#include "vh/shell.hpp"

using namespace vh;

namespace {

http::RespostaGravada pede(const std::string& caminho, const std::string& metodo = "GET") {
    // Made at the first call and kept, so the bundle is unpacked once for both tests.
    static const auto pagina = launcher::paginaDoLauncher();
    http::RespostaGravada r;
    http::Pedido p;
    p.metodo = metodo;
    p.caminho = caminho;
    pagina(r, p);
    return r;
}

}  // namespace

TEST(Pagina, ServeOsArquivosEmbutidosSobAPolitica) {
    const std::pair<const char*, const char*> casos[] = {
        {"/", "text/html; charset=utf-8"},
        {"/app.js", "text/javascript"},
        {"/style.css", "text/css; charset=utf-8"},
        {"/logo.png", "image/png"},
        {"/jogar.mp3", "audio/mpeg"},
    };
    for (const auto& [caminho, tipo] : casos) {
        const auto r = pede(caminho);
        EXPECT_EQ(r.status, 200) << caminho;
        EXPECT_EQ(r.enviados.primeiro("Content-Type"), tipo);
        EXPECT_EQ(r.enviados.primeiro("Content-Security-Policy"), launcher::kPolitica);
        EXPECT_EQ(r.enviados.primeiro("Content-Length"), std::to_string(r.corpo.size()));
        EXPECT_FALSE(r.corpo.empty());
    }
    // The bridge comes first, so the page's module finds it.
    const auto html = pede("/").corpo;
    const auto ponte = html.find(std::string("src=\"") + shell::kPonte + "\"");
    ASSERT_NE(ponte, std::string::npos);
    EXPECT_LT(ponte, html.find("src=\"app.js\""));
    // A PNG file starts with a non-text byte followed by the letters PNG, so the comparison begins
    // at offset 1.
    EXPECT_EQ(pede("/logo.png").corpo.substr(1, 3), "PNG");
}

TEST(Pagina, SoArquivosDaPaginaESoLeitura) {
    // "/vh/ui" is the root given to arvoreDeRecurso, not part of the page's paths, so a file's
    // full place in the bundle finds nothing.
    for (const char* caminho : {"/nada.js", "/../CMakeLists.txt", "/vh/ui/app.js"}) {
        EXPECT_EQ(pede(caminho).status, 404) << caminho;
    }
    EXPECT_EQ(pede("/app.js", "POST").status, 405);
    // HEAD must succeed like GET but carry no body.
    const auto cabeca = pede("/app.js", "HEAD");
    EXPECT_EQ(cabeca.status, 200);
    EXPECT_TRUE(cabeca.corpo.empty());
}
