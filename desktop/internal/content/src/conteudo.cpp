#include "vh/content/conteudo.hpp"

#include <glib.h>

#include "embutida.hpp"
#include "pasta_viva.hpp"

namespace vh::content {

namespace {

// Unicode white space, as a flag parser's trimming knows it.
bool espaco(gunichar c) {
    switch (c) {
        case '\t':
        case '\n':
        case '\v':
        case '\f':
        case '\r':
        case ' ':
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

bool soEspacos(std::string_view texto) {
    const char* p = texto.data();
    const char* const fim = p + texto.size();
    while (p < fim) {
        const gunichar c = g_utf8_get_char_validated(p, fim - p);
        if (c == gunichar(-1) || c == gunichar(-2) || !espaco(c)) return false;
        p = g_utf8_next_char(p);
    }
    return true;
}

}  // namespace

Resultado<std::shared_ptr<const Arvore>> conteudo(std::string_view pasta) {
    if (!soEspacos(pasta)) return pastaViva(std::string(pasta));
    return arvoreEmbutida();
}

}  // namespace vh::content
