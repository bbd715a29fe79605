#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "sha256.hpp"

namespace vh::update {

// A SHA-256 computed on a thread of its own, so that hashing what has arrived overlaps receiving
// the rest: on a processor without hashing instructions the digest costs more than the transfer.
// Pieces are gathered into blocks; at most kBlocos wait, which bounds the memory and holds the
// download back when hashing falls behind.
class Sha256Paralelo {
  public:
    Sha256Paralelo();
    Sha256Paralelo(const Sha256Paralelo&) = delete;
    Sha256Paralelo& operator=(const Sha256Paralelo&) = delete;
    ~Sha256Paralelo();

    void soma(std::string_view dados);
    // Waits for every piece given so far and returns the digest, as Sha256::hex.
    std::string hex();

  private:
    static constexpr std::size_t kBloco = 256 * 1024;
    static constexpr std::size_t kBlocos = 8;

    void envia();
    void trabalha();

    std::string bloco_;
    std::mutex mu_;
    std::condition_variable mudou_;
    std::deque<std::string> fila_;
    bool fim_ = false;
    std::string resultado_;
    Sha256 sha_;
    std::thread thread_;  // last, so it starts after everything it uses
};

}  // namespace vh::update
