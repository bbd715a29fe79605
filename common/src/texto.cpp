/*
 * Quotes text for display, trims white space and decodes Base64. Quoting and the Unicode trim
 * share one strict UTF-8 decoder that reports malformed input as length 0; quoting then writes the
 * byte as a hex escape, while trimming stops there. Both trims return views into the caller's
 * text, which must outlive them.
 */
#include "vh/texto.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace vh {

namespace {

struct Caractere {
    char32_t valor;
    std::size_t tamanho;  // 0: invalid byte
};

// Reads the character at the front of s, which must not be empty. The lead byte gives the length,
// the first payload bits and the smallest value allowed for that length; each following byte adds
// six bits. C3 A9 gives 3 << 6 | 0x29 = 0xE9.
Caractere decodifica(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    if (c < 0x80) return {c, 1};
    std::size_t n = 0;
    char32_t v = 0, minimo = 0;
    if ((c & 0xe0) == 0xc0) {
        n = 2, v = c & 0x1f, minimo = 0x80;
    } else if ((c & 0xf0) == 0xe0) {
        n = 3, v = c & 0x0f, minimo = 0x800;
    } else if ((c & 0xf8) == 0xf0) {
        n = 4, v = c & 0x07, minimo = 0x10000;
    } else {
        return {0, 0};
    }
    if (s.size() < n) return {0, 0};
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xc0) != 0x80) return {0, 0};
        v = (v << 6) | (b(i) & 0x3f);
    }
    // Rejects overlong forms, surrogates and values beyond the Unicode range. C0 80 would decode
    // to 0, below the two-byte minimum of 0x80.
    if (v < minimo || v > 0x10ffff || (v >= 0xd800 && v <= 0xdfff)) return {0, 0};
    return {v, n};
}

bool espaco(char32_t c) {
    switch (c) {
        case '\t':
        case '\n':
        case '\v':
        case '\f':
        case '\r':
        case ' ':
        case 0x85:
        case 0xa0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202f:
        case 0x205f:
        case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200a;
    }
}

// Letters, marks, numbers, punctuation, symbols and the ASCII space. Approximated by excluding
// the control, format, separator, private-use and non-character ranges.
bool imprimivel(char32_t c) {
    if (c < 0x20 || (c >= 0x7f && c <= 0xa0) || c == 0xad) return false;
    if (c != ' ' && espaco(c)) return false;
    struct Faixa {
        char32_t de, ate;
    };
    static constexpr std::array<Faixa, 14> fora{{{0x600, 0x605},
                                                 {0x61c, 0x61c},
                                                 {0x6dd, 0x6dd},
                                                 {0x70f, 0x70f},
                                                 {0x180e, 0x180e},
                                                 {0x200b, 0x200f},
                                                 {0x202a, 0x202e},
                                                 {0x2060, 0x206f},
                                                 {0xe000, 0xf8ff},
                                                 {0xfdd0, 0xfdef},
                                                 {0xfeff, 0xfeff},
                                                 {0xfff9, 0xfffb},
                                                 {0xe0000, 0xe007f},
                                                 {0xf0000, 0x10ffff}}};
    // The mask ignores the plane bits, so this catches the last two code points of each plane,
    // such as U+FFFE and U+1FFFF.
    if ((c & 0xfffe) == 0xfffe) return false;
    return std::ranges::none_of(fora, [c](Faixa f) { return c >= f.de && c <= f.ate; });
}

// Writes exactly digitos digits from the highest nibble down, zero padded: 7 with 4 digits gives
// 0007.
void hexa(std::string& saida, const char* prefixo, std::uint32_t v, int digitos) {
    static constexpr char kDigitos[] = "0123456789abcdef";
    saida += prefixo;
    for (int i = digitos - 1; i >= 0; --i)
        saida += kDigitos[(v >> (4 * i)) & 0xf];
}

}  // namespace

