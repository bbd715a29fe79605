/*
 * Chooses the content tree: the folder the text names, or the built-in bundle when the text is
 * blank.
 */
#include "vh/content/conteudo.hpp"

#include "embutida.hpp"
#include "pasta_viva.hpp"
#include "vh/texto.hpp"

namespace vh::content {

Resultado<std::shared_ptr<const Arvore>> conteudo(std::string_view pasta) {
    if (!aparaEspacos(pasta).empty()) return pastaViva(std::string(pasta));
    return arvoreEmbutida();
}

}  // namespace vh::content
