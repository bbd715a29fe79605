/*
 * Checks quoting, trimming and base64 decoding of text.
 */
#include "vh/texto.hpp"

#include <gtest/gtest.h>

TEST(Texto, QuotesLikeAnEscapedLiteral) {
    EXPECT_EQ(vh::citado("a\"b\\c"), R"("a\"b\\c")");
    EXPECT_EQ(vh::citado("tab\there\n"), R"("tab\there\n")");
    // Valid UTF-8 passes unchanged, while the lone byte below, which is not UTF-8, is written as
    // an escape.
    EXPECT_EQ(vh::citado("ação"), "\"ação\"");
    EXPECT_EQ(vh::citado("\xff"), R"("\xff")");
}

TEST(Texto, TrimsUnicodeOrProtocolWhiteSpace) {
    EXPECT_EQ(vh::aparaEspacos("\u3000 \t x y\u00a0\n"), "x y");
    EXPECT_EQ(vh::aparaEspacos(" \u2003 "), "");
    EXPECT_EQ(vh::aparaAscii("\t a b \r\n"), "a b");
    // The no-break space is not ASCII, so this trim leaves it where aparaEspacos removes it.
    EXPECT_EQ(vh::aparaAscii("\u00a0a"), "\u00a0a");
}

TEST(Texto, Base64IsStrictAboutItsShape) {
    using Bytes = std::vector<unsigned char>;
    EXPECT_EQ(vh::deBase64("aGk="), (Bytes{'h', 'i'}));
    EXPECT_EQ(vh::deBase64("aGkh"), (Bytes{'h', 'i', '!'}));
    EXPECT_EQ(vh::deBase64("aA=="), (Bytes{'h'}));
    // Line breaks inside the data are skipped; a space, as in " aGkh" below, is refused.
    EXPECT_EQ(vh::deBase64("aG\r\nkh"), (Bytes{'h', 'i', '!'}));
    EXPECT_EQ(vh::deBase64(""), Bytes{});
    for (const char* ruim : {"aGk", "aG=h", "aA=a", "a===", "aGk*", " aGkh", "aGkh=", "-_-_"}) {
        EXPECT_EQ(vh::deBase64(ruim), std::nullopt) << ruim;
    }
}
