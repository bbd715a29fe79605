// Choosing the content tree, and the two trees on their own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "embutida.hpp"
#include "vh/arquivos/recurso.hpp"
#include "vh/content/conteudo.hpp"
#include "vh/content/manipulador.hpp"
#include "vh/content/teste_conteudo.hpp"

// Symbols that mark the start and the end of the resource bundle linked into the test binary; the
// last test passes them on as a byte range.
extern "C" const char vh_frontend_inicio[];
extern "C" const char vh_frontend_fim[];

namespace vh::content {
namespace {

namespace fs = std::filesystem;
using arquivos::ErrInexistente;
using teste::leArquivo;
using teste::pede;

// The dist folder on disk, given by the build as a macro. The embedded files are compared with it
// byte for byte, so the bundle must have been built from the same contents.
const fs::path kDist = VH_DIST_DIR;

http::Manipulador sobre(std::shared_ptr<const Arvore> arvore) {
    return manipuladorDeConteudo(std::move(arvore),
                                 [](http::Resposta& r, http::Pedido&) { r.escreveStatus(599); });
}

TEST(Conteudo, TextoEmBrancoUsaOEmbutido) {
    const auto indice = leArquivo(kDist / "index.html");
    // Blank covers more than ASCII spaces: the last entry is a no-break space and an ideographic
    // space, both several bytes long in UTF-8.
    for (const char* pasta : {"", " ", "\t\n\r ", "\u00a0\u3000"}) {
        auto arvore = conteudo(pasta);
        ASSERT_TRUE(arvore.has_value()) << arvore.error().texto();
        const auto r = pede(sobre(*arvore), "GET", "/");
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.corpo, indice);
        EXPECT_EQ(r.enviados.primeiro("Content-Type"), "text/html; charset=utf-8");
        // The bundle keeps no times, so there is nothing to validate against.
        EXPECT_FALSE(r.enviados.tem("Last-Modified"));
    }
}

// Walks dist and asks the embedded tree for each visible file, then for each folder that holds
// one, at whatever depth.
TEST(Conteudo, EmbutidoTemCadaArquivoDeDist) {
    auto m = sobre(*conteudo(""));
    std::set<fs::path> pastas;
    for (const auto& e : fs::recursive_directory_iterator(kDist)) {
        const auto relativo = fs::relative(e.path(), kDist);
        const auto texto = relativo.generic_string();
        // Skips names that start with a dot at any level, so a file inside a hidden folder is left
        // out as well.
        if (texto.starts_with('.') || texto.find("/.") != std::string::npos) continue;
        if (!e.is_regular_file()) continue;
        // Folders exist in the bundle only through the files they hold.
        for (auto p = relativo.parent_path(); !p.empty(); p = p.parent_path())
            pastas.insert(p);
        // An index is served at its folder's path.
        const bool indice = e.path().filename() == "index.html";
        // An index at the top is asked for as "/", one in "a/b" as "/a/b/", and a file "a/x.js" as
        // "/a/x.js". Asking for an index by its own name would give a redirect instead of the
        // body.
        const auto pasta = relativo.parent_path().generic_string();
        const auto caminho = !indice ? "/" + texto : pasta.empty() ? "/" : "/" + pasta + "/";
        const auto r = pede(m, "GET", caminho);
        EXPECT_EQ(r.status, 200) << texto;
        EXPECT_EQ(r.corpo, leArquivo(e.path())) << texto;
    }
    // Without its final slash a folder redirects relative to its own last part, so "/a/b" answers
    // with "b/".
    for (const auto& p : pastas) {
        const auto r = pede(m, "GET", "/" + p.generic_string());
        EXPECT_EQ(r.status, 301) << p;
        EXPECT_EQ(r.enviados.primeiro("Location"), p.filename().string() + "/") << p;
    }
    EXPECT_EQ(pede(m, "GET", "/nao-existe.js").status, 404);
    // A path ending in index.html is redirected on its name alone, before any file is looked up,
    // hence 301 and not 404.
    EXPECT_EQ(pede(m, "GET", "/../frontend/dist/index.html").status, 301);
}

// The embedded files have no modification time, so even a date far in the future cannot produce a
// 304. Ranges do not depend on the time and still work: bytes 0-0 is the first byte alone.
TEST(Conteudo, EmbutidoIgnoraCondicionaisDeData) {
    auto m = sobre(*conteudo(""));
    const auto r = pede(m, "GET", "/", {{"If-Modified-Since", "Tue, 05 Mar 2999 06:07:08 GMT"}});
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(pede(m, "GET", "/", {{"Range", "bytes=0-0"}}).corpo,
              leArquivo(kDist / "index.html").substr(0, 1));
}

// Trimming serves only to decide whether the text is blank. Two folders that differ just in the
// surrounding spaces show which of them is opened.
TEST(Conteudo, PastaUsadaComoDadaSemAparar) {
    teste::PastaTemporaria tmp;
    tmp.escreve("pasta/index.html", "aparada");
    tmp.escreve(" pasta /index.html", "como dada");
    // The working directory belongs to the whole process. It stays changed until the request is
    // done, because the relative folder must resolve against it, and is put back before the check.
    const auto antes = fs::current_path();
    fs::current_path(tmp.caminho());
    auto arvore = conteudo(" pasta ");
    const auto r = pede(sobre(*arvore), "GET", "/");
    fs::current_path(antes);
    EXPECT_EQ(r.corpo, "como dada");

    auto absoluta = conteudo((tmp.caminho() / " pasta ").string());
    EXPECT_EQ(pede(sobre(*absoluta), "GET", "/").corpo, "como dada");
}

// A missing folder is accepted when the tree is chosen and shows up only in the answers, so a
// folder created later can still be served.
TEST(Conteudo, PastaInexistenteNaoEErroSo404) {
    auto arvore = conteudo("/nao/existe/vh-content");
    ASSERT_TRUE(arvore.has_value());
    EXPECT_EQ(pede(sobre(*arvore), "GET", "/").status, 404);
}

TEST(PastaViva, NomesQueSaemFalhamComoInexistentes) {
    teste::PastaTemporaria tmp;
    tmp.escreve("fora.txt", "fora");
    tmp.escreve("raiz/dentro.txt", "dentro");
    fs::create_symlink("../fora.txt", tmp.caminho() / "raiz/link");
    // Opening a FIFO for reading normally blocks until a writer appears, so a tree that opened it
    // like a file would hang here instead of failing.
    ASSERT_EQ(::mkfifo((tmp.caminho() / "raiz/fila").c_str(), 0600), 0);
    auto arvore = *conteudo((tmp.caminho() / "raiz").string());

    // The tree refuses on its own, without the file server's path cleaning in front of it.
    for (const auto& nome : std::vector<std::string>{
             "/../fora.txt", "../fora.txt", "/dentro.txt/../../fora.txt", "/link",
             (tmp.caminho() / "fora.txt").string(), "/fila", std::string("/dentro.txt\0x", 13)}) {
        // The last name has an explicit length of 13 that keeps its NUL byte. Cut at the NUL it
        // would become "/dentro.txt", which exists, so the tree has to refuse the full name.
        auto a = arvore->abre(nome);
        ASSERT_FALSE(a.has_value()) << nome;
        EXPECT_TRUE(a.error().is(ErrInexistente)) << nome << ": " << a.error().texto();
    }
    auto dentro = arvore->abre("/dentro.txt");
    ASSERT_TRUE(dentro.has_value());
    char buf[16];
    // The first argument is an offset: from 2, the six bytes of "dentro" leave four. Reading at
    // the very end yields zero bytes, not an error.
    EXPECT_EQ((*dentro)->le(2, buf).value(), 4u);
    EXPECT_EQ(std::string_view(buf, 4), "ntro");
    EXPECT_EQ((*dentro)->le(6, buf).value(), 0u);
}

// A file that exists but cannot be read is told apart from a missing one: 403, not 404.
TEST(PastaViva, SemPermissaoDa403) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    teste::PastaTemporaria tmp;
    const auto fechado = tmp.escreve("fechado.txt", "x");
    fs::permissions(fechado, fs::perms::none);
    const auto r = pede(sobre(*conteudo(tmp.caminho().string())), "GET", "/fechado.txt");
    EXPECT_EQ(r.status, 403);
    EXPECT_EQ(r.corpo, "403 Forbidden\n");
}

