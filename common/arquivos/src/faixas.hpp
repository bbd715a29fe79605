#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

// Byte ranges of the "Range" header.
namespace vh::arquivos {

struct Faixa {
    std::uint64_t inicio = 0;
    std::uint64_t tamanho = 0;

    // "bytes first-last/total".
    std::string contentRange(std::uint64_t total) const;
    bool operator==(const Faixa&) const = default;
};

enum class FalhaDeFaixa {
    invalida,        // not a byte-range header we can read
    semSobreposicao  // well formed, but no range overlaps the content
};

// The ranges of `cabecalho` within content of `total` bytes; empty when the header is empty.
std::expected<std::vector<Faixa>, FalhaDeFaixa> leFaixas(std::string_view cabecalho,
                                                         std::uint64_t total);

}  // namespace vh::arquivos
