/*
 * Maps a file name to its media type by extension alone. extensao cuts the extension out of a
 * name, and tipoPorExtensao lowers its case and searches two constant tables, the game's first. An
 * empty result means unknown, which lets the caller fall back on the file's contents.
 */
#include "vh/arquivos/tipos.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace vh::arquivos {

namespace {

// Both views point at string literals, so a type returned from the tables stays valid for the
// whole run.
struct Par {
    std::string_view extensao;
    std::string_view tipo;
};

// The game's own types: map data, sounds and modules. They take precedence over the common
// table below, whose entries for the same extensions they replace.
constexpr std::array kDoJogo{
    Par{".tmj", "application/json"}, Par{".tsj", "application/json"}, Par{".mp3", "audio/mpeg"},
    Par{".wav", "audio/wav"},        Par{".js", "text/javascript"},
};

// The usual web types, built in so that serving never depends on the machine's /etc/mime.types.
constexpr std::array kComuns{
    Par{".avif", "image/avif"},
    Par{".css", "text/css; charset=utf-8"},
    Par{".csv", "text/csv; charset=utf-8"},
    Par{".gif", "image/gif"},
    Par{".htm", "text/html; charset=utf-8"},
    Par{".html", "text/html; charset=utf-8"},
    Par{".ico", "image/vnd.microsoft.icon"},
    Par{".jpeg", "image/jpeg"},
    Par{".jpg", "image/jpeg"},
    Par{".js", "text/javascript; charset=utf-8"},
    Par{".json", "application/json"},
    Par{".map", "application/json"},
    Par{".mjs", "text/javascript; charset=utf-8"},
    Par{".mp3", "audio/mpeg"},
    Par{".mp4", "video/mp4"},
    Par{".oga", "audio/ogg"},
    Par{".ogg", "audio/ogg"},
    Par{".opus", "audio/ogg"},
    Par{".otf", "font/otf"},
    Par{".pdf", "application/pdf"},
    Par{".png", "image/png"},
    Par{".svg", "image/svg+xml"},
    Par{".ttf", "font/ttf"},
    Par{".txt", "text/plain; charset=utf-8"},
    Par{".wasm", "application/wasm"},
    Par{".wav", "audio/x-wav"},
    Par{".webm", "video/webm"},
    Par{".webp", "image/webp"},
    Par{".woff", "font/woff"},
    Par{".woff2", "font/woff2"},
    Par{".xml", "text/xml; charset=utf-8"},
};

// A linear search with exact comparison: table entries must be lower case and start with the dot,
// or they are never found.
template <std::size_t N>
std::string_view procura(const std::array<Par, N>& tabela, std::string_view extensao) {
    const auto it = std::ranges::find(tabela, extensao, &Par::extensao);
    return it == tabela.end() ? std::string_view{} : it->tipo;
}

}  // namespace

std::string_view tipoPorExtensao(std::string_view extensao) {
    // Only ASCII letters are lowered, whatever the locale, and on a copy, since the argument is a
    // read-only view.
    std::string baixa(extensao);
    std::ranges::transform(baixa, baixa.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    // The first hit wins: ".wav" gives audio/wav here and never reaches the audio/x-wav below.
    if (auto tipo = procura(kDoJogo, baixa); !tipo.empty()) return tipo;
    return procura(kComuns, baixa);
}

std::string_view extensao(std::string_view nome) {
    // Walks back from the end with i one past the character examined, so the unsigned index never
    // drops below zero. A slash ends the search, which keeps a folder's dot from counting. The
    // result is a view into nome and lives no longer than its text.
    for (auto i = nome.size(); i > 0; --i) {
        if (nome[i - 1] == '/') break;
        if (nome[i - 1] == '.') return nome.substr(i - 1);
    }
    return {};
}

}  // namespace vh::arquivos
