/*
 * Starts libcurl once for the process and grows header lists under a single owner.
 */
#include "vh/net/curl.hpp"

#include <mutex>
#include <optional>
#include <string>

namespace vh::net {

Resultado<void> iniciaCurl() {
    static std::once_flag uma;
    static CURLcode resultado = CURLE_OK;
    // Threads that arrive during the first call wait for it to finish, so reading `resultado`
    // afterwards needs no lock.
    std::call_once(uma, [] { resultado = curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (resultado != CURLE_OK) {
        return std::unexpected(Erro(std::string("libcurl: ") + curl_easy_strerror(resultado)));
    }
    return {};
}

Resultado<void> acrescenta(Lista& lista, const char* linha) {
    curl_slist* nova = curl_slist_append(lista.get(), linha);
    // On failure the old list is untouched and `lista` still owns it.
    if (!nova) return std::unexpected(Erro("libcurl: sem memória para cabeçalhos"));
    // curl_slist_append returns the same head once the list exists.
    lista.release();
    lista.reset(nova);
    return {};
}

}  // namespace vh::net
