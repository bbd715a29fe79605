#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "vh/net/cliente.hpp"
#include "vh/net/curl.hpp"

namespace vh::net {

// One transfer slot: an easy handle with the multi handle that runs it. The multi handle keeps
// the slot's connection open between exchanges, so an idle slot is an idle connection.
struct Canal {
    Easy easy;
    Multi multi;  // declared after `easy`, so it goes first and closes its connection
    std::chrono::steady_clock::time_point ociosoDesde;
};

// What every copy of a Cliente shares: its settings, the DNS and TLS session caches, and the
// idle slots. libcurl does not support one connection cache used by concurrent threads, so each
// exchange borrows a whole slot instead and returns it when done.
struct Cliente::Estado {
    explicit Estado(Ajustes a) : ajustes(std::move(a)) {}
    ~Estado();

    Resultado<std::unique_ptr<Canal>> pega();
    void devolve(std::unique_ptr<Canal> canal);

    const Ajustes ajustes;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> travas;
    Share share;

  private:
    std::mutex mu_;
    std::vector<std::unique_ptr<Canal>> ociosos_;  // most recently used last
};

}  // namespace vh::net
