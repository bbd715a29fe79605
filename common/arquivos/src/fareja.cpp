// Content sniffing after the WHATWG MIME Sniffing rules, in the order and with the signatures
// that Go's http.DetectContentType uses, so unknown extensions get the types browsers expect.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "vh/arquivos/tipos.hpp"

namespace vh::arquivos {

namespace {

using namespace std::string_view_literals;

// Bytes past this limit have no influence on the result, even when the caller passes more.
constexpr std::size_t kLimite = 512;

using Bytes = std::basic_string_view<unsigned char>;

bool branco(unsigned char b) {
    return b == '\t' || b == '\n' || b == '\x0c' || b == '\r' || b == ' ';
}

// An HTML tag opener, compared without case, followed by a space or ">".
bool html(Bytes dados, std::string_view tag) {
    // One byte beyond the tag is required, because the terminator after it is part of the match.
    if (dados.size() < tag.size() + 1) return false;
    for (std::size_t i = 0; i < tag.size(); ++i) {
        auto d = dados[i];
        // Clearing bit 0x20 raises a lower-case letter: 'h' (0x68) becomes 'H' (0x48). This is
        // done only where the tag has a letter, so "<", "!", spaces and digits must match exactly.
        if (tag[i] >= 'A' && tag[i] <= 'Z') d &= 0xDF;
        if (d != static_cast<unsigned char>(tag[i])) return false;
    }
    // The terminator keeps short tags from matching longer words: "<B" accepts "<b>" but not
    // "<body>", which has its own entry.
    return dados[tag.size()] == ' ' || dados[tag.size()] == '>';
}

bool comeca(Bytes dados, std::string_view padrao) {
    return dados.size() >= padrao.size() &&
           std::equal(padrao.begin(), padrao.end(), dados.begin(),
                      [](char p, unsigned char d) { return static_cast<unsigned char>(p) == d; });
}

// Pattern with a mask: each data byte ANDed with the mask byte must equal the pattern byte.
bool mascara(Bytes dados, std::string_view padrao, std::string_view masc) {
    // Only the pattern's length is checked against the data; the mask must be as long as the
    // pattern or the loop would read past its end. A zero mask byte paired with a zero pattern
    // byte accepts anything.
    if (dados.size() < padrao.size()) return false;
    for (std::size_t i = 0; i < padrao.size(); ++i) {
        if ((dados[i] & static_cast<unsigned char>(masc[i])) !=
            static_cast<unsigned char>(padrao[i])) {
            return false;
        }
    }
    return true;
}

// Recognises a leading box made of a four-byte big-endian size, "ftyp" and then four-byte brands,
// any of which may begin with "mp4".
bool mp4(Bytes dados) {
    if (dados.size() < 12) return false;
    const std::uint32_t caixa = std::uint32_t(dados[0]) << 24 | std::uint32_t(dados[1]) << 16 |
                                std::uint32_t(dados[2]) << 8 | dados[3];
    // The whole box must lie within the bytes given, which keeps the brand loop in bounds. A size
    // of 0 passes here, but the loop then has nothing to visit and the answer is false.
    if (dados.size() < caixa || caixa % 4 != 0) return false;
    if (!comeca(dados.substr(4), "ftyp")) return false;
    // For a size of 24 the brands looked at are those at offsets 8, 16 and 20.
    for (std::uint32_t i = 8; i < caixa; i += 4) {
        if (i == 12) continue;  // the major brand's version number
        if (comeca(dados.substr(i), "mp4")) return true;
    }
    return false;
}

bool texto(Bytes dados) {
    // Refuses control bytes that text does not hold, but lets tab, line feed, form feed, carriage
    // return and escape (0x1B) through. Empty data counts as text.
    return std::ranges::none_of(dados, [](unsigned char b) {
        return b <= 0x08 || b == 0x0B || (b >= 0x0E && b <= 0x1A) || (b >= 0x1C && b <= 0x1F);
    });
}

// Letters here must be upper case, since `html` folds only the data and not the tag.
constexpr std::string_view kTagsHtml[] = {
    "<!DOCTYPE HTML", "<HTML", "<HEAD",  "<SCRIPT", "<IFRAME", "<H1",   "<DIV", "<FONT",
    "<TABLE",         "<A",    "<STYLE", "<TITLE",  "<B",      "<BODY", "<BR",  "<P",
    "<!--",
};

struct Exata {
    std::string_view assinatura;
    std::string_view tipo;
};

// `padrao` and `mascara` must have equal length; the static assertions below check this for the
// rows they list.
struct Mascarada {
    std::string_view padrao;
    std::string_view mascara;
    std::string_view tipo;
};

// Checked in this order after the markup and document signatures.
constexpr Mascarada kMarcasDeTexto[] = {
    {"\xFE\xFF\x00\x00"sv, "\xFF\xFF\x00\x00"sv, "text/plain; charset=utf-16be"},
    {"\xFF\xFE\x00\x00"sv, "\xFF\xFF\x00\x00"sv, "text/plain; charset=utf-16le"},
    {"\xEF\xBB\xBF\x00"sv, "\xFF\xFF\xFF\x00"sv, "text/plain; charset=utf-8"},
};

// Signatures containing zero bytes need the `sv` suffix. Without it the view would stop at the
// first zero, and one that starts with zero would become empty and match every file.
constexpr Exata kImagens[] = {
    {"\x00\x00\x01\x00"sv, "image/x-icon"},
    {"\x00\x00\x02\x00"sv, "image/x-icon"},
    {"BM", "image/bmp"},
    {"GIF87a", "image/gif"},
    {"GIF89a", "image/gif"},
};

// The four bytes after "RIFF" vary from file to file and are masked out; the tag at offset 8 tells
// this format from the AVI and WAVE rows below.
constexpr Mascarada kWebp{"RIFF\x00\x00\x00\x00WEBPVP"sv,
                          "\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF"sv,
                          "image/webp"};

constexpr Exata kPngJpeg[] = {
    {"\x89PNG\x0D\x0A\x1A\x0A", "image/png"},
    {"\xFF\xD8\xFF", "image/jpeg"},
};

// Some literals are split because a hex escape takes in every hex digit that follows: in
// "\x00AIFF" the A would be read as part of the number.
constexpr Mascarada kAudioVideo[] = {
    {".snd", "\xFF\xFF\xFF\xFF", "audio/basic"},
    {"FORM\x00\x00\x00\x00"
     "AIFF"sv,
     "\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF"sv, "audio/aiff"},
    {"ID3", "\xFF\xFF\xFF", "audio/mpeg"},
    {"OggS\x00"sv, "\xFF\xFF\xFF\xFF\xFF", "application/ogg"},
    {"MThd\x00\x00\x00\x06"sv, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", "audio/midi"},
    {"RIFF\x00\x00\x00\x00"
     "AVI "sv,
     "\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF"sv, "video/avi"},
    {"RIFF\x00\x00\x00\x00"
     "WAVE"sv,
     "\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF"sv, "audio/wave"},
};

// 34 bytes of anything, then "LP".
constexpr Mascarada kEot{"\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0LP"sv,
                         "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                         "\xFF\xFF"sv,
                         "application/vnd.ms-fontobject"};

constexpr Exata kFontesArquivos[] = {
    {"\x00\x01\x00\x00"sv, "font/ttf"},
    {"OTTO", "font/otf"},
    {"ttcf", "font/collection"},
    {"wOFF", "font/woff"},
    {"wOF2", "font/woff2"},
    {"\x1F\x8B\x08", "application/x-gzip"},
    {"PK\x03\x04", "application/zip"},
    {"Rar!\x1A\x07\x00"sv, "application/x-rar-compressed"},
    {"Rar!\x1A\x07\x01\x00"sv, "application/x-rar-compressed"},
    {"\x00\x61\x73\x6D"sv, "application/wasm"},
};

// Runs at compile time, so a pattern and mask of different lengths stop the build instead of
// causing a read out of bounds in `mascara`.
constexpr bool coerentes(std::initializer_list<Mascarada> tabela) {
    return std::ranges::all_of(
        tabela, [](const Mascarada& m) { return m.padrao.size() == m.mascara.size(); });
}
static_assert(coerentes({kWebp, kEot}) && kEot.padrao.size() == 36);
static_assert(coerentes({kMarcasDeTexto[0], kMarcasDeTexto[1], kMarcasDeTexto[2]}));
// Rows are named one by one, so a row added to the table is checked only once it is listed here
// too.
static_assert(coerentes({kAudioVideo[0], kAudioVideo[1], kAudioVideo[2], kAudioVideo[3],
                         kAudioVideo[4], kAudioVideo[5], kAudioVideo[6]}));

// The first matching row wins; an empty view means no match, which is how the caller knows to go
// on.
template <std::size_t N>
std::string_view exatas(Bytes dados, const Exata (&tabela)[N]) {
    for (const auto& e : tabela) {
        if (comeca(dados, e.assinatura)) return e.tipo;
    }
    return {};
}

template <std::size_t N>
std::string_view mascaradas(Bytes dados, const Mascarada (&tabela)[N]) {
    for (const auto& m : tabela) {
        if (mascara(dados, m.padrao, m.mascara)) return m.tipo;
    }
    return {};
}

}  // namespace

std::string_view farejaTipo(std::span<const char> inicio) {
    const Bytes dados(reinterpret_cast<const unsigned char*>(inicio.data()),
                      std::min(inicio.size(), kLimite));
    std::size_t primeiro = 0;
    while (primeiro < dados.size() && branco(dados[primeiro]))
        ++primeiro;
    // Only the markup and plain-text tests skip leading blanks; the other signatures must start at
    // the very first byte. For empty or all-blank data this view is empty and the result is plain
    // text.
    const Bytes semBrancos = dados.substr(primeiro);

    for (auto tag : kTagsHtml) {
        if (html(semBrancos, tag)) return "text/html; charset=utf-8";
    }
    if (comeca(semBrancos, "<?xml")) return "text/xml; charset=utf-8";
    if (comeca(dados, "%PDF-")) return "application/pdf";
    if (comeca(dados, "%!PS-Adobe-")) return "application/postscript";
    // Byte order marks must be tried before the final text test, which would refuse UTF-16 text
    // because its ASCII characters contain zero bytes.
    if (auto t = mascaradas(dados, kMarcasDeTexto); !t.empty()) return t;
    if (auto t = exatas(dados, kImagens); !t.empty()) return t;
    if (mascara(dados, kWebp.padrao, kWebp.mascara)) return kWebp.tipo;
    if (auto t = exatas(dados, kPngJpeg); !t.empty()) return t;
    if (auto t = mascaradas(dados, kAudioVideo); !t.empty()) return t;
    if (mp4(dados)) return "video/mp4";
    if (comeca(dados, "\x1A\x45\xDF\xA3")) return "video/webm";
    if (mascara(dados, kEot.padrao, kEot.mascara)) return kEot.tipo;
    if (auto t = exatas(dados, kFontesArquivos); !t.empty()) return t;
    // Has to come after every signature: formats that open with printable characters, such as
    // "%PDF-", could otherwise be reported as plain text.
    if (texto(semBrancos)) return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

}  // namespace vh::arquivos
