#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "vh/erro.hpp"

namespace vh::secure::teste {

// A child process that is stopped (SIGTERM, then SIGKILL after a grace period) and reaped when
// the object goes, and that dies with the test process if the test crashes.
class Processo {
  public:
    Processo() = default;
    explicit Processo(pid_t pid) : pid_(pid) {}
    ~Processo() { para(); }
    Processo(Processo&& outro) noexcept : pid_(std::exchange(outro.pid_, -1)) {}
    Processo& operator=(Processo&& outro) noexcept;
    Processo(const Processo&) = delete;
    Processo& operator=(const Processo&) = delete;

    void para();

  private:
    pid_t pid_ = -1;
};

// A Secret Service of the test's own: a D-Bus bus and gnome-keyring-daemon with an unlocked
// login keyring, living in a temporary folder that stands in for HOME and the XDG folders.
// Nothing reaches the user's session; the daemons stop and the folder goes with the object.
class ChaveiroPrivado {
  public:
    ChaveiroPrivado() = default;
    ~ChaveiroPrivado();
    ChaveiroPrivado(const ChaveiroPrivado&) = delete;
    ChaveiroPrivado& operator=(const ChaveiroPrivado&) = delete;

    // Starts both daemons and waits until the login collection answers.
    Resultado<void> inicia();

    // Stops the keyring daemon, leaving the bus without a Secret Service; and starts it again
    // over the same keyring files.
    Resultado<void> paraDaemon();
    Resultado<void> iniciaDaemon();

    // The D-Bus address of the private bus.
    const std::string& endereco() const { return endereco_; }

    // Locks the login collection, as the user or a screen lock would.
    Resultado<void> bloqueia();
    // Unlocks it again with its password, without a prompt.
    Resultado<void> desbloqueia();

    // How many items of the login collection carry this service and account.
    Resultado<std::size_t> itensNoLogin(const std::string& servico, const std::string& conta);

    // Runs secret-tool against the private keyring; returns its standard output.
    Resultado<std::string> secretTool(const std::vector<std::string>& args,
                                      const std::string& entrada = {});

  private:
    std::vector<std::string> ambiente() const;
    Resultado<void> espera(bool presente, const char* aviso);

    std::filesystem::path pasta_;
    std::string endereco_;
    Processo barramento_;
    Processo chaveiro_;
};

}  // namespace vh::secure::teste
