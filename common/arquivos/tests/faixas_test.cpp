/*
 * Checks the range header parser and the HTTP date functions with tables of inputs. The range
 * cases all assume a 10-byte file, whose last valid position is 9, and each expected Faixa is a
 * start and a length, not a start and an end.
 */
#include <gtest/gtest.h>

#include "datas.hpp"
#include "faixas.hpp"

namespace vh::arquivos {
namespace {

TEST(LeFaixas, FormasValidas) {
    struct Caso {
        const char* cabecalho;
        std::vector<Faixa> faixas;
    };
    const Caso casos[] = {
        {"", {}},
        {"bytes=0-0", {{0, 1}}},
        {"bytes=2-5", {{2, 4}}},
        {"bytes=5-", {{5, 5}}},
        {"bytes=-3", {{7, 3}}},
        {"bytes=-50", {{0, 10}}},  // a suffix longer than the file is the whole file
        {"bytes=8-99", {{8, 2}}},  // the end is clamped to the file
        {"bytes= 0-1 , ,4-5", {{0, 2}, {4, 2}}},
        {"bytes=0-1,20-30", {{0, 2}}},  // ranges past the end are dropped when others remain
    };
    for (const auto& c : casos) {
        const auto r = leFaixas(c.cabecalho, 10);
        // ASSERT stops the test here on a failure, since the next line dereferences the result.
        ASSERT_TRUE(r.has_value()) << c.cabecalho;
        EXPECT_EQ(*r, c.faixas) << c.cabecalho;
    }
    // Start 2 and length 4 end at byte 2 + 4 - 1 = 5, as the header counts both ends.
    EXPECT_EQ(Faixa({2, 4}).contentRange(10), "bytes 2-5/10");
}

TEST(LeFaixas, Falhas) {
    // A header that cannot be parsed, runs backwards or overflows 64 bits is invalida. One that is
    // well formed but selects no byte is semSobreposicao: position 10 is already past the end, and
    // "-0" asks for the last zero bytes.
    const std::pair<const char*, FalhaDeFaixa> casos[] = {
        {"items=0-1", FalhaDeFaixa::invalida},
        {"bytes=5", FalhaDeFaixa::invalida},
        {"bytes=5-2", FalhaDeFaixa::invalida},
        {"bytes=a-b", FalhaDeFaixa::invalida},
        {"bytes=--3", FalhaDeFaixa::invalida},
        {"bytes=0-99999999999999999999", FalhaDeFaixa::invalida},
        {"bytes=10-", FalhaDeFaixa::semSobreposicao},
        {"bytes=10-20,30-", FalhaDeFaixa::semSobreposicao},
        {"bytes=-0", FalhaDeFaixa::semSobreposicao},
    };
    for (const auto& [cabecalho, falha] : casos) {
        const auto r = leFaixas(cabecalho, 10);
        ASSERT_FALSE(r.has_value()) << cabecalho;
        EXPECT_EQ(r.error(), falha) << cabecalho;
    }
}

TEST(Datas, TresFormasDoHttp) {
    constexpr std::time_t kQuando = 784111777;  // 1994-11-06 08:49:37 UTC, a Sunday
    EXPECT_EQ(formataData(kQuando), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(leData("Sun, 06 Nov 1994 08:49:37 GMT"), kQuando);
    // The two-digit year 94 must be read as 1994.
    EXPECT_EQ(leData("Sunday, 06-Nov-94 08:49:37 GMT"), kQuando);
    // This form names no zone and pads the day with a space; it is still taken as UTC.
    EXPECT_EQ(leData("Sun Nov  6 08:49:37 1994"), kQuando);
    // This date was a Wednesday, so the case also shows that the weekday name is not checked
    // against the date.
    EXPECT_EQ(leData("Sun, 06 Nov 2024 08:49:37 GMT"), 1730882977);
    for (const char* ruim :
         {"", "ontem", "Sun, 06 Nov 1994 08:49:37 UTC", "Sun, 06 Nov 1994 08:49:37 GMT extra",
          "Sun, 32 Nov 1994 08:49:37 GMT", "Sun, 06 Foo 1994 08:49:37 GMT"}) {
        EXPECT_FALSE(leData(ruim).has_value()) << ruim;
    }
}

}  // namespace
}  // namespace vh::arquivos
