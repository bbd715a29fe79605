/*
 * Checks typed reads of JSON fields. campo returns a result that holds an optional, so a wrong
 * type is an error while an absent or null field is a success with nothing in it. le fills a
 * variable of the caller instead, and the refusals are tested through it.
 */
#include "vh/json.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Json = nlohmann::json;
using vh::json::campo;
using vh::json::Chaves;

TEST(Json, FieldOfTheAskedTypeOrAnErrorNamingIt) {
    const auto registro = Json::parse(R"({"n": 7, "grande": 5000000000, "neg": -1, "real": 1.5,
        "t": "x", "b": true, "l": [1], "nulo": null})");
    EXPECT_EQ(campo<int>(registro, "n").value(), 7);
    // Too large for 32 bits, so the same field is refused in the table below when read into an
    // int.
    EXPECT_EQ(campo<std::int64_t>(registro, "grande").value(), 5000000000);
    EXPECT_EQ(campo<std::string>(registro, "t").value(), "x");
    EXPECT_EQ(campo<bool>(registro, "b").value(), true);
    EXPECT_EQ(campo<Json::array_t>(registro, "l").value()->size(), 1u);
    EXPECT_FALSE(campo<int>(registro, "nulo").value().has_value());
    EXPECT_FALSE(campo<int>(registro, "ausente").value().has_value());
    // An array where the object should be counts as a missing field, not as an error.
    EXPECT_FALSE(campo<int>(Json::array(), "n").value().has_value());

    struct Caso {
        vh::Resultado<void> lido;
        std::string texto;
    };
    int i = 0;
    std::uint32_t u = 0;
    std::string t;
    bool b = false;
    // The reads run in order while this table is built, so each refusal has already happened when
    // the loop starts.
    const Caso ruins[] = {
        {vh::json::le(registro, "grande", i), R"(campo "grande" não é um inteiro de 32 bits)"},
        {vh::json::le(registro, "neg", u), R"(campo "neg" não é um inteiro de 32 bits)"},
        {vh::json::le(registro, "real", i), R"(campo "real" não é um inteiro de 32 bits)"},
        {vh::json::le(registro, "n", t), R"(campo "n" não é texto)"},
        {vh::json::le(registro, "n", b), R"(campo "n" não é um booleano)"},
        {vh::json::le(registro, "t", i), R"(campo "t" não é um inteiro de 32 bits)"},
    };
    for (const auto& caso : ruins) {
        ASSERT_FALSE(caso.lido) << caso.texto;
        EXPECT_EQ(caso.lido.error().texto(), caso.texto);
    }
    EXPECT_EQ(i, 0);  // a refused field leaves the destination alone
}

TEST(Json, KeysWithoutRegardToCaseTakeTheLastNonNullMatch) {
    // ordered_json keeps the document order, on which the last match depends; the sorted plain
    // type would put "ONLINE" before "Online" and make true the last non-null match.
    const auto registro =
        nlohmann::ordered_json::parse(R"({"Online": true, "ONLINE": false, "online": null})");
    EXPECT_EQ(campo<bool>(registro, "online", Chaves::semCaixa).value(), false);
    EXPECT_FALSE(campo<bool>(registro, "online").value().has_value());  // exact: only the null
}

TEST(Json, RecordIsAnObjectOrNull) {
    EXPECT_TRUE(vh::json::registro(Json(), "arquivo"));
    EXPECT_TRUE(vh::json::registro(Json::object(), "arquivo"));
    auto r = vh::json::registro(Json::array(), "arquivo");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texto(), "arquivo não é um objeto");
}

}  // namespace
