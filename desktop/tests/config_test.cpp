/*
 * Checks how the client configuration is loaded, saved and located on disk. The load and save
 * tests share a fixture that gives each of them its own temporary directory and a config path
 * whose parent folder does not exist yet. Files are planted or read back with plain streams, so
 * what is compared is the bytes on disk and not just a round trip through the library. The last
 * test needs no fixture but changes environment variables for the whole process, and so puts their
 * values back at the end.
 */
#include "vh/config/config.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using vh::config::Config;

namespace {

class ConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so the template has to be a writable array
        // and not a pointer to a literal.
        char modelo[] = "/tmp/vh-config-XXXXXX";
        raiz = mkdtemp(modelo);
        caminho = (raiz / "Vellumhold" / "config.json").string();
    }
    void TearDown() override { fs::remove_all(raiz); }

    static void escreve(const fs::path& arquivo, const std::string& texto) {
        fs::create_directories(arquivo.parent_path());
        std::ofstream(arquivo) << texto;
    }
    static std::string le(const fs::path& arquivo) {
        std::ifstream f(arquivo);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    fs::path raiz;
    std::string caminho;
};

// Width and height count only as a pair: 1600 with 720 falls back to 1280x720 although each number
// occurs in an accepted size, while "som" from the same file is kept. A null or unknown key leaves
// the other values standing, but a wrong type or broken JSON discards the whole file.
TEST_F(ConfigTest, LoadRules) {
    struct Caso {
        const char* texto;
        Config esperado;
    };
    const Caso casos[] = {
        {R"({"largura":1600,"altura":900,"telaCheia":true,"som":false})", {1600, 900, true, false}},
        {R"({"largura":1000,"altura":700})", {1280, 720, false, true}},
        {R"({"largura":1600,"altura":720,"som":false})", {1280, 720, false, false}},
        {R"({"som":false})", {1280, 720, false, false}},
        {R"({"som":false,"desconhecida":[1,2]})", {1280, 720, false, false}},
        {R"({"largura":1920,"altura":1080,"som":null})", {1920, 1080, false, true}},
        {R"({"largura":"1600","altura":900,"som":false})", {}},  // wrong type: all defaults
        {R"({"largura":1600.5,"altura":900})", {}},
        {R"({"largura":1600,"altura":900,"som":fal)", {}},  // malformed
        {"[]", {}},
        {"", {}},
    };
    for (const auto& c : casos) {
        escreve(caminho, c.texto);
        EXPECT_EQ(vh::config::Carrega(caminho), c.esperado) << c.texto;
    }
}

TEST_F(ConfigTest, MissingOrUnreadableFileGivesDefaults) {
    EXPECT_EQ(vh::config::Carrega(caminho), Config{});
    EXPECT_EQ(vh::config::Carrega(""), Config{});
    fs::create_directories(caminho);  // a folder where the file should be
    EXPECT_EQ(vh::config::Carrega(caminho), Config{});
}

TEST_F(ConfigTest, FormerLocationIsReadButNeverWritten) {
    // The old file sits in a sibling of the current folder, under the same parent, which is where
    // loading looks when the current file is missing.
    const auto antigo = raiz / "Quillanmarch" / "config.json";
    const std::string textoAntigo =
        R"({"largura":1920,"altura":1080,"telaCheia":false,"som":false})";
    escreve(antigo, textoAntigo);

    auto cfg = vh::config::Carrega(caminho);
    EXPECT_EQ(cfg, (Config{1920, 1080, false, false}));

    // Saving a changed value creates the current file, and from then on that one wins: the reload
    // sees sound on while the old file still says off.
    cfg.Som = true;
    ASSERT_TRUE(vh::config::Salva(caminho, cfg));
    EXPECT_EQ(le(antigo), textoAntigo);
    EXPECT_EQ(vh::config::Carrega(caminho), (Config{1920, 1080, false, true}));

    // Only a file missing from a folder named exactly "Vellumhold" falls back.
    EXPECT_EQ(vh::config::Carrega((raiz / "Outra" / "config.json").string()), Config{});
}

TEST_F(ConfigTest, SaveWritesTheExactFormThroughATemporaryFile) {
    // If the save did not truncate this leftover, some of the 500 x characters would survive after
    // the JSON.
    escreve(caminho + ".tmp", std::string(500, 'x'));  // stale, longer than the new text
    ASSERT_TRUE(vh::config::Salva(caminho, {1600, 900, true, false}));
    EXPECT_EQ(le(caminho),
              "{\n  \"largura\": 1600,\n  \"altura\": 900,\n  \"telaCheia\": true,\n"
              "  \"som\": false\n}");
    EXPECT_FALSE(fs::exists(caminho + ".tmp"));

    // Removing the folder forces the save to create it again, so the modes checked below are the
    // ones it sets and not those left by the helper.
    fs::remove_all(raiz / "Vellumhold");
    ASSERT_TRUE(vh::config::Salva(caminho, {1000, 700, false, true}));  // not a preset
    EXPECT_EQ(vh::config::Carrega(caminho), (Config{1280, 720, false, true}));
    struct stat pasta {};
    struct stat arquivo {};
    ASSERT_EQ(stat((raiz / "Vellumhold").c_str(), &pasta), 0);
    ASSERT_EQ(stat(caminho.c_str(), &arquivo), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(pasta.st_mode & 0777, 0700u);
    EXPECT_EQ(arquivo.st_mode & 0777, 0600u);
}

TEST_F(ConfigTest, SaveFailuresAreReported) {
    EXPECT_EQ(vh::config::Salva("", {}).error().texto(), "sem pasta de config");
    // A regular file stands where a parent folder is needed, so the folder cannot be created and
    // the system's own error text must reach the caller.
    escreve(raiz / "arquivo", "não é pasta");
    const auto r =
        vh::config::Salva((raiz / "arquivo" / "Vellumhold" / "config.json").string(), {});
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().texto().find("Not a directory"), std::string::npos) << r.error().texto();
}

// An empty or unset XDG_CONFIG_HOME falls back to .config under HOME. A relative one does not: it
// gives an empty path even though HOME is usable, and Salva reports an empty path as an error.
TEST(Caminho, FollowsTheUserConfigFolder) {
    struct Caso {
        const char* xdg;
        const char* home;
        const char* esperado;
    };
    const Caso casos[] = {
        {"/x/cfg", "/home/u", "/x/cfg/Vellumhold/config.json"},
        {"", "/home/u", "/home/u/.config/Vellumhold/config.json"},
        {nullptr, "/home/u", "/home/u/.config/Vellumhold/config.json"},
        {"relativa", "/home/u", ""},
        {nullptr, "", ""},
    };
    // Copied into strings because a later setenv may invalidate the pointer that getenv returned.
    const std::string xdgAntes =
        std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    const std::string homeAntes = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const auto& c : casos) {
        if (c.xdg) {
            setenv("XDG_CONFIG_HOME", c.xdg, 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        setenv("HOME", c.home, 1);
        EXPECT_EQ(vh::config::Caminho(), c.esperado)
            << (c.xdg ? c.xdg : "(unset)") << " " << c.home;
    }
    setenv("XDG_CONFIG_HOME", xdgAntes.c_str(), 1);
    setenv("HOME", homeAntes.c_str(), 1);
}

}  // namespace
