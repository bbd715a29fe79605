#include "vh/log.hpp"

#include <unistd.h>

namespace vh {

std::string prefixoDoLog(std::time_t quando) {
    std::tm local{};
    localtime_r(&quando, &local);
    char texto[32];
    const auto n = std::strftime(texto, sizeof texto, "%Y/%m/%d %H:%M:%S ", &local);
    return {texto, n};
}

void loga(std::string_view linha) {
    std::string saida = prefixoDoLog(std::time(nullptr));
    saida.append(linha);
    saida.push_back('\n');
    // Standard error may be a closed pipe; a lost log line must not take the program down.
    [[maybe_unused]] auto escritos = ::write(STDERR_FILENO, saida.data(), saida.size());
}

}  // namespace vh
