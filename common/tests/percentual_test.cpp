/*
 * Checks percent decoding, percent escaping and path cleaning with tables of inputs and expected
 * outputs. Decoding takes hex digits of either case and refuses a text with a broken escape.
 * Escaping writes upper-case hex and is told which punctuation to leave alone.
 */
#include "vh/percentual.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(Percentual, DecodesEveryWellFormedEscape) {
    // Decoding is a single pass: "%25zz" gives "%zz", and the percent sign it produced does not
    // start another escape.
    const std::pair<std::string, std::string> casos[] = {
        {"/a%20b", "/a b"},
        {"%C3%A3%c3%a3", "\xC3\xA3\xC3\xA3"},
        {"%2F%2e", "/."},
        {"%00", std::string(1, '\0')},
        {"sem-escape", "sem-escape"},
        {"", ""},
        {"%25zz", "%zz"},
    };
    for (const auto& [entrada, saida] : casos) {
        auto r = vh::decodificaPercentual(entrada);
        ASSERT_TRUE(r.has_value()) << entrada;
        EXPECT_EQ(*r, saida) << entrada;
    }
}

TEST(Percentual, RefusesMalformedEscapes) {
    // "%%41" fails at its first percent sign, which is followed by "%4" and not by two hex digits.
    for (const char* ruim : {"%", "%4", "a%", "%zz", "%4g", "/x%2", "%%41"}) {
        auto r = vh::decodificaPercentual(ruim);
        ASSERT_FALSE(r.has_value()) << ruim;
        EXPECT_TRUE(r.error().is(vh::ErrEscapeInvalido)) << ruim;
    }
}

TEST(Percentual, EscapesWhatTheChosenSetLeavesOut) {
    struct Caso {
        std::string entrada;
        std::string_view livres;
        std::string saida;
    };
    const Caso casos[] = {
        {"/a b/c?d#e%f", vh::kLivresNoCaminho, "/a%20b/c%3Fd%23e%25f"},
        {"Jo\xC3\xA3o", vh::kLivresNoCaminho, "Jo%C3%A3o"},
        {"-_.~$&+,/:;=@", vh::kLivresNoCaminho, "-_.~$&+,/:;=@"},
        {"!'()*", vh::kLivresNoCaminho, "%21%27%28%29%2A"},
        {"!'()*", vh::kLivresNaSintaxe, "!'()*"},
        {std::string("a\0b", 3), vh::kLivresNoCaminho, "a%00b"},
        {"\"<>\\^`{|}", vh::kLivresNaSintaxe, "%22%3C%3E%5C%5E%60%7B%7C%7D"},
    };
    for (const auto& c : casos) {
        const auto escapado = vh::escapaPercentual(c.entrada, c.livres);
        EXPECT_EQ(escapado, c.saida) << c.entrada;
        // Decoding must give the input back; a failed decode shows as a mismatch, since no input
        // here is "?".
        EXPECT_EQ(vh::decodificaPercentual(escapado).value_or("?"), c.entrada) << c.entrada;
    }
}

TEST(Percentual, CleansPathsLikeGo) {
    // A rooted path drops ".." at the top, so "/../a" gives "/a"; a relative one keeps what it
    // cannot resolve, so "a/../.." gives "..".
    const std::pair<const char*, const char*> casos[] = {
        {"", "."},           {"a//b", "a/b"},        {"./a/", "a"},          {"a/../..", ".."},
        {"/../a", "/a"},     {"a/b/../c", "a/c"},    {"../../a", "../../a"}, {"/", "/"},
        {"/a/./b/", "/a/b"}, {"/a/b/../../..", "/"}, {"//x//y", "/x/y"},     {"a/..", "."},
        {"/..", "/"},
    };
    for (const auto& [entrada, saida] : casos)
        EXPECT_EQ(vh::limpaCaminho(entrada), saida) << entrada;
}

}  // namespace
