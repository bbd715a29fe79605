#include "embutida.hpp"

#include "vh/arquivos/recurso.hpp"
#include "vh/content/conteudo.hpp"

// Start and end of the front-end bundle, placed in read-only data at build time.
extern "C" const char vh_frontend_inicio[];
extern "C" const char vh_frontend_fim[];

namespace vh::content {

Resultado<std::shared_ptr<const Arvore>> arvoreEmbutida() {
    auto arvore = arquivos::arvoreDeRecurso(
        arquivos::bytesEmbutidos(vh_frontend_inicio, vh_frontend_fim), "/vh/frontend/dist");
    if (!arvore) return falha(arvore, ErrSubarvoreEmbutida);
    return arvore;
}

}  // namespace vh::content
