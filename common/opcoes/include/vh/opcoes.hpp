#pragma once

#include <expected>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vh::opcoes {

// One text option of a program's command line.
struct Opcao {
    std::string nome;      // without dashes: "servidor" answers to -servidor and --servidor
    std::string ambiente;  // variable whose non-empty value replaces `padrao`; empty for none
    std::string padrao;    // value when neither the command line nor the environment gives one
    std::string ajuda;
};

// Where an option's value came from.
enum class Fonte { Padrao, Ambiente, Linha };

// The command line once read: every declared option has a value.
class Lidas {
  public:
    // Value of a declared option; an undeclared name is a programming error and throws.
    const std::string& valor(std::string_view nome) const;
    Fonte fonte(std::string_view nome) const;
    // The option appeared on the command line, whatever its value.
    bool dada(std::string_view nome) const { return fonte(nome) == Fonte::Linha; }
    // Given by the user, on the command line or through its environment variable.
    bool escolhida(std::string_view nome) const { return fonte(nome) != Fonte::Padrao; }
    // Arguments after the options (from the first non-option argument, or after "--").
    const std::vector<std::string>& resto() const { return resto_; }

  private:
    friend class Leitor;
    struct Entrada {
        std::string valor;
        Fonte fonte;
    };
    const Entrada& entrada(std::string_view nome) const;
    std::map<std::string, Entrada, std::less<>> entradas_;
    std::vector<std::string> resto_;
};

// The program must stop: write `texto` to standard error and exit with `status`
// (0 after a request for help, 2 after a malformed command line).
struct Saida {
    int status;
    std::string texto;
};

// Reads one environment variable; unset and empty are the same to the parser.
using Ambiente = std::function<std::string(const std::string& variavel)>;
std::string ambienteDoProcesso(const std::string& variavel);

// Reads `args` (without the program name) in the flag syntax -x v, --x v, -x=v, --x=v.
// "--" and the first argument that is not a flag end the options; -h, -help and --help ask for
// the usage text.
std::expected<Lidas, Saida> analisa(std::string_view programa, std::span<const Opcao> opcoes,
                                    std::span<const std::string> args,
                                    const Ambiente& ambiente = ambienteDoProcesso);

// Same over main's arguments; the program's name is the last component of argv[0].
std::expected<Lidas, Saida> analisa(std::span<const Opcao> opcoes, int argc,
                                    const char* const* argv,
                                    const Ambiente& ambiente = ambienteDoProcesso);

// The usage text: the program's name, then each option with its help and its current default.
std::string uso(std::string_view programa, std::span<const Opcao> opcoes,
                const Ambiente& ambiente = ambienteDoProcesso);

// Writes the text to standard error and returns the status, for `return encerra(...)` in main.
int encerra(const Saida& saida);

}  // namespace vh::opcoes
