/*
 * Passes data from the caller to a hashing thread through a bounded queue. soma fills a block
 * without locking, envia queues it, and trabalha hashes the blocks in order. One mutex guards the
 * queue and the end flag.
 */
#include "sha256_paralelo.hpp"

namespace vh::update {

Sha256Paralelo::Sha256Paralelo() : thread_([this] { trabalha(); }) {
    bloco_.reserve(kBloco);
}

Sha256Paralelo::~Sha256Paralelo() {
    if (thread_.joinable()) hex();
}

void Sha256Paralelo::soma(std::string_view dados) {
    while (!dados.empty()) {
        const auto parte = dados.substr(0, kBloco - bloco_.size());
        bloco_.append(parte);
        dados.remove_prefix(parte.size());
        if (bloco_.size() == kBloco) envia();
    }
}

void Sha256Paralelo::envia() {
    std::unique_lock trava(mu_);
    mudou_.wait(trava, [&] { return fila_.size() < kBlocos; });
    fila_.push_back(std::move(bloco_));
    bloco_ = std::string();
    bloco_.reserve(kBloco);
    mudou_.notify_all();
}

// May run once only, since joining a second time throws; the destructor checks joinable for that
// reason.
std::string Sha256Paralelo::hex() {
    if (!bloco_.empty()) envia();
    {
        std::lock_guard trava(mu_);
        fim_ = true;
    }
    mudou_.notify_all();
    thread_.join();
    return resultado_;
}

void Sha256Paralelo::trabalha() {
    for (;;) {
        std::string bloco;
        {
            std::unique_lock trava(mu_);
            mudou_.wait(trava, [&] { return !fila_.empty() || fim_; });
            // Empty here means the end was flagged, so blocks still queued at that moment are
            // hashed first.
            if (fila_.empty()) break;
            bloco = std::move(fila_.front());
            fila_.pop_front();
        }
        mudou_.notify_all();
        sha_.soma(bloco);
    }
    resultado_ = sha_.hex();
}

}  // namespace vh::update
