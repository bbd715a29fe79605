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
    vh::Erro e("falha");
    EXPECT_FALSE(e.is(ErrA));
    vh::Resultado<int> r = std::unexpected(e);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().texto(), "falha");
}

}  // namespace
