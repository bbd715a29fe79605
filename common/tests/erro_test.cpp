/*
 * Checks how errors carry text and identity. A fixed error is recognised by which object it is and
 * not by its text, and wrapping puts context in front while the fixed errors underneath stay
 * findable through is(). The last test passes a failed result up through falha with no context,
 * with plain text and with a second fixed error.
 */
#include "vh/erro.hpp"

#include <gtest/gtest.h>

namespace {

const vh::ErroFixo ErrA{"falha"};
const vh::ErroFixo ErrB{"falha"};  // same text, different error

TEST(Erro, FixedErrorKeepsItsTextAndIdentity) {
    vh::Erro e = ErrA;
    EXPECT_EQ(e.texto(), "falha");
    EXPECT_TRUE(e.is(ErrA));
    EXPECT_FALSE(e.is(ErrB));
}

TEST(Erro, DetailIsJoinedAfterTheFixedText) {
    vh::Erro e(ErrA, "arquivo x.js");
    EXPECT_EQ(e.texto(), "falha: arquivo x.js");
    EXPECT_TRUE(e.is(ErrA));
}

TEST(Erro, PlainErrorWrapsNoFixedError) {
    // Spelled like ErrA, yet is() refuses it: equal text gives no identity.
    vh::Erro e("falha");
    EXPECT_FALSE(e.is(ErrA));
    vh::Resultado<int> r = std::unexpected(e);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().texto(), "falha");
}

TEST(Erro, ContextKeepsTheFixedErrorsItWraps) {
    const vh::ErroFixo ErrC{"contexto"};
    const vh::Erro dentro(ErrA, "x.js");
    const vh::Erro meio("conteudo", dentro);
    EXPECT_EQ(meio.texto(), "conteudo: falha: x.js");
    EXPECT_TRUE(meio.is(ErrA));
    EXPECT_FALSE(meio.is(ErrB));

    const vh::Erro fora(ErrC, meio);
    EXPECT_EQ(fora.texto(), "contexto: conteudo: falha: x.js");
    EXPECT_TRUE(fora.is(ErrC));
    EXPECT_TRUE(fora.is(ErrA));

    // Neither layer holds a fixed error, so is() has nothing to find.
    EXPECT_FALSE(vh::Erro("pins", vh::Erro("sem fixo")).is(ErrA));
}

TEST(Erro, FalhaPassesTheErrorUpWithOrWithoutContext) {
    const vh::Resultado<int> r = std::unexpected(vh::Erro(ErrA, "x"));
    const vh::Resultado<void> igual = vh::falha(r);
    EXPECT_EQ(igual.error().texto(), "falha: x");
    EXPECT_TRUE(igual.error().is(ErrA));

    const vh::Resultado<std::string> comTexto = vh::falha(r, "proxy");
    EXPECT_EQ(comTexto.error().texto(), "proxy: falha: x");
    EXPECT_TRUE(comTexto.error().is(ErrA));

    const vh::Resultado<void> comFixo = vh::falha(r, ErrB);
    // The text doubles because ErrB and ErrA are both spelled "falha"; is() still finds each of
    // them.
    EXPECT_EQ(comFixo.error().texto(), "falha: falha: x");
    EXPECT_TRUE(comFixo.error().is(ErrA));
    EXPECT_TRUE(comFixo.error().is(ErrB));
}

}  // namespace
