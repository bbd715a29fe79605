/*
 * Checks the parser, its usage text and its errors against a fixed table of three options.
 * Variables come from a map instead of the process, so the results do not depend on the shell that
 * runs the tests. Most tests go through the local analisa, which fixes the program name and the
 * table; the one on main's arguments calls the library overload directly. Full error texts are
 * compared with what uso returns, and a separate test pins down what uso writes.
 */
#include "vh/opcoes.hpp"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

using vh::opcoes::Fonte;
using vh::opcoes::Opcao;

// The desktop's three options, with the built-in default a test would notice.
const std::array<Opcao, 3> kOpcoes{{
    {"servidor", "QUILLA_SERVIDOR", "https://padrao.example", "origem do servidor do jogo"},
    {"conteudo", "QUILLA_CONTEUDO", "", "pasta do jogo no lugar do embutido (dev e updater)"},
    {"pasta", "", "/opt/vh", "pasta gravável para atualizações"},
}};

// The map moves into the returned function, which can then outlive this call. A missing name gives
// an empty string, as an unset variable does in the real reader.
vh::opcoes::Ambiente ambiente(std::map<std::string, std::string> variaveis) {
    return [variaveis = std::move(variaveis)](const std::string& nome) {
        const auto it = variaveis.find(nome);
        return it == variaveis.end() ? std::string() : it->second;
    };
}

// By default no variable is set. The result holds copies of the values, so it stays valid after
// args is gone.
auto analisa(std::vector<std::string> args, const vh::opcoes::Ambiente& amb = ambiente({})) {
    return vh::opcoes::analisa("desktop", kOpcoes, args, amb);
}

struct Caso {
    std::vector<std::string> args;
    std::string servidor;
    std::string conteudo;
    // Whether the flag itself appeared, which the value alone cannot tell: a row may pass the
    // default explicitly.
    bool servidorDado;
    std::vector<std::string> resto;
};

