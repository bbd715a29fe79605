/*
 * Checks the header list, which matches names without regard to case, and the text body, which a
 * caller drains by repeated reads until one returns zero.
 */
#include "vh/http.hpp"

#include <gtest/gtest.h>

using vh::http::Cabecalhos;

TEST(Cabecalhos, NamesIgnoreCaseAndKeepOrder) {
    Cabecalhos c;
    c.adiciona("Set-Cookie", "a=1");
    c.adiciona("content-type", "text/plain");
    c.adiciona("set-cookie", "b=2");
    EXPECT_EQ(c.primeiro("CONTENT-TYPE"), "text/plain");
    EXPECT_EQ(c.todos("Set-Cookie"), (std::vector<std::string_view>{"a=1", "b=2"}));
    EXPECT_EQ(c.primeiro("Accept"), "");
    EXPECT_FALSE(c.tem("Accept"));

    // define puts one entry in place of both cookies, so a single field is left after the removal
    // below.
    c.define("SET-COOKIE", "c=3");
    EXPECT_EQ(c.todos("set-cookie"), (std::vector<std::string_view>{"c=3"}));
    c.remove("Content-Type");
    EXPECT_EQ(c.campos().size(), 1u);
}

TEST(Corpo, TextBodyIsReadInPiecesThenEnds) {
    auto corpo = vh::http::corpoDeTexto("abcdefg");
    // Smaller than the text on purpose: seven bytes need at least three reads.
    char buf[3];
    std::string lido;
    for (;;) {
        auto n = corpo->le(buf);
        ASSERT_TRUE(n.has_value());
        if (*n == 0) break;
        lido.append(buf, *n);
    }
    EXPECT_EQ(lido, "abcdefg");
}
