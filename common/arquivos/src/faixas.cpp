/*
 * Turns a "bytes=" header into offset and length pairs clipped to the content. The list is split
 * at commas and each piece is read as a suffix ("-n"), an open range ("a-") or a closed one
 * ("a-b"). A malformed piece rejects the whole header, while one outside the content is only noted
 * and matters if no other range is left. The result keeps the header's order, and overlapping
 * ranges are not merged.
 */
#include "faixas.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include "vh/texto.hpp"

namespace vh::arquivos {

namespace {

// A non-negative decimal that fits in a signed 64-bit size.
std::optional<std::uint64_t> numero(std::string_view s) {
    if (s.empty()) return std::nullopt;
    constexpr auto kMaximo = std::uint64_t(std::numeric_limits<std::int64_t>::max());
    std::uint64_t valor = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digito = std::uint64_t(c - '0');
        // Tests before multiplying, so the sum cannot pass the maximum 9223372036854775807: after
        // 922337203685477580 a final 7 is accepted and an 8 refused.
        if (valor > (kMaximo - digito) / 10) return std::nullopt;
        valor = valor * 10 + digito;
    }
    return valor;
}

}  // namespace

std::string Faixa::contentRange(std::uint64_t total) const {
    // The last position is inclusive: start 0 with size 500 of 1000 gives "bytes 0-499/1000". The
    // size must be at least 1, as it is in the ranges `leFaixas` returns.
    return "bytes " + std::to_string(inicio) + "-" + std::to_string(inicio + tamanho - 1) + "/" +
           std::to_string(total);
}

std::expected<std::vector<Faixa>, FalhaDeFaixa> leFaixas(std::string_view cabecalho,
                                                         std::uint64_t total) {
    std::vector<Faixa> faixas;
    if (cabecalho.empty()) return faixas;
    constexpr std::string_view kPrefixo = "bytes=";
    if (!cabecalho.starts_with(kPrefixo)) return std::unexpected(FalhaDeFaixa::invalida);
    cabecalho.remove_prefix(kPrefixo.size());

    bool foraDoConteudo = false;
    while (true) {
        const auto virgula = cabecalho.find(',');
        const auto parte = aparaAscii(cabecalho.substr(0, virgula));
        // Empty pieces are skipped, so "bytes=0-1,,5-6" gives two ranges.
        if (!parte.empty()) {
            const auto traco = parte.find('-');
            if (traco == std::string_view::npos) return std::unexpected(FalhaDeFaixa::invalida);
            const auto primeiro = aparaAscii(parte.substr(0, traco));
            const auto ultimo = aparaAscii(parte.substr(traco + 1));
            if (primeiro.empty()) {
                // "-n": the last n bytes. A zero-length suffix selects nothing.
                const auto n = numero(ultimo);
                if (!n) return std::unexpected(FalhaDeFaixa::invalida);
                if (*n == 0 || total == 0) {
                    foraDoConteudo = true;
                } else {
                    // A suffix longer than the content means all of it: "-500" of 200 bytes gives
                    // start 0, size 200.
                    const auto tamanho = std::min(*n, total);
                    faixas.push_back({total - tamanho, tamanho});
                }
            } else {
                const auto inicio = numero(primeiro);
                if (!inicio) return std::unexpected(FalhaDeFaixa::invalida);
                // With empty content this holds for any start, so `total - 1` below cannot wrap.
                if (*inicio >= total) {
                    foraDoConteudo = true;
                } else {
                    std::uint64_t fim = total - 1;
                    if (!ultimo.empty()) {
                        const auto n = numero(ultimo);
                        if (!n || *n < *inicio) return std::unexpected(FalhaDeFaixa::invalida);
                        fim = std::min(*n, total - 1);
                    }
                    // Both ends are inclusive, hence the +1: of 1000 bytes, "0-499" gives size 500
                    // and "900-" gives start 900, size 100.
                    faixas.push_back({*inicio, fim - *inicio + 1});
                }
            }
        }
        if (virgula == std::string_view::npos) break;
        cabecalho.remove_prefix(virgula + 1);
    }
    if (foraDoConteudo && faixas.empty()) return std::unexpected(FalhaDeFaixa::semSobreposicao);
    return faixas;
}

}  // namespace vh::arquivos