std::string citado(std::string_view texto) {
    std::string saida = "\"";
    while (!texto.empty()) {
        const auto [c, n] = decodifica(texto);
        if (n == 0) {
            // Consuming just one byte lets decoding pick up again at the next: C3 41 comes out as
            // \xc3 followed by A.
            hexa(saida, "\\x", static_cast<unsigned char>(texto[0]), 2);
            texto.remove_prefix(1);
            continue;
        }
        switch (c) {
            case '"':
                saida += "\\\"";
                break;
            case '\\':
                saida += "\\\\";
                break;
            case '\a':
                saida += "\\a";
                break;
            case '\b':
                saida += "\\b";
                break;
            case '\f':
                saida += "\\f";
                break;
            case '\n':
                saida += "\\n";
                break;
            case '\r':
                saida += "\\r";
                break;
            case '\t':
                saida += "\\t";
                break;
            case '\v':
                saida += "\\v";
                break;
            default:
                if (imprimivel(c)) {
                    saida.append(texto.substr(0, n));
                } else if (c < ' ' || c == 0x7f) {
                    hexa(saida, "\\x", c, 2);
                } else if (c < 0x10000) {
                    hexa(saida, "\\u", c, 4);
                } else {
                    hexa(saida, "\\U", c, 8);
                }
        }
        texto.remove_prefix(n);
    }
    return saida + "\"";
}

std::string_view aparaEspacos(std::string_view texto) {
    while (!texto.empty()) {
        const auto [c, n] = decodifica(texto);
        if (n == 0 || !espaco(c)) break;
        texto.remove_prefix(n);
    }
    while (!texto.empty()) {
        // Step back to the start of the last character.
        std::size_t inicio = texto.size() - 1;
        // Continuation bytes have the form 10xxxxxx, so this stops at a lead byte or at the start
        // of the text.
        while (inicio > 0 && (static_cast<unsigned char>(texto[inicio]) & 0xc0) == 0x80)
            --inicio;
        const auto [c, n] = decodifica(texto.substr(inicio));
        // The character must reach exactly to the end of the text. E3 80 80 (U+3000) is trimmed,
        // but a space followed by a stray 0x80 decodes to length 1 out of 2 and stops the loop.
        if (n != texto.size() - inicio || !espaco(c)) break;
        texto.remove_suffix(n);
    }
    return texto;
}

std::string_view aparaAscii(std::string_view texto) {
    constexpr std::string_view kBrancos = " \t\r\n";
    const auto inicio = texto.find_first_not_of(kBrancos);
    // Text made only of blanks has to leave here, since substr throws when given npos as its
    // start.
    if (inicio == std::string_view::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(kBrancos) - inicio + 1);
}

// Line breaks are dropped first, so wrapped text is accepted; other white space fails the alphabet
// check.
std::optional<std::vector<unsigned char>> deBase64(std::string_view texto) {
    std::string limpo;
    std::ranges::copy_if(texto, std::back_inserter(limpo),
                         [](char c) { return c != '\r' && c != '\n'; });
    // OpenSSL decodes the blocks but is lenient about their shape (white space, padding inside),
    // so the shape is checked here: whole blocks, the alphabet, "=" only at the very end.
    const auto enchimento = limpo.ends_with("==") ? 2u : limpo.ends_with('=') ? 1u : 0u;
    if (limpo.size() % 4 != 0) return std::nullopt;
    // Removes at most two "=" from the end, so any other one is left in corpo and rejected: "a==="
    // leaves "a=".
    const auto corpo = std::string_view(limpo).substr(0, limpo.size() - enchimento);
    const bool valido = std::ranges::all_of(corpo, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '+' || c == '/';
    });
    if (!valido) return std::nullopt;
    std::vector<unsigned char> saida(limpo.size() / 4 * 3);
    const int n =
        EVP_DecodeBlock(saida.data(), reinterpret_cast<const unsigned char*>(limpo.data()),
                        static_cast<int>(limpo.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock returns three bytes per block and counts padding as zero bytes. "TQ=="
    // returns 3, and taking off 2 leaves the single byte 'M'.
    saida.resize(static_cast<std::size_t>(n) - enchimento);
    return saida;
}

}  // namespace vh
