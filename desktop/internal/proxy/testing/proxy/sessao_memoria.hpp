/*
 * Keeps one token, a log of calls and an optional failure text behind a single mutex, so a test
 * can drive it from one thread while the proxy uses it from others. Reading the token is neither
 * logged nor made to fail.
 */
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "proxy/sessao.hpp"

namespace vh::proxy {

// A session store in memory that records every store and removal, and fails on demand.
class SessaoMemoria final : public Sessao {
  public:
    explicit SessaoMemoria(std::string token = {}) : token_(std::move(token)) {}

    std::string Token() override {
        std::lock_guard t(mu_);
        return token_;
    }
    Resultado<void> Guarda(const std::string& token) override {
        std::lock_guard t(mu_);
        // Logged before the failure check, so a refused store shows up too, while the old token
        // stays.
        chamadas_.push_back("Guarda " + token);
        if (falha_) return std::unexpected(Erro(*falha_));
        token_ = token;
        return {};
    }
    Resultado<void> Apaga() override {
        std::lock_guard t(mu_);
        chamadas_.push_back("Apaga");
        if (falha_) return std::unexpected(Erro(*falha_));
        token_.clear();
        return {};
    }

    std::vector<std::string> chamadas() {
        std::lock_guard t(mu_);
        return chamadas_;
    }
    // Once set, the failure applies to every later store and removal.
    void falhaCom(std::string texto) {
        std::lock_guard t(mu_);
        falha_ = std::move(texto);
    }

  private:
    std::mutex mu_;
    std::string token_;
    std::vector<std::string> chamadas_;
    std::optional<std::string> falha_;
};

}  // namespace vh::proxy