TEST(Opcoes, ReadsEveryFlagSyntaxAndStopsWhereFlagsEnd) {
    // A lone "-" and the first plain word both stay in resto with all that follows, while "--"
    // itself is dropped.
    const std::vector<Caso> casos{
        {{}, "https://padrao.example", "", false, {}},
        {{"-servidor", "https://a"}, "https://a", "", true, {}},
        {{"--servidor", "https://a"}, "https://a", "", true, {}},
        {{"-servidor=https://a"}, "https://a", "", true, {}},
        {{"--servidor=https://a=b"}, "https://a=b", "", true, {}},  // only the first '=' splits
        // Given explicitly even when equal to the default.
        {{"-servidor", "https://padrao.example"}, "https://padrao.example", "", true, {}},
        {{"-servidor="}, "", "", true, {}},
        {{"-servidor", "https://a", "-servidor", "https://b"}, "https://b", "", true, {}},
        // The value is taken as is, even when it looks like a flag.
        {{"-conteudo", "-x"}, "https://padrao.example", "-x", false, {}},
        {{"-conteudo", "--"}, "https://padrao.example", "--", false, {}},
        {{"--", "-servidor", "https://a"},
         "https://padrao.example",
         "",
         false,
         {"-servidor", "https://a"}},
        {{"-conteudo", "d", "jogo", "-servidor", "https://a"},
         "https://padrao.example",
         "d",
         false,
         {"jogo", "-servidor", "https://a"}},
        {{"-", "-servidor", "https://a"},
         "https://padrao.example",
         "",
         false,
         {"-", "-servidor", "https://a"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::PrintToString(caso.args));
        const auto lidas = analisa(caso.args);
        ASSERT_TRUE(lidas.has_value()) << lidas.error().texto;
        EXPECT_EQ(lidas->valor("servidor"), caso.servidor);
        EXPECT_EQ(lidas->valor("conteudo"), caso.conteudo);
        EXPECT_EQ(lidas->dada("servidor"), caso.servidorDado);
        EXPECT_EQ(lidas->resto(), caso.resto);
        // No row passes -pasta, so its built-in default must survive every one of them.
        EXPECT_EQ(lidas->valor("pasta"), "/opt/vh");
    }
}

TEST(Opcoes, MalformedCommandLineGivesTheReasonThenUsageAndStatusTwo) {
    // Each reason carries its newline, since the usage text follows directly. In the fourth row
    // "d" is used up as the value of -conteudo, which leaves --servidor last and without a value.
    const std::vector<std::pair<std::vector<std::string>, std::string>> casos{
        {{"-porta", "1"}, "opção desconhecida: -porta\n"},
        {{"--porta=1"}, "opção desconhecida: --porta\n"},
        {{"-servidor"}, "falta o valor da opção: -servidor\n"},
        {{"-conteudo", "d", "--servidor"}, "falta o valor da opção: --servidor\n"},
        {{"---servidor", "x"}, "opção mal formada: ---servidor\n"},
        {{"-=x"}, "opção mal formada: -=x\n"},
        {{"-Servidor", "x"}, "opção desconhecida: -Servidor\n"},  // names are case-sensitive
    };
    for (const auto& [args, motivo] : casos) {
        SCOPED_TRACE(testing::PrintToString(args));
        const auto lidas = analisa(args);
        ASSERT_FALSE(lidas.has_value());
        EXPECT_EQ(lidas.error().status, 2);
        EXPECT_EQ(lidas.error().texto, motivo + vh::opcoes::uso("desktop", kOpcoes, ambiente({})));
    }
}

TEST(Opcoes, HelpGivesOnlyTheUsageAndStatusZero) {
    for (const auto& pedido : {"-h", "-help", "--help", "--h"}) {
        SCOPED_TRACE(pedido);
        // The unknown -porta after the request is never reached; read first, it would give status
        // 2.
        const auto lidas = analisa({"-servidor", "https://a", pedido, "-porta"});
        ASSERT_FALSE(lidas.has_value());
        EXPECT_EQ(lidas.error().status, 0);
        EXPECT_EQ(lidas.error().texto, vh::opcoes::uso("desktop", kOpcoes, ambiente({})));
    }
    // After the flags end, "-h" is an ordinary argument.
    const auto lidas = analisa({"--", "-h"});
    ASSERT_TRUE(lidas.has_value());
    EXPECT_EQ(lidas->resto(), std::vector<std::string>{"-h"});
}

TEST(Opcoes, EnvironmentGivesTheDefaultOnlyWhenNonEmpty) {
    // Both variables are set but empty, which must count as unset: the source stays Padrao.
    const auto vazio = analisa({}, ambiente({{"QUILLA_SERVIDOR", ""}, {"QUILLA_CONTEUDO", ""}}));
    ASSERT_TRUE(vazio.has_value());
    EXPECT_EQ(vazio->valor("servidor"), "https://padrao.example");
    EXPECT_EQ(vazio->fonte("servidor"), Fonte::Padrao);

    const auto amb = ambiente({{"QUILLA_SERVIDOR", "https://env"}, {"QUILLA_CONTEUDO", " "}});
    const auto doAmbiente = analisa({}, amb);
    ASSERT_TRUE(doAmbiente.has_value());
    EXPECT_EQ(doAmbiente->valor("servidor"), "https://env");
    EXPECT_EQ(doAmbiente->fonte("servidor"), Fonte::Ambiente);
    EXPECT_FALSE(doAmbiente->dada("servidor"));
    EXPECT_EQ(doAmbiente->valor("conteudo"), " ");  // blanks are a value; trimming is the caller's

    const auto linha = analisa({"-servidor", "https://flag"}, amb);
    ASSERT_TRUE(linha.has_value());
    EXPECT_EQ(linha->valor("servidor"), "https://flag");
    EXPECT_EQ(linha->fonte("servidor"), Fonte::Linha);

    // An option without a variable ignores a variable that happens to share its name.
    const auto pasta = analisa({}, ambiente({{"pasta", "/x"}, {"", "/y"}}));
    // The entry with an empty name would supply "/y" if the parser looked up a variable for an
    // option that names none.
    ASSERT_TRUE(pasta.has_value());
    EXPECT_EQ(pasta->valor("pasta"), "/opt/vh");
}

TEST(Opcoes, UsageNamesTheProgramAndEachOptionWithItsHelpAndDefault) {
    // conteudo has an empty built-in default, so the path shown can only come from the variable.
    // pasta names no variable, so its note holds just the default.
    EXPECT_EQ(vh::opcoes::uso("launcher", kOpcoes, ambiente({{"QUILLA_CONTEUDO", "/dev/jogo"}})),
              "Uso de launcher:\n"
              "  -servidor valor\n"
              "    \torigem do servidor do jogo (padrão \"https://padrao.example\"; "
              "variável QUILLA_SERVIDOR)\n"
              "  -conteudo valor\n"
              "    \tpasta do jogo no lugar do embutido (dev e updater) (padrão \"/dev/jogo\"; "
              "variável QUILLA_CONTEUDO)\n"
              "  -pasta valor\n"
              "    \tpasta gravável para atualizações (padrão \"/opt/vh\")\n");
    // With neither a default nor a variable there is no note, and the parentheses go too.
    const std::array<Opcao, 1> semPadrao{{{"instalado", "", "", "cliente instalado"}}};
    EXPECT_EQ(vh::opcoes::uso("launcher", semPadrao, ambiente({})),
              "Uso de launcher:\n  -instalado valor\n    \tcliente instalado\n");
}

TEST(Opcoes, MainArgumentsUseTheProgramsBaseName) {
    const char* argv[] = {"/opt/vh/desktop", "-h", nullptr};
    // argc is 2, so the closing null is not read as an argument.
    const auto lidas = vh::opcoes::analisa(kOpcoes, 2, argv, ambiente({}));
    ASSERT_FALSE(lidas.has_value());
    EXPECT_TRUE(lidas.error().texto.starts_with("Uso de desktop:\n"));
}

TEST(Opcoes, AskingForAnUndeclaredOptionIsAProgrammingError) {
    const auto lidas = analisa({});
    ASSERT_TRUE(lidas.has_value());
    // The table has no option called pins, so the lookup throws instead of returning an empty
    // value.
    EXPECT_THROW((void)lidas->valor("pins"), std::out_of_range);
}

}  // namespace
