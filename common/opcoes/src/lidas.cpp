/*
 * Looks up values in the map the parser filled, all through one checked lookup that throws for an
 * undeclared name, and reads the process environment.
 */
#include <cstdlib>
#include <stdexcept>

#include "vh/opcoes.hpp"

namespace vh::opcoes {

const Lidas::Entrada& Lidas::entrada(std::string_view nome) const {
    const auto it = entradas_.find(nome);
    if (it == entradas_.end()) {
        throw std::out_of_range("opcao nao declarada: " + std::string(nome));
    }
    return it->second;
}

const std::string& Lidas::valor(std::string_view nome) const {
    return entrada(nome).valor;
}

Fonte Lidas::fonte(std::string_view nome) const {
    return entrada(nome).fonte;
}

std::string ambienteDoProcesso(const std::string& variavel) {
    const char* valor = std::getenv(variavel.c_str());
    // getenv returns null for an unset variable, and a std::string cannot be built from null.
    return valor ? valor : "";
}

}  // namespace vh::opcoes