TEST(Embutida, PacoteRuimOuSemASubarvoreFalha) {
    const std::string lixo(64, 'x');
    auto ruim = arquivos::arvoreDeRecurso(std::as_bytes(std::span(lixo)), "/vh/frontend/dist");
    ASSERT_FALSE(ruim.has_value());
    EXPECT_TRUE(ruim.error().is(arquivos::ErrRecurso)) << ruim.error().texto();

    const auto pacote = arquivos::bytesEmbutidos(vh_frontend_inicio, vh_frontend_fim);
    // The bundle itself is valid here and only the subtree is absent, yet the error is of the same
    // kind as for garbage bytes.
    auto semDist = arquivos::arvoreDeRecurso(pacote, "/vh/frontend/outra");
    ASSERT_FALSE(semDist.has_value());
    EXPECT_TRUE(semDist.error().is(arquivos::ErrRecurso));
    EXPECT_TRUE(semDist.error().texto().starts_with("pacote de recursos ilegivel: "));

    auto dist = arvoreEmbutida();
    ASSERT_TRUE(dist.has_value());
    // The embedded tree does not normalise names. The first two would lead to the existing index
    // if dot segments were resolved, so they must fail as written.
    for (const char* nome : {"/../dist/index.html", "/./index.html", "/src//x"}) {
        EXPECT_FALSE((*dist)->abre(nome).has_value()) << nome;
    }
    EXPECT_TRUE((*dist)->abre("/index.html").has_value());
}

}  // namespace
}  // namespace vh::content
