/*
 * Turns a command line into one value per declared option plus the leftover arguments, or into a
 * text and status with which to stop. Each option starts from its environment variable or its
 * built-in default, and the loop over the arguments then overwrites the entries it finds, so the
 * command line wins. Both analisa overloads end in that same loop; encerra writes the text of a
 * stop.
 */
#include <unistd.h>

#include <optional>

#include "vh/opcoes.hpp"

namespace vh::opcoes {

namespace {

const Opcao* procura(std::span<const Opcao> opcoes, std::string_view nome) {
    for (const auto& opcao : opcoes) {
        if (opcao.nome == nome) return &opcao;
    }
    return nullptr;
}

}  // namespace

// Builds Lidas, whose fields only the parser may fill.
class Leitor {
  public:
    static std::expected<Lidas, Saida> le(std::string_view programa, std::span<const Opcao> opcoes,
                                          std::span<const std::string> args,
                                          const Ambiente& ambiente) {
        auto falha = [&](std::string motivo) {
            return std::unexpected(Saida{2, motivo + "\n" + uso(programa, opcoes, ambiente)});
        };
        Lidas lidas;
        // Filling every entry first means a later lookup fails only for an undeclared name, never
        // for an option the user left out.
        for (const auto& opcao : opcoes) {
            lidas.entradas_.insert_or_assign(opcao.nome, inicial(opcao, ambiente));
        }
        std::size_t i = 0;
        while (i < args.size()) {
            const std::string& arg = args[i];
            if (arg.size() < 2 || arg[0] != '-') break;  // "-" alone is an argument, as usual
            const std::size_t tracos = arg[1] == '-' ? 2 : 1;
            if (arg.size() == tracos) {  // "--"
                ++i;
                break;
            }
            ++i;
            std::string_view nome = std::string_view(arg).substr(tracos);
            // At least one character follows the dashes here, so nome[0] exists. "---servidor"
            // leaves "-servidor" and "-=x" leaves "=x"; neither is a name.
            if (nome[0] == '-' || nome[0] == '=') return falha("opção mal formada: " + arg);
            // The optional tells "-servidor=", which gives an empty value, from "-servidor", which
            // takes the next argument.
            std::optional<std::string> valor;
            if (const auto igual = nome.find('='); igual != std::string_view::npos) {
                valor = std::string(nome.substr(igual + 1));
                nome = nome.substr(0, igual);
            }
            const std::string escrita = arg.substr(0, tracos) + std::string(nome);
            const Opcao* opcao = procura(opcoes, nome);
            if (!opcao) {
                // Asked only after the declared options, so a program may declare its own h or
                // help.
                if (nome == "h" || nome == "help") {
                    return std::unexpected(Saida{0, uso(programa, opcoes, ambiente)});
                }
                return falha("opção desconhecida: " + escrita);
            }
            if (!valor) {
                // Like the usual flag syntax, the next argument is the value even if it looks
                // like a flag: "-conteudo -x" names a folder called "-x".
                if (i == args.size()) return falha("falta o valor da opção: " + escrita);
                valor = args[i++];
            }
            // A repeated option replaces the earlier value, so the last one wins.
            lidas.entradas_.insert_or_assign(opcao->nome,
                                             Lidas::Entrada{std::move(*valor), Fonte::Linha});
        }
        lidas.resto_.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
        return lidas;
    }

  private:
    // Value of an option before the command line is read: the environment when it says something.
    static Lidas::Entrada inicial(const Opcao& opcao, const Ambiente& ambiente) {
        if (!opcao.ambiente.empty()) {
            if (auto valor = ambiente(opcao.ambiente); !valor.empty()) {
                return {std::move(valor), Fonte::Ambiente};
            }
        }
        return {opcao.padrao, Fonte::Padrao};
    }
};

std::expected<Lidas, Saida> analisa(std::string_view programa, std::span<const Opcao> opcoes,
                                    std::span<const std::string> args, const Ambiente& ambiente) {
    return Leitor::le(programa, opcoes, args, ambiente);
}

std::expected<Lidas, Saida> analisa(std::span<const Opcao> opcoes, int argc,
                                    const char* const* argv, const Ambiente& ambiente) {
    // argc may be 0 and argv[0] null; a string_view must not be built from null.
    std::string_view programa = argc > 0 && argv[0] ? argv[0] : "";
    if (const auto barra = programa.rfind('/'); barra != std::string_view::npos) {
        programa.remove_prefix(barra + 1);
    }
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return analisa(programa, opcoes, args, ambiente);
}

int encerra(const Saida& saida) {
    std::string_view resto = saida.texto;
    // write may take only part of the text, so the rest is offered again; an error ends the loop
    // and the status is still returned.
    while (!resto.empty()) {
        const auto escritos = ::write(STDERR_FILENO, resto.data(), resto.size());
        if (escritos <= 0) break;
        resto.remove_prefix(static_cast<std::size_t>(escritos));
    }
    return saida.status;
}

}  // namespace vh::opcoes
