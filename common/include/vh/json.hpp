#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "vh/erro.hpp"
#include "vh/http.hpp"
#include "vh/texto.hpp"

// Record fields read from JSON (nlohmann's json or ordered_json) with the library's typed access,
// after a check that the value really is of the type asked for: the library would otherwise turn
// 1.5 into 1 or 2^40 into a wrapped int without a word.
namespace vh::json {

enum class Chaves {
    exatas,
    semCaixa,  // compared without regard to ASCII case, the last match winning
};

// The non-null value a record gives `chave`; none when the key is absent, the value is null or
// `objeto` is no record.
template <class J>
const J* procura(const J& objeto, std::string_view chave, Chaves chaves = Chaves::exatas) {
    if (!objeto.is_object()) return nullptr;
    if (chaves == Chaves::exatas) {
        const auto it = objeto.find(chave);
        return it == objeto.end() || it->is_null() ? nullptr : &*it;
    }
    const J* achado = nullptr;
    for (const auto& [nome, valor] : objeto.items()) {
        if (!valor.is_null() && http::mesmoNome(nome, chave)) achado = &valor;
    }
    return achado;
}

// Whether `valor` reads as a T without conversion: the same JSON type and, for integers, in range.
template <class T, class J>
bool ehDoTipo(const J& valor) {
    if constexpr (std::same_as<T, bool>) {
        return valor.is_boolean();
    } else if constexpr (std::integral<T>) {
        if (valor.is_number_unsigned()) {
            return std::in_range<T>(valor.template get<std::uint64_t>());
        }
        return valor.is_number_integer() && std::in_range<T>(valor.template get<std::int64_t>());
    } else if constexpr (std::same_as<T, std::string>) {
        return valor.is_string();
    } else {
        static_assert(std::same_as<T, typename J::array_t>, "tipo sem leitura de JSON");
        return valor.is_array();
    }
}

// How an error names the type T.
template <class T, class J>
std::string nomeDoTipo() {
    if constexpr (std::same_as<T, bool>)
        return "um booleano";
    else if constexpr (std::integral<T>)
        return "um inteiro de " + std::to_string(sizeof(T) * 8) + " bits";
    else if constexpr (std::same_as<T, std::string>)
        return "texto";
    else
        return "uma lista";
}

// The field `chave` of a record as a T: none when absent or null, and an error naming the field
// when it holds a value of another type.
template <class T, class J>
Resultado<std::optional<T>> campo(const J& objeto, std::string_view chave,
                                  Chaves chaves = Chaves::exatas) {
    const J* valor = procura(objeto, chave, chaves);
    if (!valor) return std::optional<T>();
    if (!ehDoTipo<T>(*valor)) {
        return std::unexpected(Erro("campo " + citado(chave) + " não é " + nomeDoTipo<T, J>()));
    }
    return valor->template get<T>();
}

// Reads the field `chave` into `destino`, which keeps its value when the field is absent or null.
template <class T, class J>
Resultado<void> le(const J& objeto, std::string_view chave, T& destino,
                   Chaves chaves = Chaves::exatas) {
    auto lido = campo<T>(objeto, chave, chaves);
    if (!lido) return falha(lido);
    if (*lido) destino = std::move(**lido);
    return {};
}

// A value that may stand for a record: an object, or null for an empty one.
template <class J>
Resultado<void> registro(const J& valor, std::string_view oque) {
    if (valor.is_null() || valor.is_object()) return {};
    return std::unexpected(Erro(std::string(oque) + " não é um objeto"));
}

}  // namespace vh::json
