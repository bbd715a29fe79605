/*
 * Checks what the proxy accepts before it makes a connection: the server origin, the session
 * store, the pin list and the presence of a certificate. Novo turns a server text into an origin
 * or an error, and the table compares whichever comes out. ParsePins either yields every digest in
 * the order given or refuses the whole list, naming the piece at fault. Error texts are compared
 * in full, so a change of wording has to be made here as well.
 */
#include <gtest/gtest.h>

#include "proxy/proxy.hpp"
#include "proxy/sessao_memoria.hpp"

namespace vh::proxy {
namespace {

struct CasoNovo {
    std::string servidor;
    std::string esperado;  // the error text, or "origem " and the origin
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of CasoNovo. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const CasoNovo& c, std::ostream* os) {
    *os << c.servidor;
}

class NovoTest : public ::testing::TestWithParam<CasoNovo> {};

TEST_P(NovoTest, ValidatesTheServerOrigin) {
    const auto& caso = GetParam();
    auto p = Novo({.Servidor = caso.servidor,
                   .Versao = "0.1.21",
                   .Sessao = std::make_shared<SessaoMemoria>()});
    // The "origem " prefix keeps success and failure apart in one string, so an error text can
    // never pass for an origin.
    EXPECT_EQ(p ? "origem " + p->origem() : p.error().texto(), caso.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NovoTest,
    ::testing::Values(
        CasoNovo{"https://jogo.example", "origem https://jogo.example"},
        CasoNovo{"HTTPS://Jogo.Example:8443///", "origem https://Jogo.Example:8443"},
        CasoNovo{"https://jogo.example/base/", "origem https://jogo.example"},
        CasoNovo{"http://localhost:8080/", "origem http://localhost:8080"},
        CasoNovo{"http://127.0.0.1", "origem http://127.0.0.1"},
        CasoNovo{"http://[::1]:9000", "origem http://[::1]:9000"},
        CasoNovo{"http://192.168.0.10:8080", "servidor remoto exige https"},
        CasoNovo{"http://localhost.jogo.example", "servidor remoto exige https"},
        CasoNovo{"", "servidor invalido: \"\""}, CasoNovo{"/", "servidor invalido: \"/\""},
        CasoNovo{"jogo.example", "servidor invalido: \"jogo.example\""},
        CasoNovo{"localhost:8080", "servidor invalido: \"localhost:8080\""},
        CasoNovo{" https://jogo.example", "servidor invalido: \" https://jogo.example\""},
        CasoNovo{"ftp://jogo.example", "servidor invalido: \"ftp://jogo.example\""},
        CasoNovo{"https://", "servidor invalido: \"https://\""},
        CasoNovo{"https:///jogo", "servidor invalido: \"https:///jogo\""},
        CasoNovo{"://jogo.example", "servidor invalido: \"://jogo.example\""},
        CasoNovo{"https://jo go.example", "servidor invalido: \"https://jo go.example\""},
        CasoNovo{"https://jogo.example:porta", "servidor invalido: \"https://jogo.example:porta\""},
        CasoNovo{"https://[::1", "servidor invalido: \"https://[::1\""},
        CasoNovo{"https://jogo.example/%zz", "servidor invalido: \"https://jogo.example/%zz\""},
        // Quoting of the untrimmed text: escapes for controls and bad bytes, UTF-8 kept.
        CasoNovo{"https://jogo\t.example/\n", "servidor invalido: \"https://jogo\\t.example/\\n\""},
        CasoNovo{"https://ação\"\\\x01\xff\u00a0/",
                 "servidor invalido: \"https://ação\\\"\\\\\\x01\\xff\\u00a0/\""}));

// The last line fixes the order: with both a remote http origin and no store, the origin is what
// gets reported. The error can be matched by its kind as well as by its text.
TEST(Novo, NeedsASessionStoreAfterTheOriginChecks) {
    EXPECT_EQ(Novo({.Servidor = "https://jogo.example"}).error().texto(), "sessao obrigatoria");
    EXPECT_TRUE(Novo({.Servidor = "https://jogo.example"}).error().is(ErrSessaoObrigatoria));
    EXPECT_EQ(Novo({.Servidor = "http://10.0.0.1"}).error().texto(), "servidor remoto exige https");
}

constexpr const char* kPinA = "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=";  // SHA-256 of ""
constexpr const char* kPinB = "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=";  // SHA-256 of "abc"

TEST(ParsePins, SkipsBlankPiecesAndKeepsOrder) {
    // Blank input is a success with an empty list, not an error. The no-break space counts as
    // blank too, so trimming goes beyond ASCII.
    for (const char* vazio : {"", " , ", ",,\t,\n", "\u00a0"}) {
        auto pins = ParsePins(vazio);
        ASSERT_TRUE(pins.has_value()) << vazio;
        EXPECT_TRUE(pins->empty()) << vazio;
    }
    // Splitting at the commas gives four pieces, two of them blank. The first bytes below, 0xba
    // and then 0xe3, show that kPinB stayed ahead of kPinA.
    auto pins = ParsePins(std::string(" ") + kPinB + " ,, " + kPinA + ",");
    ASSERT_TRUE(pins.has_value());
    ASSERT_EQ(pins->size(), 2u);
    EXPECT_EQ((*pins)[0][0], 0xba);
    EXPECT_EQ((*pins)[0][31], 0xad);
    EXPECT_EQ((*pins)[1][0], 0xe3);
}

TEST(ParsePins, RejectsAnyPieceThatIsNotA32ByteDigest) {
    const std::string a = kPinA;
    // texto is the input and peca the piece the error must quote. One bad piece spoils the list
    // even after a good one, and it is quoted trimmed outside but not inside: " x y " becomes "x
    // y". The 31 and 33 byte rows are as long in base64 as a real pin, so the decoded length has
    // to be checked.
    const struct {
        std::string texto, peca;
    } casos[] = {
        {"abc", "abc"},
        {a + ", x y ", "x y"},
        {a.substr(0, 43), a.substr(0, 43)},  // padding missing
        {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==",
         "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=="},  // 31 bytes
        {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
         "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},  // 33 bytes
        {"47DEQpj8HBSa-_TImW-5JCeuQeRkm5NMpJWZG3hSuFU=",
         "47DEQpj8HBSa-_TImW-5JCeuQeRkm5NMpJWZG3hSuFU="},  // URL alphabet
        {"=47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU",
         "=47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU"},
        {"\"pin\"", "\"pin\""},
    };
    for (const auto& caso : casos) {
        auto r = ParsePins(caso.texto);
        ASSERT_FALSE(r.has_value()) << caso.texto;
        EXPECT_TRUE(r.error().is(ErrPinInvalido));
        // Just one row contains quotes, so its escaped form is written out by hand here.
        EXPECT_EQ(r.error().texto(),
                  "pin invalido: \"" + (caso.peca == "\"pin\"" ? "\\\"pin\\\"" : caso.peca) + "\"");
    }
}

TEST(ConfereChave, NoCertificateIsRefusedWithItsOwnText) {
    Pin pin{};
    // The list holds one pin, so the refusal comes from the missing certificate and not from a
    // lack of pins.
    EXPECT_EQ(confereChave(nullptr, {&pin, 1}).error().texto(), "servidor sem certificado");
}

}  // namespace
}  // namespace vh::proxy
