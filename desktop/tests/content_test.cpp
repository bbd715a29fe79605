// The asset handler over a live folder: routing, static serving, ranges, conditional requests
// and the folder never being left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <stop_token>
#include <thread>

#include "vh/build_config.hpp"
#include "vh/content/conteudo.hpp"
#include "vh/content/manipulador.hpp"
#include "vh/content/teste_conteudo.hpp"

namespace vh::content {
namespace {

namespace fs = std::filesystem;
using teste::pede;
using teste::pedido;

constexpr const char* kIndice = "<!doctype html><title>raiz</title>\n";
constexpr std::time_t kQuando = 1709618828;  // Tue, 05 Mar 2024 06:07:08 GMT
// The same instant as kQuando in HTTP date form; the two have to change together.
constexpr const char* kQuandoTexto = "Tue, 05 Mar 2024 06:07:08 GMT";

// Builds 200 KiB with a pattern that repeats every 251 bytes. That period does not divide the 64
// KiB piece size: byte 65536 is 175 while byte 0 is 0, so a piece sent twice or out of order
// changes the body.
std::string grande() {
    std::string dados(200 * 1024, '\0');
    for (std::size_t i = 0; i < dados.size(); ++i)
        dados[i] = char(i * 7 % 251);
    return dados;
}

class ConteudoVivo : public ::testing::Test {
  protected:
    void SetUp() override {
        // The served root is a subfolder, which leaves room for a file beside it that exists but
        // must never be reachable.
        raiz = tmp.caminho() / "raiz";
        tmp.escreve("segredo.txt", "segredo");
        tmp.escreve("raiz/index.html", kIndice);
        tmp.escreve("raiz/styles.css", "body{}");
        tmp.escreve("raiz/sub/index.html", "<p>sub</p>");
        tmp.escreve("raiz/sub/nota", "uma nota\n");
        tmp.escreve("raiz/listada/b.txt", "b");
        tmp.escreve("raiz/listada/a&<x>.txt", "a");
        fs::create_directories(raiz / "listada/pasta");
        tmp.escreve("raiz/mapa.tmj", "{}");
        tmp.escreve("raiz/conjunto.tsj", "{}");
        tmp.escreve("raiz/som.mp3", "ID3");
        tmp.escreve("raiz/som.wav", "RIFF");
        tmp.escreve("raiz/modulo.js", "export {};");
        // The explicit length of 16 keeps the NUL bytes, at which a plain literal would be cut: 8
        // bytes of PNG signature, 4 of chunk length and 4 of chunk name.
        tmp.escreve("raiz/imagem", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
        tmp.escreve("raiz/dados", std::string("\0\1\2\3", 4));
        tmp.escreve("raiz/pagina", "<html><body>oi</body></html>");
        tmp.escreve("raiz/grande.bin", grande());
        const auto dez = tmp.escreve("raiz/dez.txt", "0123456789");
        tmp.escreve("raiz/vazio.txt", "");
        // The first entry is the access time and the second the modification time. Zero
        // nanoseconds matter because HTTP dates carry whole seconds.
        const timespec tempos[2] = {{kQuando, 0}, {kQuando, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, dez.c_str(), tempos, 0), 0);

        auto arvore = conteudo(raiz.string());
        ASSERT_TRUE(arvore.has_value());
        manipulador = manipuladorDeConteudo(*arvore, [this](http::Resposta& r, http::Pedido& p) {
            ++chamadasApi;
            r.escreveStatus(299);
            (void)p;
        });
    }

    // Declared before the handler, so it is destroyed after it and the folder outlives whatever
    // the handler still holds.
    teste::PastaTemporaria tmp;
    fs::path raiz;
    http::Manipulador manipulador;
    int chamadasApi = 0;
};

TEST_F(ConteudoVivo, RaizServeIndexComAPolitica) {
    const auto r = pede(manipulador, "GET", "/");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.corpo, kIndice);
    // The style and font sources come from build constants, so the expected policy follows the
    // build configuration while its other parts are fixed here.
    EXPECT_EQ(
        r.enviados.primeiro("Content-Security-Policy"),
        std::string("default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline' ") +
            build::kFontesEstilo + "; font-src 'self' " + build::kFontesArquivos +
            "; img-src 'self' data:; connect-src 'self'; base-uri 'none'; form-action 'self'");
    EXPECT_EQ(r.enviados.primeiro("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(r.enviados.primeiro("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(r.enviados.primeiro("Content-Length"), std::to_string(std::string(kIndice).size()));
    EXPECT_EQ(r.enviados.primeiro("Accept-Ranges"), "bytes");
    EXPECT_FALSE(r.enviados.primeiro("Last-Modified").empty());
    EXPECT_EQ(pede(manipulador, "GET", "/dez.txt").enviados.primeiro("Last-Modified"),
              kQuandoTexto);
}

// Targets are relative to the requested path, so the redirect holds whatever origin the page is
// served from. A folder gains its slash and keeps the query, a file loses a wrong one by going up
// a level, and an index name becomes "./" even where no such folder exists.
TEST_F(ConteudoVivo, RedirecionamentosRelativos) {
    const std::pair<const char*, const char*> casos[] = {
        {"/index.html", "./"},
        {"/sub/index.html", "./"},
        {"/%69ndex.html", "./"},  // decoded before the check
        {"/sub", "sub/"},
        {"/sub?x=1&y", "sub/?x=1&y"},
        {"/listada/pasta", "pasta/"},
        {"/styles.css/", "../styles.css"},
        {"/nao-existe/index.html", "./"},
    };
    for (const auto& [caminho, destino] : casos) {
        const auto r = pede(manipulador, "GET", caminho);
        EXPECT_EQ(r.status, 301) << caminho;
        EXPECT_EQ(r.enviados.primeiro("Location"), destino) << caminho;
        EXPECT_EQ(r.corpo, "") << caminho;
    }
}

// A folder with an index serves it; one without gets a listing in name order, where folders end in
// a slash. Names are escaped for each place they appear in: "<" becomes %3C inside the link and
// &lt; in the visible text, while "&" becomes &amp; in both.
TEST_F(ConteudoVivo, PastaComIndexOuListagem) {
    EXPECT_EQ(pede(manipulador, "GET", "/sub/").corpo, "<p>sub</p>");
    const auto r = pede(manipulador, "GET", "/listada/");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.enviados.primeiro("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(r.corpo,
              "<!doctype html>\n<meta name=\"viewport\" content=\"width=device-width\">\n<pre>\n"
              "<a href=\"a&amp;%3Cx%3E.txt\">a&amp;&lt;x&gt;.txt</a>\n"
              "<a href=\"b.txt\">b.txt</a>\n"
              "<a href=\"pasta/\">pasta/</a>\n"
              "</pre>\n");
}

// A known extension decides the type. The entries without one are judged by their first bytes: the
// PNG signature, control bytes, an html tag, or plain text.
TEST_F(ConteudoVivo, TipoPelaExtensaoOuPeloConteudo) {
    const std::pair<const char*, const char*> casos[] = {
        {"/styles.css", "text/css; charset=utf-8"},
        {"/mapa.tmj", "application/json"},
        {"/conjunto.tsj", "application/json"},
        {"/som.mp3", "audio/mpeg"},
        {"/som.wav", "audio/wav"},
        {"/modulo.js", "text/javascript"},
        {"/imagem", "image/png"},
        {"/dados", "application/octet-stream"},
        {"/pagina", "text/html; charset=utf-8"},
        {"/sub/nota", "text/plain; charset=utf-8"},
        {"/vazio.txt", "text/plain; charset=utf-8"},
    };
    for (const auto& [caminho, tipo] : casos) {
        const auto r = pede(manipulador, "GET", caminho);
        EXPECT_EQ(r.status, 200) << caminho;
        EXPECT_EQ(r.enviados.primeiro("Content-Type"), tipo) << caminho;
    }
    // Sniffing reads the start of the file; the body must still be sent whole.
    EXPECT_EQ(pede(manipulador, "GET", "/pagina").corpo, "<html><body>oi</body></html>");
}

// "/api" without a trailing slash is an ordinary missing file and not a proxy path, which the call
// counter confirms at the end. A broken percent escape is a bad request, not a missing file, but
// still carries the page headers.
TEST_F(ConteudoVivo, ArquivoAusenteDa404) {
    for (const char* caminho : {"/nada.js", "/api", "/sub/nada/", "/%zz"}) {
        const auto r = pede(manipulador, "GET", caminho);
        const int esperado = std::string_view(caminho) == "/%zz" ? 400 : 404;
        EXPECT_EQ(r.status, esperado) << caminho;
        EXPECT_EQ(r.enviados.primeiro("Content-Type"), "text/plain; charset=utf-8") << caminho;
        EXPECT_EQ(r.enviados.primeiro("X-Content-Type-Options"), "nosniff") << caminho;
        EXPECT_TRUE(r.enviados.tem("Content-Security-Policy")) << caminho;
    }
    EXPECT_EQ(pede(manipulador, "GET", "/api").corpo, "404 page not found\n");
    EXPECT_EQ(chamadasApi, 0);
}

// The proxy must get the request as it came, with path and query still encoded: decoding
// "/api/game%2Fx" would turn one segment into two.
TEST_F(ConteudoVivo, ApiVaiIntactaAoProxy) {
    http::Pedido recebido;
    const http::Pedido* endereco = nullptr;
    auto m =
        manipuladorDeConteudo(*conteudo(raiz.string()), [&](http::Resposta& r, http::Pedido& p) {
            // Keeping the address shows that the very same request object is passed on; the fields
            // are copied so that they can be compared after the call.
            endereco = &p;
            recebido.metodo = p.metodo;
            recebido.caminho = p.caminho;
            recebido.consulta = p.consulta;
            recebido.cabecalhos = p.cabecalhos;
            // The body is still unread when the proxy gets it. It is echoed back, so the answer
            // proves that it arrived whole; 64 bytes are ample for the 15 sent.
            char buf[64];
            const auto n = p.corpo->le(buf);
            ASSERT_TRUE(n.has_value());
            r.escreveStatus(201);
            r.escreve({buf, *n});
        });
    // The method does not matter for proxy paths, unlike content paths, where POST and DELETE are
    // refused.
    for (const char* metodo : {"POST", "GET", "DELETE"}) {
        auto p = pedido(metodo, "/api/game%2Fx?a=1&b=%20", {{"Content-Type", "application/json"}});
        p.corpo = http::corpoDeTexto("{\"action\":\"go\"}");
        http::RespostaGravada r;
        m(r, p);
        EXPECT_EQ(endereco, &p);
        EXPECT_EQ(recebido.metodo, metodo);
        EXPECT_EQ(recebido.caminho, "/api/game%2Fx");
        EXPECT_EQ(recebido.consulta, "a=1&b=%20");
        EXPECT_EQ(recebido.cabecalhos.campos(), p.cabecalhos.campos());
        EXPECT_EQ(r.status, 201);
        EXPECT_EQ(r.corpo, "{\"action\":\"go\"}");
        // The proxy owns its answer: no page headers are added to it.
        EXPECT_FALSE(r.enviados.tem("Content-Security-Policy"));
        EXPECT_FALSE(r.enviados.tem("X-Content-Type-Options"));
    }
}

// The method is checked before the path: a GET of this path would be redirected, yet these get
// 405. Method names are case-sensitive, so "get" is refused too.
TEST_F(ConteudoVivo, OutrosMetodosDao405) {
    for (const char* metodo : {"POST", "PUT", "DELETE", "OPTIONS", "PATCH", "get"}) {
        const auto r = pede(manipulador, metodo, "/index.html");
        EXPECT_EQ(r.status, 405) << metodo;
        EXPECT_EQ(r.corpo, "Método não permitido.\n") << metodo;
        EXPECT_EQ(r.enviados.primeiro("Content-Type"), "text/plain; charset=utf-8") << metodo;
        EXPECT_EQ(r.enviados.primeiro("X-Content-Type-Options"), "nosniff") << metodo;
    }
}

// HEAD must match GET in status and in each header, for a page, a file, a listing, an error and a
// redirect alike, and differ only in sending no body.
TEST_F(ConteudoVivo, HeadSoCabecalhos) {
    for (const char* caminho : {"/", "/dez.txt", "/listada/", "/nada", "/sub"}) {
        const auto get = pede(manipulador, "GET", caminho);
        const auto head = pede(manipulador, "HEAD", caminho);
        EXPECT_EQ(head.status, get.status) << caminho;
        EXPECT_EQ(head.corpo, "") << caminho;
        EXPECT_EQ(head.enviados.campos(), get.enviados.campos()) << caminho;
    }
    // With several ranges the length is that of a multipart body which is never sent, so it has to
    // be worked out without writing the parts.
    const auto r = pede(manipulador, "HEAD", "/dez.txt", {{"Range", "bytes=0-1,5-6"}});
    EXPECT_EQ(r.status, 206);
    EXPECT_EQ(r.corpo, "");
    EXPECT_NE(r.enviados.primeiro("Content-Length"), "");
}

// The file has ten bytes, 0 to 9. "-2" means the last two, so 8-9, and an end past the file is cut
// back: 8-100 also becomes 8-9.
TEST_F(ConteudoVivo, UmaFaixa) {
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"bytes=2-5", "2345", "bytes 2-5/10"},
        {"bytes=7-", "789", "bytes 7-9/10"},
        {"bytes=-2", "89", "bytes 8-9/10"},
        {"bytes=8-100", "89", "bytes 8-9/10"},
    };
    for (const auto& [faixa, corpo, intervalo] : casos) {
        const auto r = pede(manipulador, "GET", "/dez.txt", {{"Range", faixa}});
        EXPECT_EQ(r.status, 206) << faixa;
        EXPECT_EQ(r.corpo, corpo) << faixa;
        EXPECT_EQ(r.enviados.primeiro("Content-Range"), intervalo) << faixa;
        EXPECT_EQ(r.enviados.primeiro("Content-Length"), std::to_string(std::strlen(corpo)));
        EXPECT_EQ(r.enviados.primeiro("Content-Type"), "text/plain; charset=utf-8");
    }
}

TEST_F(ConteudoVivo, VariasFaixasEmMultipart) {
    const auto r = pede(manipulador, "GET", "/dez.txt", {{"Range", "bytes=0-1,5-6"}});
    EXPECT_EQ(r.status, 206);
    const std::string tipo(r.enviados.primeiro("Content-Type"));
    const std::string prefixo = "multipart/byteranges; boundary=";
    ASSERT_TRUE(tipo.starts_with(prefixo)) << tipo;
    // The separator is taken from the header and used to build the expected body, so the test
    // depends on its length but not on its value.
    const auto f = tipo.substr(prefixo.size());
    EXPECT_EQ(f.size(), 60u);
    EXPECT_EQ(r.corpo, "--" + f +
                           "\r\nContent-Range: bytes 0-1/10\r\nContent-Type: text/plain; "
                           "charset=utf-8\r\n\r\n01\r\n--" +
                           f +
                           "\r\nContent-Range: bytes 5-6/10\r\nContent-Type: text/plain; "
                           "charset=utf-8\r\n\r\n56\r\n--" +
                           f + "--\r\n");
    // The length covers the separators and part headers as well as the four bytes of content.
    EXPECT_EQ(r.enviados.primeiro("Content-Length"), std::to_string(r.corpo.size()));
    // Each part states its own range, so the answer as a whole must not state one.
    EXPECT_FALSE(r.enviados.tem("Content-Range"));
}

TEST_F(ConteudoVivo, FaixasRecusadasOuIgnoradas) {
    // The range starts at 10, one past the last byte, so nothing can be served. The answer gives
    // the real size, so the client can ask again.
    auto r = pede(manipulador, "GET", "/dez.txt", {{"Range", "bytes=10-"}});
    EXPECT_EQ(r.status, 416);
    EXPECT_EQ(r.enviados.primeiro("Content-Range"), "bytes */10");
    EXPECT_EQ(r.enviados.primeiro("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_FALSE(r.enviados.tem("Last-Modified"));

    // An end before the start is a malformed range and not one outside the file, so the 416
    // carries no size.
    r = pede(manipulador, "GET", "/dez.txt", {{"Range", "bytes=4-2"}});
    EXPECT_EQ(r.status, 416);
    EXPECT_FALSE(r.enviados.tem("Content-Range"));

    // More bytes asked for than the file holds: the file is sent once, whole.
    r = pede(manipulador, "GET", "/dez.txt", {{"Range", "bytes=0-9,0-9"}});
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.corpo, "0123456789");

    // An empty file answers a range with itself rather than 416.
    r = pede(manipulador, "GET", "/vazio.txt", {{"Range", "bytes=0-"}});
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.enviados.primeiro("Content-Length"), "0");
}

// All cases ask for the file whose modification time was fixed in the setup, which makes each
// comparison exact to the second.
TEST_F(ConteudoVivo, PedidosCondicionais) {
    // One second to either side of the file's time. For If-Modified-Since an equal or later date
    // means unchanged, so only the earlier one gets the body.
    const std::string antes = "Tue, 05 Mar 2024 06:07:07 GMT";
    const std::string depois = "Tue, 05 Mar 2024 06:07:09 GMT";
    struct Caso {
        std::vector<std::pair<std::string, std::string>> cabecalhos;
        int status;
        const char* corpo;
    };
    // The three spellings of the same instant are the date forms HTTP accepts, and a date that
    // cannot be parsed is ignored. If-Range needs an exact match for the range to be honoured; an
    // older date or an entity tag gives the whole file with 200.
    const Caso casos[] = {
        {{{"If-Modified-Since", kQuandoTexto}}, 304, ""},
        {{{"If-Modified-Since", "Tuesday, 05-Mar-24 06:07:08 GMT"}}, 304, ""},
        {{{"If-Modified-Since", "Tue Mar  5 06:07:08 2024"}}, 304, ""},
        {{{"If-Modified-Since", depois}}, 304, ""},
        {{{"If-Modified-Since", antes}}, 200, "0123456789"},
        {{{"If-Modified-Since", "lixo"}}, 200, "0123456789"},
        {{{"If-Unmodified-Since", antes}}, 412, ""},
        {{{"If-Unmodified-Since", kQuandoTexto}}, 200, "0123456789"},
        {{{"If-None-Match", "*"}}, 304, ""},
        // With If-None-Match present, If-Modified-Since is not looked at.
        {{{"If-None-Match", "\"v1\""}, {"If-Modified-Since", kQuandoTexto}}, 200, "0123456789"},
        {{{"If-Match", "\"v1\""}}, 412, ""},  // no entity tag is ever served
        {{{"If-Match", "*"}}, 200, "0123456789"},
        {{{"Range", "bytes=0-1"}, {"If-Range", kQuandoTexto}}, 206, "01"},
        {{{"Range", "bytes=0-1"}, {"If-Range", antes}}, 200, "0123456789"},
        {{{"Range", "bytes=0-1"}, {"If-Range", "\"v1\""}}, 200, "0123456789"},
    };
    for (const auto& c : casos) {
        auto p = pedido("GET", "/dez.txt");
        for (const auto& [n, v] : c.cabecalhos)
            p.cabecalhos.adiciona(n, v);
        const auto r = pede(manipulador, std::move(p));
        // Names the failing case by its first header, so every case needs at least one.
        const auto rotulo = c.cabecalhos.front().first + ": " + c.cabecalhos.front().second;
        EXPECT_EQ(r.status, c.status) << rotulo;
        EXPECT_EQ(r.corpo, c.corpo) << rotulo;
        // A 304 has no body, so the headers that describe one are dropped, while the date stays
        // for the client to compare next time.
        if (c.status == 304) {
            EXPECT_FALSE(r.enviados.tem("Content-Type")) << rotulo;
            EXPECT_FALSE(r.enviados.tem("Content-Length")) << rotulo;
            EXPECT_EQ(r.enviados.primeiro("Last-Modified"), kQuandoTexto) << rotulo;
        }
    }
}

// Tries to leave the folder through dot segments, plain and encoded, through absolute paths and
// through links. Each attempt must look exactly like a missing file.
TEST_F(ConteudoVivo, NuncaSaiDaPasta) {
    fs::create_symlink("sub/nota", raiz / "link-dentro");
    fs::create_symlink(raiz / "sub/nota", raiz / "link-absoluto");
    fs::create_symlink("../segredo.txt", raiz / "link-fora");
    fs::create_symlink("..", raiz / "pasta-fora");
    fs::create_symlink("/", raiz / "raiz-do-sistema");
    // This link starts inside the folder and then climbs: into sub, back to the root, out of it
    // and on to the file. Checking only how the target begins would let it through.
    fs::create_symlink("sub/../../segredo.txt", raiz / "link-volta");

    // A relative link that stays inside is an ordinary file of the folder.
    EXPECT_EQ(pede(manipulador, "GET", "/link-dentro").corpo, "uma nota\n");

    // The path already starts with a slash, so the entries below add one or two more, or drop it
    // and supply it encoded as %2F.
    const std::string absoluto = (tmp.caminho() / "segredo.txt").string();
    for (const auto& caminho : std::vector<std::string>{
             "/../segredo.txt", "/%2e%2e/segredo.txt", "/%2E%2e/segredo.txt", "/..%2fsegredo.txt",
             "/%2e%2e%2fsegredo.txt", "/sub/../../segredo.txt", "..%2F..%2Fsegredo.txt",
             "/" + absoluto, "//" + absoluto, "%2F" + absoluto.substr(1), "/link-fora",
             "/pasta-fora/segredo.txt", "/raiz-do-sistema/etc/hostname", "/link-volta",
             // Absolute links are refused even when they point inside.
             "/link-absoluto"}) {
        const auto r = pede(manipulador, "GET", caminho);
        EXPECT_EQ(r.status, 404) << caminho;
        EXPECT_EQ(r.corpo, "404 page not found\n") << caminho;
    }
}

TEST_F(ConteudoVivo, CorpoGrandeEmPedacos) {
    // A response that notes the size of the largest write, which the recorded response does not
    // tell.
    struct RespostaEmPedacos final : http::Resposta {
        http::Cabecalhos& cabecalhos() override { return h; }
        void escreveStatus(int) override {}
        bool escreve(std::string_view d) override {
            maior = std::max(maior, d.size());
            corpo.append(d);
            // True tells the handler that the page is still there, so it goes on sending.
            return true;
        }
        void descarrega() override {}
        void corta() override {}
        http::Cabecalhos h;
        std::string corpo;
        std::size_t maior = 0;
    } r;
    auto p = pedido("GET", "/grande.bin");
    manipulador(r, p);
    EXPECT_EQ(r.corpo, grande());
    // The 200 KiB go out as three full pieces and one of 8 KiB. The largest must be exactly 64
    // KiB, which rules out both loading the file whole and smaller writes.
    EXPECT_EQ(r.maior, 64u * 1024);
}

// Two ways a page can go away: a write that reports it closed, and a stop request on the token.
// Both must end the copy early.
TEST_F(ConteudoVivo, PaginaQueSaiParaACopia) {
    http::RespostaGravada r;
    // The status and the first piece are still recorded; it is the result of that write that ends
    // the copy.
    r.aberta = false;
    auto p = pedido("GET", "/grande.bin");
    manipulador(r, p);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.corpo.size(), 64u * 1024);  // the first piece, then nothing more

