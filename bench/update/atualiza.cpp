// One update run of a folder against a release, for the download benchmark: prints the
// milliseconds the run took, or the error.
// Usage: update-bench BASE PASTA CHAVE_PUBLICA_BASE64
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

#include "vh/texto.hpp"
#include "vh/update/update.hpp"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("uso: update-bench BASE PASTA CHAVE_PUBLICA_BASE64\n", stderr);
        return 2;
    }
    auto chave = vh::deBase64(argv[3]);
    if (!chave) {
        std::fputs("chave pública ilegível\n", stderr);
        return 2;
    }
    auto cliente = vh::net::Cliente::Novo({});
    if (!cliente) {
        std::fprintf(stderr, "%s\n", cliente.error().texto().c_str());
        return 1;
    }
    const vh::update::Atualizador atualizador{.Base = argv[1],
                                              .Pasta = argv[2],
                                              .Chave = {chave->begin(), chave->end()},
                                              .Cliente = std::move(*cliente)};
    const auto inicio = std::chrono::steady_clock::now();
    auto r = atualizador.Atualiza({}, {});
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio);
    if (!r) {
        std::fprintf(stderr, "%s\n", r.error().texto().c_str());
        return 1;
    }
    std::printf("%.1f\n", ms.count());
    return 0;
}
