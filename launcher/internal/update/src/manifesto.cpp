#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <memory>

#include "passos.hpp"
#include "vh/dono_openssl.hpp"
#include "vh/http.hpp"
#include "vh/texto.hpp"

namespace vh::update {

const ErroFixo ErrAssinatura{"manifesto com assinatura invalida"};
const ErroFixo ErrManifesto{"manifesto invalido"};

namespace {

using Json = nlohmann::json;

// Decoding follows the usual JSON-to-record rules: keys match without regard to case (the last
// one wins), unknown keys and nulls are skipped, a value of the wrong type is an error.
template <class F>
Resultado<void> campos(const Json& objeto, std::string_view onde, F&& campo) {
    if (objeto.is_null()) return {};
    if (!objeto.is_object()) {
        return std::unexpected(Erro(std::string(onde) + " não é um objeto"));
    }
    for (const auto& [chave, valor] : objeto.items()) {
        if (valor.is_null()) continue;
        if (auto r = campo(chave, valor); !r) return r;
    }
    return {};
}

Resultado<std::string> texto(const Json& valor, std::string_view chave) {
    if (!valor.is_string()) {
        return std::unexpected(Erro("campo " + citado(chave) + " não é texto"));
    }
    return valor.get<std::string>();
}

Resultado<std::int64_t> inteiro(const Json& valor, std::string_view chave) {
    if (valor.is_number_integer() && !valor.is_number_unsigned()) {
        return valor.get<std::int64_t>();
    }
    if (valor.is_number_unsigned() &&
        valor.get<std::uint64_t>() <=
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return static_cast<std::int64_t>(valor.get<std::uint64_t>());
    }
    return std::unexpected(Erro("campo " + citado(chave) + " não é um inteiro de 64 bits"));
}

Resultado<Arquivo> leArquivo(const Json& objeto) {
    Arquivo a;
    auto r = campos(objeto, "arquivo", [&](const std::string& chave, const Json& v) {
        if (http::mesmoNome(chave, "caminho")) {
            auto t = texto(v, chave);
            if (!t) return Resultado<void>(falha(t));
            a.Caminho = std::move(*t);
        } else if (http::mesmoNome(chave, "sha256")) {
            auto t = texto(v, chave);
            if (!t) return Resultado<void>(falha(t));
            a.SHA256 = std::move(*t);
        } else if (http::mesmoNome(chave, "tamanho")) {
            auto n = inteiro(v, chave);
            if (!n) return Resultado<void>(falha(n));
            a.Tamanho = *n;
        }
        return Resultado<void>();
    });
    if (!r) return falha(r);
    return a;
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
    if (!sig || sig->size() != 64 || chave.size() != 32)
        return std::unexpected(Erro(ErrAssinatura));
    ChaveEvp publica(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, chave.data(), chave.size()));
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
        raiz = Json::parse(json);
    } catch (const Json::exception& e) {
        return std::unexpected(Erro(ErrManifesto, e.what()));
    }
    Manifesto m;
    auto r = campos(raiz, "manifesto", [&](const std::string& chave, const Json& v) {
        if (http::mesmoNome(chave, "versao") || http::mesmoNome(chave, "principal")) {
            auto t = texto(v, chave);
            if (!t) return Resultado<void>(falha(t));
            (http::mesmoNome(chave, "versao") ? m.Versao : m.Principal) = std::move(*t);
        } else if (http::mesmoNome(chave, "arquivos")) {
            if (!v.is_array()) {
                return Resultado<void>(
                    std::unexpected(Erro("campo " + citado(chave) + " não é uma lista")));
            }
            m.Arquivos.clear();
            for (const auto& item : v) {
                auto a = leArquivo(item);
                if (!a) return Resultado<void>(falha(a));
                m.Arquivos.push_back(std::move(*a));
            }
        }
        return Resultado<void>();
    });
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
        if (a.SHA256.size() != 64 || !hexadecimal(a.SHA256) || a.Tamanho < 0) {
            return std::unexpected(Erro(ErrManifesto, "hash ou tamanho de " + citado(a.Caminho)));
        }
    }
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
