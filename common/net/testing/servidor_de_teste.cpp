/*
 * Runs a real httplib server on its own thread for the tests. The constructor chooses TLS or plain
 * HTTP and, for TLS, writes the new certificate to a temporary file; inicia binds a port and
 * starts the thread; para wakes hanging handlers, stops the loop and joins. `parando_`, guarded by
 * `mu_`, links para with aguarda.
 */
#include "vh/servidor_de_teste.hpp"

#include <openssl/ssl.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>

namespace vh::net {

namespace {

std::filesystem::path gravaTemporario(const std::string& conteudo) {
    std::string modelo = (std::filesystem::temp_directory_path() / "vh-cert-XXXXXX.pem").string();
    // 4 is the length of `.pem`, which mkstemps keeps while it replaces the X letters.
    const int fd = ::mkstemps(modelo.data(), 4);
    if (fd < 0) {
        std::perror("servidor de teste: mkstemps");
        std::abort();
    }
    ::close(fd);
    std::ofstream(modelo, std::ios::binary) << conteudo;
    return modelo;
}

}  // namespace

ServidorDeTeste::ServidorDeTeste(Protocolo protocolo) {
    if (protocolo == Protocolo::http) {
        servidor_ = std::make_unique<httplib::Server>();
    } else {
        cert_ = geraCertificado();
        arquivoPem_ = gravaTemporario(cert_.pem);
        auto tls = std::make_unique<httplib::SSLServer>(cert_.x509.get(), cert_.chave.get());
        SSL_CTX_set_min_proto_version(tls->ssl_context(), TLS1_3_VERSION);
        servidor_ = std::move(tls);
    }
    // Clients keep connections open across many requests, as the game's command channel does.
    servidor_->set_keep_alive_max_count(std::numeric_limits<int>::max());
    // 64 * 1,048,576 bytes, or 64 MiB.
    servidor_->set_payload_max_length(std::size_t{64} << 20);
    origem_ = protocolo == Protocolo::http ? "http://127.0.0.1:" : "https://127.0.0.1:";
}

ServidorDeTeste::~ServidorDeTeste() {
    // The thread uses `servidor_`, and destroying a thread that is still joinable would end the
    // program.
    para();
    if (!arquivoPem_.empty()) {
        std::error_code ignorado;
        std::filesystem::remove(arquivoPem_, ignorado);
    }
}

SSL_CTX* ServidorDeTeste::contextoTls() const {
    auto* tls = dynamic_cast<httplib::SSLServer*>(servidor_.get());
    return tls ? tls->ssl_context() : nullptr;
}

void ServidorDeTeste::inicia() {
    // Binding here, before the thread starts, makes the port known for `origem_`.
    porta_ = servidor_->bind_to_any_port("127.0.0.1");
    if (porta_ <= 0) {
        std::fprintf(stderr, "servidor de teste: sem porta\n");
        std::abort();
    }
    origem_ += std::to_string(porta_);
    escuta_ = std::thread([this] { servidor_->listen_after_bind(); });
    // stop() before the loop runs would be lost, and the join in para() would never end.
    while (!servidor_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void ServidorDeTeste::para() {
    {
        // Set before stop() and the join, which would otherwise wait for handlers still hanging in
        // aguarda.
        std::lock_guard trava(mu_);
        parando_ = true;
    }
    parou_.notify_all();
    // Lets the destructor call para again after an explicit call, or without inicia.
    if (escuta_.joinable()) {
        servidor_->stop();
        escuta_.join();
    }
}

bool ServidorDeTeste::aguarda(std::chrono::milliseconds tempo) {
    std::unique_lock trava(mu_);
    // The predicate makes a call that comes after the stop return true at once.
    return parou_.wait_for(trava, tempo, [this] { return parando_; });
}

}  // namespace vh::net
