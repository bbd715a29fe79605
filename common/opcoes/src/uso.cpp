#include "vh/opcoes.hpp"

namespace vh::opcoes {

std::string uso(std::string_view programa, std::span<const Opcao> opcoes,
                const Ambiente& ambiente) {
    std::string texto = "Uso de " + std::string(programa) + ":\n";
    for (const auto& opcao : opcoes) {
        texto += "  -" + opcao.nome + " valor\n    \t" + opcao.ajuda;
        // The default shown is the one in force, so a variable set in the shell shows up here.
        std::string padrao = opcao.ambiente.empty() ? "" : ambiente(opcao.ambiente);
        if (padrao.empty()) padrao = opcao.padrao;
        std::string nota;
        if (!padrao.empty()) nota = "padrão \"" + padrao + "\"";
        if (!opcao.ambiente.empty()) {
            nota += (nota.empty() ? "" : "; ") + std::string("variável ") + opcao.ambiente;
        }
        if (!nota.empty()) texto += " (" + nota + ")";
        texto += "\n";
    }
    return texto;
}

}  // namespace vh::opcoes