    std::stop_source parada;
    // Stopped before the handler starts, so not even the first piece may be written.
    parada.request_stop();
    http::RespostaGravada abandonada;
    p.parada = parada.get_token();
    manipulador(abandonada, p);
    EXPECT_EQ(abandonada.corpo, "");
}

// Nothing is cached between requests, neither contents nor the folder itself: a folder removed and
// created again is picked up by the same handler.
TEST_F(ConteudoVivo, LeDoDiscoACadaPedido) {
    tmp.escreve("raiz/styles.css", "body{color:red}");
    EXPECT_EQ(pede(manipulador, "GET", "/styles.css").corpo, "body{color:red}");
    fs::remove_all(raiz);
    EXPECT_EQ(pede(manipulador, "GET", "/").status, 404);
    tmp.escreve("raiz/index.html", "de novo");
    EXPECT_EQ(pede(manipulador, "GET", "/").corpo, "de novo");
}

// One handler serves four threads at once, mixing a small and a large file with and without a
// range, so state shared between requests would show up as a wrong body.
TEST_F(ConteudoVivo, PedidosAoMesmoTempo) {
    const auto esperado = grande();
    std::vector<std::jthread> fios;
    std::atomic<int> falhas = 0;
    for (int f = 0; f < 4; ++f) {
        // The thread number is captured by value because the loop changes it; the rest is by
        // reference and outlives the threads, which are joined below.
        fios.emplace_back([&, f] {
            for (int i = 0; i < 20; ++i) {
                // Every third request asks for bytes 1 to 2. The others send an empty Range
                // header, which must count as having none and give the whole file.
                const auto r = pede(manipulador, "GET", (f + i) % 2 ? "/grande.bin" : "/dez.txt",
                                    {{"Range", i % 3 ? "" : "bytes=1-2"}});
                const bool ok = (f + i) % 2 ? r.corpo == (i % 3 ? esperado : esperado.substr(1, 2))
                                            : r.corpo == (i % 3 ? "0123456789" : "12");
                if (!ok) ++falhas;
            }
        });
    }
    // Destroying a jthread joins it, so all the threads have finished before the count is read.
    fios.clear();
    EXPECT_EQ(falhas, 0);
}

}  // namespace
}  // namespace vh::content
