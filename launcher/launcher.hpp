#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "vh/shell.hpp"
#include "vh/update/update.hpp"

namespace vh::launcher {

// One message of the event "progresso".
struct Progresso {
    std::string Fase;
    std::string Texto;
    std::int64_t Feito = 0;
    std::int64_t Total = 0;
};

// The JSON object the page receives.
std::string paraJson(const Progresso& p);

inline constexpr std::chrono::minutes kPrazoDaAtualizacao{30};
inline constexpr std::chrono::milliseconds kEsperaAoAbrir{600};

// The launcher record: the page's two events, the update run and starting the client. Page
// events are handled on tasks of their own; `rodando` lets one update run at a time and
// `principal` is written by the update task and read by the play task.
class launcher {
  public:
    launcher(std::string servidor, std::string instalado, update::Atualizador at);
    ~launcher();  // stops what runs and waits for it
    launcher(const launcher&) = delete;
    launcher& operator=(const launcher&) = delete;

    // Start-up of the window: keeps its handle and subscribes to "pronto" and "jogar".
    void inicia(shell::Contexto& janela);
    // The same with a handle of any kind (tests give their own).
    void inicia(std::shared_ptr<shell::Remoto> remoto);

    // "pronto": starts an update run unless one is running.
    void aoPronto();
    // "jogar": starts the client found by the last run, then closes the window 600 ms later.
    void aoJogar();
    // The window closed: stops the tasks and waits for them.
    void encerra();

    std::shared_ptr<shell::Remoto> ctx;
    const std::string servidor;
    const std::string instalado;
    const update::Atualizador at;
    std::atomic<bool> rodando{false};
    std::atomic<std::shared_ptr<const std::string>> principal;

  private:
    void executa(std::stop_token parada);
    void joga(std::stop_token parada);
    void emite(const Progresso& p);
    template <class F>
    void tarefa(F&& f);

    std::mutex mu_;
    std::stop_source fim_;  // requested when the window closes
    std::vector<std::jthread> tarefas_;
};

}  // namespace vh::launcher
