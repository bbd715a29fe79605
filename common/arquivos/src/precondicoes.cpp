/*
 * Decides whether a request ends at once with 304 or 412, or goes on and with which Range header.
 * Each check yields a three-way `Cond`, where `nenhuma` means the header was absent or could not
 * be used, and this is what lets a date header have its turn after an entity-tag header. Tag
 * headers go through `lista` with a strong or weak comparison passed in, and dates are compared
 * with the file's time.
 */
#include "precondicoes.hpp"

#include "datas.hpp"
#include "vh/texto.hpp"

namespace vh::arquivos {

namespace {

enum class Cond { nenhuma, verdadeira, falsa };

// The entity tag at the front of `s` (W/"x" or "x") and what follows it; empty tag if none.
std::pair<std::string_view, std::string_view> leEtag(std::string_view s) {
    s = aparaAscii(s);
    const std::size_t inicio = s.starts_with("W/") ? 2 : 0;
    // The subtraction cannot wrap, as `inicio` is 2 only when "W/" is there. Two more bytes are
    // the least a tag can have: its quotes.
    if (s.size() - inicio < 2 || s[inicio] != '"') return {};
    for (auto i = inicio + 1; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The tag keeps its prefix and quotes: W/"a", "b" splits into W/"a" and the rest from the
        // comma on.
        if (c == '"') return {s.substr(0, i + 1), s.substr(i + 1)};
        if (!(c == 0x21 || (c >= 0x23 && c <= 0x7E) || c >= 0x80)) return {};
    }
    return {};
}

bool forte(std::string_view a, std::string_view b) {
    // Equal text that starts with a quote rules out weak tags on both sides, and an empty tag
    // never matches.
    return a == b && !a.empty() && a.front() == '"';
}

bool fraca(std::string_view a, std::string_view b) {
    if (a.starts_with("W/")) a.remove_prefix(2);
    if (b.starts_with("W/")) b.remove_prefix(2);
    return a == b;
}

// Walks a list of entity tags; `bate` decides a match. "*" matches any representation.
template <class Bate>
Cond lista(std::string_view valor, Cond seBater, Cond senao, Bate bate) {
    while (true) {
        valor = aparaAscii(valor);
        if (valor.empty()) break;
        if (valor.front() == ',') {
            valor.remove_prefix(1);
            continue;
        }
        if (valor.front() == '*') return seBater;
        const auto [etag, resto] = leEtag(valor);
        // A malformed tag ends the walk with `senao`, but tags before it have already had their
        // chance to match.
        if (etag.empty()) break;
        if (bate(etag)) return seBater;
        valor = resto;
    }
    return senao;
}

bool seGetOuHead(const http::Pedido& p) {
    return p.metodo == "GET" || p.metodo == "HEAD";
}

// A time the client sent, compared at whole seconds as Last-Modified carries them.
std::optional<std::time_t> dataDe(const http::Pedido& p, std::string_view cabecalho,
                                  std::optional<std::time_t> modificado) {
    const auto valor = p.cabecalhos.primeiro(cabecalho);
    // Without a modification time, as with embedded files, date headers have no effect.
    if (valor.empty() || !modificado) return std::nullopt;
    return leData(valor);
}

Cond seModificadoDesde(const http::Pedido& p, std::optional<std::time_t> modificado) {
    if (!seGetOuHead(p)) return Cond::nenhuma;
    const auto data = dataDe(p, "If-Modified-Since", modificado);
    if (!data) return Cond::nenhuma;
    return *modificado <= *data ? Cond::falsa : Cond::verdadeira;
}

}  // namespace

bool naoModificado(const http::Pedido& pedido, std::optional<std::time_t> modificado) {
    return seModificadoDesde(pedido, modificado) == Cond::falsa;
}

Decisao avaliaPrecondicoes(const http::Pedido& p, std::string_view etag,
                           std::optional<std::time_t> modificado) {
    auto cond = Cond::nenhuma;
    if (const auto im = p.cabecalhos.primeiro("If-Match"); !im.empty()) {
        cond = lista(im, Cond::verdadeira, Cond::falsa,
                     [&](std::string_view e) { return forte(e, etag); });
    }
    // `lista` never returns `nenhuma`, so a non-empty If-Match always overrides
    // If-Unmodified-Since.
    if (cond == Cond::nenhuma) {
        if (const auto data = dataDe(p, "If-Unmodified-Since", modificado)) {
            cond = *modificado <= *data ? Cond::verdadeira : Cond::falsa;
        }
    }
    if (cond == Cond::falsa) return {412, {}};

    auto nenhuma = Cond::nenhuma;
    if (const auto inm = p.cabecalhos.primeiro("If-None-Match"); !inm.empty()) {
        // The outcomes are swapped compared with If-Match: here a matching tag is what makes the
        // condition fail.
        nenhuma = lista(inm, Cond::falsa, Cond::verdadeira,
                        [&](std::string_view e) { return fraca(e, etag); });
    }
    if (nenhuma == Cond::falsa) return {seGetOuHead(p) ? 304 : 412, {}};
    if (nenhuma == Cond::nenhuma && seModificadoDesde(p, modificado) == Cond::falsa) {
        return {304, {}};
    }

    auto faixas = p.cabecalhos.primeiro("Range");
    const auto seFaixa = p.cabecalhos.primeiro("If-Range");
    if (!faixas.empty() && !seFaixa.empty() && seGetOuHead(p)) {
        // The validator is an entity tag or a date; a range applies only if it is current.
        bool atual = false;
        if (const auto tag = leEtag(seFaixa).first; !tag.empty()) {
            // Comparison is strong because a partial body is joined to bytes the client already
            // holds, which must be identical.
            atual = forte(tag, etag);
        } else if (modificado) {
            const auto data = leData(seFaixa);
            // Requires the exact time, not merely one at or after the file's, unlike the other
            // date checks.
            atual = data && *data == *modificado;
        }
        // Dropping the range does not fail the request; the status stays 0 and it continues as if
        // no Range had been sent.
        if (!atual) faixas = {};
    }
    return {0, faixas};
}

}  // namespace vh::arquivos
