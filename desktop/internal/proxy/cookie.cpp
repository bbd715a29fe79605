/*
 * Reads a Set-Cookie line into a name, a value and a deletion mark, and prepares stored values for
 * sending. A bad name or value rejects the whole line, while a bad attribute is skipped. Max-Age
 * is the one attribute that has an effect. Sending drops the bytes that reading refuses.
 */
#include "proxy/cookie.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>
#include "vh/texto.hpp"

namespace vh::proxy {

namespace {

// Bytes from 0x80 up fail whether char is signed or not: they are either negative or above the
// upper bound.
bool byteDeValor(char c) {
    return c >= 0x20 && c < 0x7f && c != '"' && c != ';' && c != '\\';
}

// The empty name needs its own test, since all_of is true for an empty range.
bool nomeValido(std::string_view nome) {
    constexpr std::string_view kSimbolos = "!#$%&'*+-.^_`|~";
    return !nome.empty() && std::ranges::all_of(nome, [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               kSimbolos.find(c) != std::string_view::npos;
    });
}

// Removes one pair of surrounding quotes where allowed, then checks what is left. A lone quote is
// too short to be a pair and fails the check. The result points into the caller's text.
std::optional<std::string_view> valorValido(std::string_view v, bool aceitaAspas) {
    if (aceitaAspas && v.size() > 1 && v.front() == '"' && v.back() == '"') {
        v = v.substr(1, v.size() - 2);
    }
    if (!std::ranges::all_of(v, byteDeValor)) return std::nullopt;
    return v;
}

// Decimal with an optional sign, within 64 bits.
std::optional<std::int64_t> inteiro(std::string_view s) {
    bool negativo = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negativo = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || !std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint64_t v = 0;
    auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The negative side reaches one further: -9223372036854775808 is accepted, the same number
    // without the sign is not.
    const std::uint64_t limite = negativo ? std::uint64_t(INT64_MAX) + 1 : INT64_MAX;
    if (erro != std::errc() || fim != s.data() + s.size() || v > limite) return std::nullopt;
    // Negating while still unsigned wraps around, so the smallest value is reached without signed
    // overflow.
    return negativo ? std::int64_t(0 - v) : std::int64_t(v);
}

}  // namespace

std::optional<Cookie> leSetCookie(std::string_view linha) {
    std::vector<std::string_view> partes;
    // Cuts at every semicolon, even one between quotes; the pieces are views into the caller's
    // text.
    for (linha = aparaAscii(linha);;) {
        const auto ponto = linha.find(';');
        partes.push_back(linha.substr(0, ponto));
        if (ponto == std::string_view::npos) break;
        linha.remove_prefix(ponto + 1);
    }
    if (partes.size() == 1 && partes[0].empty()) return std::nullopt;
    const auto par = aparaAscii(partes[0]);
    // The first equals sign divides the pair, so "a=b=c" is the name "a" with the value "b=c".
    const auto igual = par.find('=');
    if (igual == std::string_view::npos) return std::nullopt;
    const auto nome = aparaAscii(par.substr(0, igual));
    if (!nomeValido(nome)) return std::nullopt;
    const auto valor = valorValido(par.substr(igual + 1), true);
    if (!valor) return std::nullopt;

    Cookie cookie{std::string(nome), std::string(*valor)};
    for (std::size_t i = 1; i < partes.size(); ++i) {
        const auto atributo = aparaAscii(partes[i]);
        const auto igualdade = atributo.find('=');
        std::string chave(atributo.substr(0, igualdade));
        const auto bruto = igualdade == std::string_view::npos ? std::string_view()
                                                               : atributo.substr(igualdade + 1);
        std::ranges::transform(chave, chave.begin(), [](char c) {
            return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        });
        const auto v = valorValido(bruto, false);
        // A Max-Age without "=" has an empty value, which passes valorValido but is refused by
        // inteiro.
        if (chave != "max-age" || !v) continue;
        // Leading zeros make it invalid; an invalid value leaves what an earlier one said.
        if (auto segundos = inteiro(*v); segundos && !(*segundos != 0 && (*v)[0] == '0')) {
            // Zero or less deletes, and a later valid value wins: "Max-Age=0; Max-Age=60" keeps
            // the cookie, while "Max-Age=0; Max-Age=060" still deletes it.
            cookie.apaga = *segundos <= 0;
        }
    }
    return cookie;
}

// Drops the bytes byteDeValor refuses, then adds quotes if a space or comma remains: a;b is sent
// as ab, and a b as "a b". leSetCookie takes such quotes off again.
std::string valorParaEnvio(std::string_view valor) {
    std::string limpo;
    std::ranges::copy_if(valor, std::back_inserter(limpo), byteDeValor);
    if (limpo.find_first_of(" ,") != std::string::npos) return '"' + limpo + '"';
    return limpo;
}

}  // namespace vh::proxy
