/*
 * Fetches the update manifest and turns it into a record the launcher can act on.
 * Atualizador::Manifesto downloads the JSON and its signature, verifies the signature over the
 * bytes as received, then parses them and applies the content rules. Each stage returns early on
 * failure, so a later one sees only what the earlier ones accepted. Signature failures carry
 * ErrAssinatura and content failures ErrManifesto, which lets callers tell the two apart.
 */
#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <vector>

#include "passos.hpp"
#include "vh/dono_openssl.hpp"
#include "vh/json.hpp"
#include "vh/texto.hpp"

namespace vh::update {

const ErroFixo ErrAssinatura{"manifesto com assinatura invalida"};
const ErroFixo ErrManifesto{"manifesto invalido"};

namespace {

using Json = nlohmann::json;

// Decoding follows the usual JSON-to-record rules: keys match without regard to case (the last
// one wins), unknown keys and nulls are skipped, a value of the wrong type is an error.
constexpr auto kChaves = json::Chaves::semCaixa;

// Checks types only. An entry whose path or hash stays empty gets through here and is refused
// later by valida.
Resultado<Arquivo> leArquivo(const Json& objeto) {
    Arquivo a;
    if (auto r = json::registro(objeto, "arquivo"); !r) return falha(r);
    if (auto r = json::le(objeto, "caminho", a.Caminho, kChaves); !r) return falha(r);
    if (auto r = json::le(objeto, "sha256", a.SHA256, kChaves); !r) return falha(r);
    if (auto r = json::le(objeto, "tamanho", a.Tamanho, kChaves); !r) return falha(r);
    return a;
}

// The first key an object of the text repeats, compared as the reader compares keys (without
// regard to case). The library keeps one of the two in an order that need not be the text's, so
// what a repeated key means depends on the reader: only a confused or malicious signer writes one.
std::optional<std::string> chaveRepetida(std::string_view json) {
    // One set of lower-cased keys per object still open, innermost last. The "caminho" of two
    // entries in the list is therefore no repeat, while "Versao" beside "versao" in one object is.
    std::vector<std::set<std::string>> abertos;
    std::optional<std::string> repetida;
    const Json::parser_callback_t anota = [&](int, Json::parse_event_t evento, Json& valor) {
        if (evento == Json::parse_event_t::object_start) {
            abertos.emplace_back();
        } else if (evento == Json::parse_event_t::object_end) {
            abertos.pop_back();
        } else if (evento == Json::parse_event_t::key && !abertos.empty()) {
            auto chave = valor.get<std::string>();
            std::ranges::transform(chave, chave.begin(),
                                   [](unsigned char c) { return std::tolower(c); });
            // Only the first repeat is kept, in its original spelling, for the error message.
            if (!abertos.back().insert(chave).second && !repetida)
                repetida = valor.get<std::string>();
        }
        // True tells the parser to keep the value; the callback watches and filters nothing out.
        return true;
    };
    try {
        [[maybe_unused]] auto lido = Json::parse(json, anota);
    } catch (const Json::exception&) {
        return std::nullopt;  // the parse proper reports it
    }
    return repetida;
}

bool hexadecimal(std::string_view s) {
    return std::ranges::all_of(s, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

}  // namespace

Resultado<void> verifica(std::span<const unsigned char> chave, std::string_view dados,
                         std::string_view assinatura) {
    const auto sig = deBase64(aparaEspacos(assinatura));
    // An Ed25519 signature has 64 bytes and its public key 32, so other lengths are refused before
    // OpenSSL is given the buffers.
    if (!sig || sig->size() != 64 || chave.size() != 32)
        return std::unexpected(Erro(ErrAssinatura));
    ChaveEvp publica(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, chave.data(), chave.size()));
    // Ed25519 does its own hashing: the digest type given below is null, and the whole message
    // goes through one EVP_DigestVerify call, as this algorithm has no piecewise update.
    ContextoMd ctx(EVP_MD_CTX_new());
    if (!publica || !ctx ||
        EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, publica.get()) != 1 ||
        EVP_DigestVerify(ctx.get(), sig->data(), sig->size(),
                         reinterpret_cast<const unsigned char*>(dados.data()), dados.size()) != 1) {
        return std::unexpected(Erro(ErrAssinatura));
    }
    return {};
}

Resultado<Manifesto> leManifesto(std::string_view json) {
    Json raiz;
    try {
        // This parse must precede chaveRepetida, which returns nullopt both for text without
        // repeats and for text it cannot parse.
        raiz = Json::parse(json);
    } catch (const Json::exception& e) {
        return std::unexpected(Erro(ErrManifesto, e.what()));
    }
    // Works on the text again because the parsed tree holds each key once and no longer shows a
    // repeat.
    if (auto chave = chaveRepetida(json)) {
        return std::unexpected(Erro(ErrManifesto, "chave repetida " + citado(*chave)));
    }
    Manifesto m;
    // The lambda gives all field errors a single exit, where they are tagged with ErrManifesto.
    auto r = [&]() -> Resultado<void> {
        if (auto ok = json::registro(raiz, "manifesto"); !ok) return ok;
        if (auto ok = json::le(raiz, "versao", m.Versao, kChaves); !ok) return ok;
        if (auto ok = json::le(raiz, "principal", m.Principal, kChaves); !ok) return ok;
        auto emitido = json::campo<std::int64_t>(raiz, "emitido", kChaves);
        if (!emitido) return falha(emitido);
        m.Emitido = *emitido;
        auto arquivos = json::campo<Json::array_t>(raiz, "arquivos", kChaves);
        if (!arquivos) return falha(arquivos);
        // A list without a value is read as an empty one; valida then reports it as missing files.
        for (const auto& item : arquivos->value_or(Json::array_t())) {
            auto a = leArquivo(item);
            if (!a) return falha(a);
            m.Arquivos.push_back(std::move(*a));
        }
        return {};
    }();
    if (!r) return falha(r, ErrManifesto);
    return m;
}

Resultado<void> valida(const Manifesto& m) {
    if (m.Versao.empty() || m.Arquivos.empty()) {
        return std::unexpected(Erro(ErrManifesto, "sem versao ou arquivos"));
    }
    for (const auto& a : m.Arquivos) {
        if (!caminhoSeguro(a.Caminho)) {
            return std::unexpected(Erro(ErrManifesto, "caminho " + citado(a.Caminho)));
        }
        // 64 digits spell the 32 bytes of a SHA-256, and a size of zero is allowed. Upper-case
        // digits pass too, whereas Sha256::hex writes lower case, so comparing the two must
        // disregard case.
        if (a.SHA256.size() != 64 || !hexadecimal(a.SHA256) || a.Tamanho < 0) {
            return std::unexpected(Erro(ErrManifesto, "hash ou tamanho de " + citado(a.Caminho)));
        }
    }
    // The launcher joins this name to the update folder and runs the result. An exact match with
    // an entry means the name has also passed caminhoSeguro and has a hash of its own.
    const bool listado =
        std::ranges::any_of(m.Arquivos, [&](const Arquivo& a) { return a.Caminho == m.Principal; });
    if (!listado) {
        return std::unexpected(
            Erro(ErrManifesto, "principal " + citado(m.Principal) + " fora da lista"));
    }
    return {};
}

Resultado<update::Manifesto> Atualizador::Manifesto(const Contexto& ctx) const {
    auto json = baixaPequeno(*this, ctx, "manifest.json");
    if (!json) return falha(json);
    auto sig = baixaPequeno(*this, ctx, "manifest.sig");
    if (!sig) return falha(sig);
    // The signature first: not a byte of an unsigned manifest reaches the parser.
    if (auto ok = verifica(Chave, *json, *sig); !ok) return falha(ok);
    auto m = leManifesto(*json);
    if (!m) return m;
    if (auto ok = valida(*m); !ok) return falha(ok);
    return m;
}

}  // namespace vh::update
