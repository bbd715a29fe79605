/*
 * Runs the updater against a loopback server that publishes a signed release, then checks the
 * folder, the error texts, the requests made and the progress reports. The fixture gives a test
 * its own release, server and temporary folder; a test publishes the release, bends one thing in
 * the answers or on disk, and updates. A change to the release reaches the updater only once it is
 * published or served again. Overrides made with serve or lento come after publica, which puts the
 * release's own files and signed manifest in place. Several tests run the updater more than once
 * on the same folder, so what an earlier run left there is part of what they check.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "passos.hpp"
#include "release_de_teste.hpp"
#include "vh/texto.hpp"

namespace fs = std::filesystem;
using namespace vh;
using namespace vh::teste;

namespace {

// One progress call as it arrived. The phase and text come as string_views, so they are copied
// here and stay valid after the call returns; the arrival time is kept so that gaps between calls
// can be measured.
struct Relato {
    std::string fase, texto;
    std::int64_t feito, total;
    std::chrono::steady_clock::time_point quando;
};

// Collects progress calls in order. The callback from progresso() holds a pointer to this object,
// so the object must stay in place and alive until the update has returned.
struct Relatos {
    std::vector<Relato> lista;
    update::Progresso progresso() {
        return
            [this](std::string_view f, std::string_view t, std::int64_t feito, std::int64_t total) {
                lista.push_back({std::string(f), std::string(t), feito, total,
                                 std::chrono::steady_clock::now()});
            };
    }
    // Counts by exact phase name, using the fase member as the projection.
    int conta(std::string_view fase) const {
        return static_cast<int>(std::ranges::count(lista, fase, &Relato::fase));
    }
};

class UpdateTest : public ::testing::Test {
  protected:
    // Clears the reports first, so relatos describes only the latest run. A new updater is built
    // for each run, so only the folder and the server carry anything from one run to the next.
    Resultado<update::Manifesto> roda() {
        relatos.lista.clear();
        return publicacao.atualizador(pasta.caminho, release.chavePublica)
            .Atualiza({}, relatos.progresso());
    }

    // Starts with Vellumhold and dados/mapa.json. The map sorts by bytes, capitals first, so in
    // the manifest Vellumhold is entry 0 and dados/mapa.json entry 1; the tests that edit entries
    // by index rely on this.
    Release release;
    Publicacao publicacao;
    PastaTemporaria pasta;
    Relatos relatos;
};

// A full install into a folder without any release file. The added name has both a folder and a
// space, so sons/ must be created and the path must survive the trip through a URL.
TEST_F(UpdateTest, PastaVaziaRecebeTudoVerificadoEExecutavel) {
    release.arquivos["sons/a b.mp3"] = std::string(200'000, 'x');
    publicacao.publica(release);
    // A download a killed run left behind is truncated and reused.
    grava(pasta.caminho / "Vellumhold.baixando", std::string(100'000, '?'));

    auto m = roda();
    ASSERT_TRUE(m) << m.error().texto();
    EXPECT_EQ(m->Versao, "1.4.0");
    EXPECT_EQ(m->Principal, "Vellumhold");
    // With nothing installed every file is pending, so the total in the reports must be the sum of
    // all the content sizes.
    std::int64_t total = 0;
    for (const auto& [caminho, conteudo] : release.arquivos) {
        EXPECT_EQ(le(pasta.caminho / caminho), conteudo) << caminho;
        struct stat info {};
        ASSERT_EQ(::stat((pasta.caminho / caminho).c_str(), &info), 0);
        // The mode is the same for every file, data files included, not just for the principal.
        EXPECT_EQ(info.st_mode & 0777, 0755u) << caminho;
        EXPECT_FALSE(fs::exists(pasta.caminho / (caminho + ".baixando")));
        total += static_cast<std::int64_t>(conteudo.size());
    }
    EXPECT_EQ(le(pasta.caminho / "versao.txt"), "1.4.0\n");
    EXPECT_EQ(publicacao.pedidos("sons/a b.mp3"), 1);

    // The least a run with downloads reports: the check, the start of the download and the end.
    // How many come in between depends on timing, so only the first two and the last are looked
    // at.
    ASSERT_GE(relatos.lista.size(), 3u);
    const auto& primeiro = relatos.lista.front();
    EXPECT_EQ(primeiro.fase, "verificando");
    EXPECT_EQ(primeiro.texto, "Procurando atualizações…");
    EXPECT_EQ(relatos.lista[1].fase, "baixando");
    EXPECT_EQ(relatos.lista[1].texto, "Baixando versão 1.4.0…");
    EXPECT_EQ(relatos.lista[1].total, total);
    const auto& ultimo = relatos.lista.back();
    EXPECT_EQ(ultimo.fase, "pronto");
    EXPECT_EQ(ultimo.texto, "Tudo pronto · versão 1.4.0");
    EXPECT_EQ(ultimo.feito, total);
    EXPECT_EQ(ultimo.total, total);
}

// A second run with nothing changed must cost two small requests and write nothing.
TEST_F(UpdateTest, TudoEmDiaBuscaSoOsDoisArquivosDoManifesto) {
    publicacao.publica(release);
    ASSERT_TRUE(roda());
    // The altered text is a marker. If the second run rewrote versao.txt the marker would be gone,
    // and if it judged by this file what is up to date it would download again.
    grava(pasta.caminho / "versao.txt", "mexido\n");
    // The request log keeps growing across runs; everything from this position on belongs to the
    // second one.
    const auto antes = publicacao.todosOsPedidos().size();

    auto m = roda();
    ASSERT_TRUE(m) << m.error().texto();
    const auto pedidos = publicacao.todosOsPedidos();
    EXPECT_EQ(std::vector<std::string>(pedidos.begin() + antes, pedidos.end()),
              (std::vector<std::string>{"manifest.json", "manifest.sig"}));
    EXPECT_EQ(relatos.conta("baixando"), 0);
    EXPECT_EQ(relatos.lista.back().fase, "pronto");
    // Nothing is pending, so the final report counts zero bytes of zero, not the size of the
    // release.
    EXPECT_EQ(relatos.lista.back().feito, 0);
    EXPECT_EQ(relatos.lista.back().total, 0);
    EXPECT_EQ(le(pasta.caminho / "versao.txt"), "mexido\n");
}

// Request counts add up over both runs: dados/mapa.json is fetched once in each, making 2, while
// the unchanged Vellumhold stays at the 1 of the first install.
TEST_F(UpdateTest, SoOQueMudouEBaixado) {
    publicacao.publica(release);
    ASSERT_TRUE(roda());
    release.arquivos["dados/mapa.json"] = "{\"mapa\": 2}\n";
    publicacao.publica(release);
    ASSERT_TRUE(roda());
    EXPECT_EQ(publicacao.pedidos("dados/mapa.json"), 2);
    EXPECT_EQ(publicacao.pedidos("Vellumhold"), 1);
    EXPECT_EQ(le(pasta.caminho / "dados/mapa.json"), "{\"mapa\": 2}\n");
}

TEST_F(UpdateTest, ManifestoAlteradoDepoisDeAssinadoNaoTocaEmNada) {
    grava(pasta.caminho / "Vellumhold", "antigo");
    auto json = release.manifesto();
    const auto sig = release.assina(json);
    // Turns 1.4.0 into 2.4.0 after signing. The text is still valid JSON of the same length, so
    // only the signature can give the change away.
    json[json.find("1.4.0")] = '2';
    publicacao.publica(release);
    publicacao.serve("manifest.json", json);
    publicacao.serve("manifest.sig", sig);

    auto m = roda();
    ASSERT_FALSE(m);
    EXPECT_TRUE(m.error().is(update::ErrAssinatura));
    EXPECT_EQ(m.error().texto(), "manifesto com assinatura invalida");
    // The run stops after these two requests: no release file is asked for on the word of a
    // manifest that failed its check.
    EXPECT_EQ(publicacao.todosOsPedidos(),
              (std::vector<std::string>{"manifest.json", "manifest.sig"}));
    EXPECT_EQ(le(pasta.caminho / "Vellumhold"), "antigo");
    // The old client is the only entry left, so no versao.txt and no .baixando file was created
    // either.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho), fs::directory_iterator()), 1);
}

TEST_F(UpdateTest, AssinaturaIlegivelOuDeOutraChave) {
    publicacao.publica(release);
    // Has a key of its own, so its signature is well formed but does not match the public key the
    // updater was given.
    const Release outra;
    // Three ways to fail with the same error: text that does not decode, text that decodes to 3
    // bytes where a signature has 64, and a whole signature made by another key over the right
    // manifest.
    for (const auto& sig :
         std::vector<std::string>{"não é base64", "AAAA", outra.assina(release.manifesto())}) {
        publicacao.serve("manifest.sig", sig);
        auto m = roda();
        ASSERT_FALSE(m);
        EXPECT_TRUE(m.error().is(update::ErrAssinatura)) << sig;
    }
}

// Each altered manifest is signed again with the right key, so the signature passes and the
// refusal has to come from the checks on the content.
TEST_F(UpdateTest, ManifestoAssinadoMasInvalido) {
    using Json = nlohmann::ordered_json;
    // Builds a change that puts c in place of the first entry's path.
    const auto caminho = [](std::string c) {
        return [c](Json& m) { m["arquivos"][0]["caminho"] = c; };
    };
    struct Caso {
        std::function<void(Json&)> muda;
        std::string texto;  // empty: only the prefix is checked
    };
    // Paths must be relative, without "..", ".", empty parts or backslashes; the error quotes them
    // escaped, so one backslash shows as two. A hash must be 64 hex digits: "abc" is too short and
    // 64 times g has the length but not the digits. The last two cases have the wrong JSON type.
    const Caso casos[] = {
        {caminho("../fora"), R"(manifesto invalido: caminho "../fora")"},
        {caminho("/etc/fora"), R"(manifesto invalido: caminho "/etc/fora")"},
        {caminho("a\\b"), R"(manifesto invalido: caminho "a\\b")"},
        {caminho("a//b"), R"(manifesto invalido: caminho "a//b")"},
        {caminho("./a"), R"(manifesto invalido: caminho "./a")"},
        {caminho("pasta/"), R"(manifesto invalido: caminho "pasta/")"},
        {[](Json& m) { m["principal"] = "Outro"; },
         R"(manifesto invalido: principal "Outro" fora da lista)"},
        {[](Json& m) { m["arquivos"][1]["sha256"] = "abc"; },
         R"(manifesto invalido: hash ou tamanho de "dados/mapa.json")"},
        {[](Json& m) { m["arquivos"][1]["sha256"] = std::string(64, 'g'); },
         R"(manifesto invalido: hash ou tamanho de "dados/mapa.json")"},
        {[](Json& m) { m["arquivos"][1]["tamanho"] = -1; },
         R"(manifesto invalido: hash ou tamanho de "dados/mapa.json")"},
        {[](Json& m) { m["versao"] = ""; }, "manifesto invalido: sem versao ou arquivos"},
        {[](Json& m) { m["arquivos"] = Json::array(); },
         "manifesto invalido: sem versao ou arquivos"},
        {[](Json& m) { m["arquivos"][0]["tamanho"] = "12"; }, ""},
        {[](Json& m) { m = Json::array(); }, ""},
    };
    publicacao.publica(release);
    for (const auto& caso : casos) {
        // Parsed afresh for each case, so one change never builds on another.
        auto m = Json::parse(release.manifesto());
        caso.muda(m);
        const auto json = m.dump();
        publicacao.serve("manifest.json", json);
        // The signature covers the exact bytes served, so it is made from the dumped text and not
        // from the release's own manifest.
        publicacao.serve("manifest.sig", release.assina(json));
        auto r = roda();
        ASSERT_FALSE(r) << json;
        EXPECT_TRUE(r.error().is(update::ErrManifesto)) << r.error().texto();
        if (caso.texto.empty()) {
            EXPECT_TRUE(r.error().texto().starts_with("manifesto invalido: ")) << r.error().texto();
        } else {
            EXPECT_EQ(r.error().texto(), caso.texto);
        }
    }
    // A key written twice, also in another case, means what the reader makes of it.
    const std::pair<std::string, std::string> repetidos[] = {
        {R"("caminho": )", R"("CAMINHO": "../fora", "caminho": )"},
        {R"("versao": )", R"("versao": "0.1", "versao": )"},
    };
    // The edit is made on the text because a JSON object in memory would not keep the same key
    // twice. In the first pair the keys differ only in case and still count as repeated.
    for (const auto& [chave, duas] : repetidos) {
        auto json = release.manifesto();
        // The pattern needs the manifest to be written with a space after the colon. Were it not
        // found, find would give npos and replace would throw.
        json.replace(json.find(chave), chave.size(), duas);
        publicacao.serve("manifest.json", json);
        publicacao.serve("manifest.sig", release.assina(json));
        auto r = roda();
        ASSERT_FALSE(r) << json;
        EXPECT_EQ(r.error().texto(),
                  "manifesto invalido: chave repetida " + chave.substr(0, chave.size() - 2));
    }
    // Rightly signed but not JSON at all: a parse failure must also come out as ErrManifesto.
    publicacao.serve("manifest.json", "{nada");
    publicacao.serve("manifest.sig", release.assina("{nada"));
    auto r = roda();
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().is(update::ErrManifesto));
    // After all these refusals in the same folder, nothing has been installed.
    EXPECT_FALSE(fs::exists(pasta.caminho / "Vellumhold"));
}

// Upper-case hex passes the manifest check, but hashes are compared as text with the lower-case
// ones computed here, so no file can ever match.
TEST_F(UpdateTest, HashesEmMaiusculasValidamMasNenhumDownloadConfere) {
    auto m = nlohmann::ordered_json::parse(release.manifesto());
    for (auto& a : m["arquivos"]) {
        std::string h = a["sha256"];
        std::ranges::transform(h, h.begin(), [](char c) { return std::toupper(c); });
        a["sha256"] = h;
    }
    const auto json = m.dump();
    publicacao.publica(release);
    publicacao.serve("manifest.json", json);
    publicacao.serve("manifest.sig", release.assina(json));
    // Even a local file with the right content counts as pending.
    grava(pasta.caminho / "Vellumhold", release.arquivos["Vellumhold"]);

    auto at = publicacao.atualizador(pasta.caminho, release.chavePublica);
    auto lido = at.Manifesto({});
    ASSERT_TRUE(lido) << lido.error().texto();
    // Both files are pending, though Vellumhold already has the right bytes on disk.
    EXPECT_EQ(at.Pendentes(*lido)->first.size(), 2u);
    auto r = roda();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texto(), "Vellumhold chegou corrompido, tente de novo");
}

// The manifest still has the hash and size of the original content, so the answer is one byte
// longer than what was signed.
TEST_F(UpdateTest, UmByteAMaisRemoveODownload) {
    publicacao.publica(release);
    publicacao.serve("dados/mapa.json", release.arquivos["dados/mapa.json"] + "!");
    auto r = roda();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texto(), "dados/mapa.json chegou corrompido, tente de novo");
    EXPECT_FALSE(fs::exists(pasta.caminho / "dados/mapa.json"));
    EXPECT_FALSE(fs::exists(pasta.caminho / "dados/mapa.json.baixando"));
    // Nothing is swapped in before every file has checked, and versao.txt waits for a whole run.
    EXPECT_FALSE(fs::exists(pasta.caminho / "Vellumhold"));
    // Vellumhold itself arrived whole, but its temporary file goes too when a later file fails.
    EXPECT_FALSE(fs::exists(pasta.caminho / "Vellumhold.baixando"));
    EXPECT_FALSE(fs::exists(pasta.caminho / "versao.txt"));
}

TEST_F(UpdateTest, RespostaQueNaoE200) {
    publicacao.publica(release);
    publicacao.serve("dados/mapa.json", "sumiu", 404);
    auto r = roda();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texto(), "servidor respondeu 404 para dados/mapa.json");
    EXPECT_FALSE(fs::exists(pasta.caminho / "dados/mapa.json.baixando"));

    // dados/mapa.json still answers 404, but the signature is fetched before any release file, so
    // its 503 is the error that shows.
    publicacao.serve("manifest.sig", "", 503);
    r = roda();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texto(), "servidor respondeu 503 para manifest.sig");
    // A server that fails says nothing about the manifest, so the error must not match either of
    // the kinds that condemn one.
    EXPECT_FALSE(r.error().is(update::ErrManifesto) || r.error().is(update::ErrAssinatura));
}

// Tests both sides of the limit: exactly kMaxPequeno bytes pass and one more is refused.
TEST_F(UpdateTest, ArquivosPequenosAteUmMebibyte) {
    publicacao.publica(release);
    const auto json = release.manifesto();
    // White space around the signature is ignored, so the padding keeps it valid.
    auto sig = release.assina(json);
    // Pads with spaces up to exactly the limit.
    sig.resize(update::kMaxPequeno, ' ');
    publicacao.serve("manifest.sig", sig);
    auto r = roda();
    EXPECT_TRUE(r) << r.error().texto();

    // One byte over. The signature inside is still good, so only the size can cause the refusal.
    sig.push_back(' ');
    publicacao.serve("manifest.sig", sig);
    r = roda();
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().is(update::ErrManifesto));
    EXPECT_EQ(r.error().texto(), "manifesto invalido: manifest.sig grande demais");

    // The oversized manifest.sig is still being served; the error names manifest.json, which is
    // fetched first.
    publicacao.serve("manifest.json", std::string(update::kMaxPequeno + 1, ' '));
    r = roda();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texto(), "manifesto invalido: manifest.json grande demais");
}

TEST_F(UpdateTest, TrocaQueFalhaPerguntaSeOJogoEstaAberto) {
    publicacao.publica(release);
    // A folder where the client should be: nothing can be renamed over it.
    grava(pasta.caminho / "Vellumhold" / "preso", "x");
    auto r = roda();
    ASSERT_FALSE(r);
    // The end of the message is the system's text for EISDIR, which rename gives when a file would
    // replace a folder.
    EXPECT_EQ(r.error().texto(),
              "não deu para trocar Vellumhold (o jogo está aberto?): Is a directory");
    EXPECT_FALSE(fs::exists(pasta.caminho / "Vellumhold.baixando"));
}

TEST_F(UpdateTest, ProgressoNoMaximoACada100ms) {
    // 40 pieces of 16384 bytes, 655360 in all.
    release.arquivos["grande.bin"] = std::string(40 * 16384, 'g');
    publicacao.publica(release);
    // 40 pieces 25 ms apart: about a second of download.
    publicacao.lento("grande.bin", release.arquivos["grande.bin"], 16384,
                     std::chrono::milliseconds(25));
    auto r = roda();
    ASSERT_TRUE(r) << r.error().texto();
    std::vector<Relato> baixando;
    std::ranges::copy_if(relatos.lista, std::back_inserter(baixando),
                         [](const Relato& x) { return x.fase == "baixando"; });
    // About 1000 ms of download at one report per 100 ms gives around 10. The bounds leave room
    // for a slow machine, yet 13 is far below the 40 that one report per piece would make.
    ASSERT_GE(baixando.size(), 3u);
    EXPECT_LE(baixando.size(), 13u);
    for (std::size_t i = 1; i < baixando.size(); ++i) {
        // Holds for the first and last download reports too, not only those in the middle.
        EXPECT_GE(baixando[i].quando - baixando[i - 1].quando, update::kIntervaloProgresso);
        EXPECT_GE(baixando[i].feito, baixando[i - 1].feito);
    }
}

// The server holds back its headers for 5 s while the deadline is 200 ms away, so the updater has
// to give up in the middle of a wait.
TEST_F(UpdateTest, ContextoCanceladoInterrompeOPedido) {
    publicacao.publica(release);
    publicacao.atrasa(std::chrono::seconds(5));
    const auto inicio = std::chrono::steady_clock::now();
    // Called directly, since roda() has no way to pass a deadline. No progress callback is given
    // here.
    auto r = publicacao.atualizador(pasta.caminho, release.chavePublica)
                 .Atualiza({.prazo = inicio + std::chrono::milliseconds(200)}, {});
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().is(net::ErrCancelado)) << r.error().texto();
    // The bound lies between the 200 ms deadline and the 5 s delay: staying under it shows the
    // wait was broken off, not sat out.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(3));
}

TEST_F(UpdateTest, DownloadCutMidwayLeavesNoTemporaryFile) {
    release.arquivos["grande.bin"] = std::string(64 * 1024, 'g');
    publicacao.publica(release);
    // 65536 bytes in pieces of 4096 are 16 pieces, or about 800 ms. The deadline of 300 ms
    // therefore falls after some six pieces, with the temporary file partly written.
    publicacao.lento("grande.bin", release.arquivos["grande.bin"], 4096,
                     std::chrono::milliseconds(50));
    auto r =
        publicacao.atualizador(pasta.caminho, release.chavePublica)
            .Atualiza({.prazo = std::chrono::steady_clock::now() + std::chrono::milliseconds(300)},
                      {});
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().is(net::ErrCancelado)) << r.error().texto();
    EXPECT_FALSE(fs::exists(pasta.caminho / "grande.bin.baixando"));
    EXPECT_FALSE(fs::exists(pasta.caminho / "grande.bin"));
}

// A link at any of the places the updater writes to must stop the run, because following it would
// change files outside the folder.
TEST_F(UpdateTest, LinksNaPastaSaoRecusadosSemEscreverFora) {
    PastaTemporaria fora;
    grava(fora.caminho / "alvo", "de fora");
    ::chmod((fora.caminho / "alvo").c_str(), 0600);
    struct Caso {
        std::string nome;
        std::function<void(const fs::path&)> prepara;
        std::string caminho;  // the name the error gives
    };
    // The links stand in for a folder on the way to a file, the temporary file, the final file and
    // versao.txt. The error names the link itself, so the first case gives "dados" and not
    // "dados/mapa.json".
    const Caso casos[] = {
        {"folder",
         [&](const fs::path& p) { fs::create_directory_symlink(fora.caminho, p / "dados"); },
         "dados"},
        {"download in progress",
         [&](const fs::path& p) {
             // Opening this name for writing in the usual way would follow the link and truncate
             // the target.
             fs::create_symlink(fora.caminho / "alvo", p / "Vellumhold.baixando");
         },
         "Vellumhold.baixando"},
        {"final file",
         [&](const fs::path& p) { fs::create_symlink(fora.caminho / "alvo", p / "Vellumhold"); },
         "Vellumhold"},
        {"versao.txt",
         [&](const fs::path& p) { fs::create_symlink(fora.caminho / "alvo", p / "versao.txt"); },
         "versao.txt"},
    };
    publicacao.publica(release);
    for (const auto& caso : casos) {
        // A new folder for each case, so the link of one does not stop the next.
        PastaTemporaria local;
        caso.prepara(local.caminho);
        auto r = publicacao.atualizador(local.caminho, release.chavePublica).Atualiza({}, {});
        ASSERT_FALSE(r) << caso.nome;
        EXPECT_TRUE(r.error().is(update::ErrLink)) << caso.nome << ": " << r.error().texto();
        EXPECT_EQ(r.error().texto(), "link simbólico na pasta de atualização: " + caso.caminho)
            << caso.nome;
        // The content shows a write through the link, the mode a chmod through it, and the entry
        // count below a file created inside the linked folder.
        EXPECT_EQ(le(fora.caminho / "alvo"), "de fora") << caso.nome;
        struct stat info {};
        ASSERT_EQ(::stat((fora.caminho / "alvo").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << caso.nome;
        EXPECT_EQ(std::distance(fs::directory_iterator(fora.caminho), fs::directory_iterator()), 1)
            << caso.nome << ": nothing new outside";
    }
}

// A release that fails anywhere leaves the one before whole: no file of the new one is swapped
// in before all have checked, and a swap that fails puts back the ones before it.
TEST_F(UpdateTest, UmaFalhaNoMeioDeixaAReleaseAnteriorInteira) {
    // With these two the order is Vellumhold, a.bin, dados/mapa.json, z.bin, so there are files on
    // both sides of the one that arrives corrupted and z.bin comes last.
    release.arquivos["a.bin"] = "a1";
    release.arquivos["z.bin"] = "z1";
    publicacao.publica(release);
    ASSERT_TRUE(roda());
    const auto antiga = release.arquivos;
    // The old release is whole when every file has its old content, versao.txt still gives the old
    // number and no .baixando file is left at any depth.
    const auto confereAntiga = [&](const std::string& quando) {
        for (const auto& [caminho, conteudo] : antiga) {
            EXPECT_EQ(le(pasta.caminho / caminho), conteudo) << quando << ": " << caminho;
        }
        EXPECT_EQ(le(pasta.caminho / "versao.txt"), "1.4.0\n") << quando;
        for (const auto& e : fs::recursive_directory_iterator(pasta.caminho)) {
            EXPECT_FALSE(e.path().string().ends_with(".baixando")) << quando << ": " << e.path();
        }
    };

    release.versao = "1.5.0";
    // Every file changes, so all are pending and a partial swap would show in whichever file it
    // touched.
    for (auto& [caminho, conteudo] : release.arquivos)
        conteudo += " novo";
    publicacao.publica(release);
    // The file in the middle comes corrupted.
    publicacao.serve("dados/mapa.json", "estragado");
    ASSERT_FALSE(roda());
    confereAntiga("download");

    // The last file cannot be swapped: the two before it go back.
    publicacao.publica(release);
    // A folder with something in it takes the place of z.bin, so the rename over it fails after
    // the downloads have checked.
    fs::remove(pasta.caminho / "z.bin");
    grava(pasta.caminho / "z.bin" / "preso", "x");
    auto r = roda();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texto(), "não deu para trocar z.bin (o jogo está aberto?): Is a directory");
    // The test itself took z.bin away, so it puts the old one back before comparing; the other
    // files must have been restored by the updater.
    fs::remove_all(pasta.caminho / "z.bin");
    grava(pasta.caminho / "z.bin", "z1");
    confereAntiga("swap");

    // With the obstacle gone the same release installs in the same folder, so the failed runs left
    // nothing that blocks a later one.
    ASSERT_TRUE(roda());
    for (const auto& [caminho, conteudo] : release.arquivos)
        EXPECT_EQ(le(pasta.caminho / caminho), conteudo);
    EXPECT_EQ(le(pasta.caminho / "versao.txt"), "1.5.0\n");
}

// All releases here keep the same versao, so what decides is the signing time alone, against the
// last accepted one kept in emitido.txt.
TEST_F(UpdateTest, ReleaseEmitidaAntesDaJaAceitaERecusada) {
    // Without the field, releases pass while none with it has been seen.
    publicacao.publica(release);
    ASSERT_TRUE(roda());
    EXPECT_FALSE(fs::exists(pasta.caminho / "emitido.txt"));

    release.emitido = 2000;
    publicacao.publica(release);
    ASSERT_TRUE(roda());
    EXPECT_EQ(le(pasta.caminho / "emitido.txt"), "2000\n");

    release.emitido = 2000;  // the same release again, as every start fetches it
    ASSERT_TRUE(roda());
    const auto instalada = le(pasta.caminho / "Vellumhold");

    struct Caso {
        std::optional<std::int64_t> emitido;
        std::string texto;
    };
    // The limit is the accepted 2000: 1999 is refused and 2000 passed above. Once a dated release
    // is in, one without a date is refused too, or leaving the field out would escape the
    // comparison.
    const Caso casos[] = {
        {1999, "manifesto invalido: emitido em 1999, antes do já aceito (2000)"},
        {std::nullopt, "manifesto invalido: sem data de emissão depois de um emitido em 2000"},
    };
    for (const auto& caso : casos) {
        release.emitido = caso.emitido;
        // Different content from what is installed, so a release that slipped through would show
        // in the file.
        release.arquivos["Vellumhold"] = "#!/bin/sh\necho antigo com falha conhecida\n";
        publicacao.publica(release);
        auto r = roda();
        ASSERT_FALSE(r);
        EXPECT_TRUE(r.error().is(update::ErrManifesto));
        EXPECT_EQ(r.error().texto(), caso.texto);
        EXPECT_EQ(le(pasta.caminho / "Vellumhold"), instalada);
        EXPECT_EQ(le(pasta.caminho / "emitido.txt"), "2000\n");
    }
    // One second later is enough. The two refusals left 2000 in place, and only this accepted
    // release moves it on.
    release.emitido = 2001;
    publicacao.publica(release);
    ASSERT_TRUE(roda());
    EXPECT_EQ(le(pasta.caminho / "emitido.txt"), "2001\n");
}

}  // namespace
