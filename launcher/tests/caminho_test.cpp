/*
 * Checks which paths caminhoSeguro accepts: dots inside a name pass, while empty, absolute,
 * backslashed or unnormalised paths fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "passos.hpp"

using vh::update::caminhoSeguro;

TEST(CaminhoSeguro, AceitaSoCaminhosRelativosLimpos) {
    for (const char* bom : {"Vellumhold", "dados/mapa.json", "a/b/c.txt", "sons/a b.mp3", "..a",
                            "a..", "a/..b", ".oculto"}) {
        EXPECT_TRUE(caminhoSeguro(bom)) << bom;
    }
    // The explicit length keeps the NUL inside the string; without it the text would end at "a".
    const std::string comNul("a\0b", 3);
    for (const std::string& ruim :
         std::vector<std::string>{"", "../x", "..", "/etc/passwd", "a\\b", "a//b", "./a", "a/",
                                  "a/./b", "a/../b", "a/b/..", ".", "a/.", comNul}) {
        EXPECT_FALSE(caminhoSeguro(ruim)) << ruim;
    }
}
