#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vh::teste {

// An HTTP/1.1 client on one plain TCP connection, written by hand so tests see exactly what goes
// over the wire: how many reads an answer took, and whether the connection stays open.
class ClienteCru {
  public:
    struct Resposta {
        int status = 0;
        std::string cabeca;  // status line and header fields
        std::string corpo;   // chunked bodies already joined
        int leituras = 0;    // reads it took to arrive
    };

    explicit ClienteCru(int porta) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(porta));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        conectado_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~ClienteCru() { fecha(); }
    ClienteCru(const ClienteCru&) = delete;
    ClienteCru& operator=(const ClienteCru&) = delete;

    bool conectado() const { return conectado_; }

    bool envia(std::string_view dados) {
        while (!dados.empty()) {
            const auto n = ::send(fd_, dados.data(), dados.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            dados.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    // "GET caminho" with no body on this connection.
    bool get(std::string_view caminho) {
        return envia("GET " + std::string(caminho) + " HTTP/1.1\r\nHost: teste\r\n\r\n");
    }

    // The next whole answer; none if the connection closes or `prazo` passes first.
    std::optional<Resposta> le(std::chrono::milliseconds prazo = std::chrono::seconds(5)) {
        Resposta r;
        const auto limite = std::chrono::steady_clock::now() + prazo;
        std::size_t fim;
        while ((fim = entrada_.find("\r\n\r\n")) == std::string::npos) {
            if (!recebe(limite, r)) return {};
        }
        r.cabeca = entrada_.substr(0, fim);
        entrada_.erase(0, fim + 4);
        std::from_chars(r.cabeca.data() + 9, r.cabeca.data() + r.cabeca.size(), r.status);
        if (const auto tamanho = campo(r.cabeca, "Content-Length")) {
            const auto n = std::stoul(*tamanho);
            while (entrada_.size() < n) {
                if (!recebe(limite, r)) return {};
            }
            r.corpo = entrada_.substr(0, n);
            entrada_.erase(0, n);
            return r;
        }
        if (campo(r.cabeca, "Transfer-Encoding") == "chunked") {
            for (;;) {
                while ((fim = entrada_.find("\r\n")) == std::string::npos) {
                    if (!recebe(limite, r)) return {};
                }
                const auto n = std::stoul(entrada_.substr(0, fim), nullptr, 16);
                while (entrada_.size() < fim + 2 + n + 2) {
                    if (!recebe(limite, r)) return {};
                }
                r.corpo += entrada_.substr(fim + 2, n);
                entrada_.erase(0, fim + 2 + n + 2);
                if (n == 0) return r;
            }
        }
        return r;  // no body
    }

    // Whether the other side has closed the connection, waiting at most `prazo` to see it.
    bool fechadoDoOutroLado(std::chrono::milliseconds prazo) {
        Resposta r;
        return entrada_.empty() && !recebe(std::chrono::steady_clock::now() + prazo, r) &&
               !expirou_;
    }

    void fecha() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    static std::optional<std::string> campo(const std::string& cabeca, std::string_view nome) {
        const auto i = cabeca.find("\r\n" + std::string(nome) + ": ");
        if (i == std::string::npos) return {};
        const auto inicio = i + 4 + nome.size();
        return cabeca.substr(inicio, cabeca.find("\r\n", inicio) - inicio);
    }

    bool recebe(std::chrono::steady_clock::time_point limite, Resposta& r) {
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
            limite - std::chrono::steady_clock::now());
        pollfd p{.fd = fd_, .events = POLLIN, .revents = 0};
        expirou_ = resta.count() <= 0 || ::poll(&p, 1, static_cast<int>(resta.count())) <= 0;
        if (expirou_) return false;
        char buffer[64 * 1024];
        const auto n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        entrada_.append(buffer, static_cast<std::size_t>(n));
        ++r.leituras;
        return true;
    }

    int fd_;
    bool conectado_ = false;
    bool expirou_ = false;
    std::string entrada_;
};

}  // namespace vh::teste
