#pragma once

#include <curl/curl.h>

#include <memory>

#include "vh/erro.hpp"

// Owning handles for libcurl objects, so every path out of a function releases them.
namespace vh::net {

struct ApagaEasy {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct ApagaMulti {
    void operator()(CURLM* h) const { curl_multi_cleanup(h); }
};
struct ApagaShare {
    void operator()(CURLSH* h) const { curl_share_cleanup(h); }
};
struct ApagaLista {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

using Easy = std::unique_ptr<CURL, ApagaEasy>;
using Multi = std::unique_ptr<CURLM, ApagaMulti>;
using Share = std::unique_ptr<CURLSH, ApagaShare>;
using Lista = std::unique_ptr<curl_slist, ApagaLista>;

// curl_global_init, run once per process however many threads ask; the result is remembered.
Resultado<void> iniciaCurl();

// Appends "Nome: valor" to a header list, keeping ownership in `lista`.
Resultado<void> acrescenta(Lista& lista, const char* linha);

}  // namespace vh::net
