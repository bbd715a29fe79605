#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "vh/certificado_de_teste.hpp"

namespace vh::net {

// A real HTTP server on 127.0.0.1 at a port the system picks, over TLS 1.3 with a certificate
// made at start, or over plain HTTP. Tests add their routes through rotas() and then call
// inicia(); the server stops when destroyed.
class ServidorDeTeste {
  public:
    enum class Protocolo { https, http };

    explicit ServidorDeTeste(Protocolo protocolo = Protocolo::https);
    ~ServidorDeTeste();
    ServidorDeTeste(const ServidorDeTeste&) = delete;
    ServidorDeTeste& operator=(const ServidorDeTeste&) = delete;

    // Routes, registered before inicia().
    httplib::Server& rotas() { return *servidor_; }
    // The TLS context, for tests that change what the server accepts (before inicia()).
    SSL_CTX* contextoTls() const;

    // Starts listening; returns once the server takes connections.
    void inicia();
    // Stops taking connections, wakes every handler waiting in aguarda() and waits for them.
    void para();

    const std::string& origem() const { return origem_; }  // "https://127.0.0.1:PORT"
    int porta() const { return porta_; }
    // PEM file of the server's certificate, to trust as the only root (https only).
    const std::filesystem::path& certificado() const { return arquivoPem_; }
    // Base64 SHA-256 of the certificate's SubjectPublicKeyInfo (https only).
    const std::string& pin() const { return cert_.pin; }

    // Lets a handler hang: waits until `tempo` passes or the server stops; true if it stopped.
    bool aguarda(std::chrono::milliseconds tempo);

  private:
    CertificadoDeTeste cert_;
    std::filesystem::path arquivoPem_;
    std::unique_ptr<httplib::Server> servidor_;
    std::thread escuta_;
    std::string origem_;
    int porta_ = 0;
    std::mutex mu_;
    std::condition_variable parou_;
    bool parando_ = false;
};

}  // namespace vh::net
