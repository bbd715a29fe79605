/*
 * Answers HTTP/1.1 on a listening loopback socket by running a handler for each request. The
 * accept loop gives every connection a thread that parses one request at a time, starts a detached
 * thread for the handler and then writes out what that handler produces. The two threads meet in a
 * shared channel: the handler's side queues status, headers and chunks, while the connection's
 * side drains them, picks the body framing and watches for the client leaving. Stopping shuts the
 * sockets down, which wakes every blocked call, and the accept loop returns once the last
 * connection has ended.
 */
#include "vh/loopback.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "vh/texto.hpp"

namespace vh::loopback {

namespace {

using namespace std::chrono_literals;

// Bounds the request head, and also what may pile up while the end of a chunk-size line is
// awaited.
constexpr std::size_t kMaxCabecalhos = 64 * 1024;
constexpr std::size_t kMaxCorpo = 8 * 1024 * 1024;
// How often a connection waiting on its handler looks whether the client is still there.
constexpr auto kVigia = 100ms;
// Longest wait, once the status is in, for the rest of an answer the handler has not flushed.
constexpr auto kFolga = 2ms;
// Bytes queued before the handler waits for the client.
constexpr std::size_t kLimitePendente = 256 * 1024;

// Carries one answer from the handler's thread to the connection's thread.
struct Canal {
    // Guards every field below except `parada`, which synchronises itself.
    std::mutex mutex;
    std::condition_variable mudou;
    // Set once; `status` and `cabecalhos` are fixed from then on.
    bool comStatus = false;
    int status = 200;
    http::Cabecalhos cabecalhos;
    std::deque<std::string> pedacos;
    // Goes back to zero when the connection takes the chunks, before they are sent, so a further
    // batch can queue up during a slow send.
    std::size_t pendentes = 0;  // bytes queued, to hold back a handler faster than the client
    // Never reset: one flush is enough to end the short wait that follows the status.
    bool descarregado = false;
    bool fim = false;
    bool cortado = false;  // ended by corta(): the client must see the answer fail
    bool abandonado = false;
    std::stop_source parada;

    // Takes the mutex itself, so the caller must have released its own lock on it. The
    // notification wakes a handler blocked on a full queue, and the stop token reaches one that is
    // busy elsewhere.
    void abandona() {
        std::lock_guard trava(mutex);
        abandonado = true;
        parada.request_stop();
        mudou.notify_all();
    }
};

// The handler's end of the channel. It lives on the handler thread's stack, so its destructor
// marks the end of the answer however the handler returns.
class RespostaLoopback final : public http::Resposta {
  public:
    explicit RespostaLoopback(std::shared_ptr<Canal> canal) : canal_(std::move(canal)) {}
    // A handler that wrote nothing still gets a 200 with an empty body. The status goes first
    // because escreveStatus() locks the same mutex.
    ~RespostaLoopback() override {
        escreveStatus(200);
        std::lock_guard trava(canal_->mutex);
        canal_->fim = true;
        canal_->mudou.notify_all();
    }

    http::Cabecalhos& cabecalhos() override { return cabecalhos_; }

    // The first status wins and later calls do nothing. The headers are copied at this moment, so
    // changes made to them afterwards never reach the client.
    void escreveStatus(int status) override {
        std::lock_guard trava(canal_->mutex);
        if (canal_->comStatus) return;
        canal_->comStatus = true;
        canal_->status = status;
        canal_->cabecalhos = cabecalhos_;
        canal_->mudou.notify_all();
    }

    // Blocks while the queue is full and returns false once the client is gone. The limit is
    // tested before adding, so one piece may overshoot it: with 200 KiB queued, a 1 MiB piece
    // still goes in and the next call waits.
    bool escreve(std::string_view dados) override {
        escreveStatus(200);
        std::unique_lock trava(canal_->mutex);
        canal_->mudou.wait(
            trava, [&] { return canal_->abandonado || canal_->pendentes < kLimitePendente; });
        if (canal_->abandonado) return false;
        // An empty piece must not be queued: in chunked form its size would be 0, which marks the
        // end of the body.
        if (dados.empty()) return true;
        canal_->pedacos.emplace_back(dados);
        canal_->pendentes += dados.size();
        canal_->mudou.notify_all();
        return true;
    }

    // Does not wait for the data to be sent. Called before the status, it sends nothing yet, but
    // the head then goes out as soon as the status is set.
    void descarrega() override {
        std::lock_guard trava(canal_->mutex);
        canal_->descarregado = true;
        canal_->mudou.notify_all();
    }

    // Setting the status first releases a connection still waiting for it. Chunks already queued
    // are still sent, only without the closing one.
    void corta() override {
        escreveStatus(200);
        std::lock_guard trava(canal_->mutex);
        canal_->cortado = true;
        canal_->fim = true;
        canal_->mudou.notify_all();
    }

  private:
    std::shared_ptr<Canal> canal_;
    http::Cabecalhos cabecalhos_;
};

bool ehLoopback(const std::string& host) {
    if (host == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

// Clients go by the number, so an unlisted code just gets a filler: 418 becomes "418 Status".
std::string_view frase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 204:
            return "No Content";
        case 206:
            return "Partial Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 409:
            return "Conflict";
        case 412:
            return "Precondition Failed";
        case 413:
            return "Content Too Large";
        case 416:
            return "Range Not Satisfiable";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "Status";
    }
}

// Answers with these codes carry no body in HTTP, so they get neither a length nor chunks.
bool semCorpo(int status) {
    return status < 200 || status == 204 || status == 304;
}

// Lower case without prefix, as a chunk size needs: 26 gives "1a". A 64-bit size takes at most 16
// digits, so the buffer cannot run out.
std::string hexa(std::size_t n) {
    char texto[20];
    const auto [fim, ec] = std::to_chars(texto, texto + sizeof texto, n, 16);
    return std::string(texto, fim);
}

// The whole text has to be a number. Empty text, "12x", a leading sign or space, and values too
// large for size_t all give nothing.
std::optional<std::size_t> decimal(std::string_view texto, int base = 10) {
    std::size_t n = 0;
    const auto [fim, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), n, base);
    if (texto.empty() || ec != std::errc{} || fim != texto.data() + texto.size()) return {};
    return n;
}

// One client connection: requests in, answers out, one after the other.
class Conexao {
  public:
    Conexao(int fd, std::shared_ptr<const http::Manipulador> manipulador)
        : fd_(fd), manipulador_(std::move(manipulador)) {}

    // Returns when the connection is to end; closing the descriptor is left to the caller. The
    // handler runs on a thread of its own so that this one stays free to notice the client
    // leaving.
    void atende() {
        while (auto pedido = lePedido()) {
            const bool head = pedido->metodo == "HEAD";
            const bool mantem = mantem_;
            auto canal = std::make_shared<Canal>();
            // Ties the request to its channel: abandona() on the channel is what the handler sees
            // as a stop request.
            pedido->parada = canal->parada.get_token();
            // The thread is detached and may outlive this connection, so it holds its own shares
            // of the handler and the channel and owns the request.
            std::thread([manipulador = manipulador_, canal, p = std::move(*pedido)]() mutable {
                RespostaLoopback resposta(canal);
                (*manipulador)(resposta, p);
            }).detach();
            if (!responde(*canal, head, mantem) || !mantem) return;
        }
    }

  private:
    // The next request with its whole body; none when the client is gone or sent something
    // that is no request (answered with an error first when it is worth one).
    std::optional<http::Pedido> lePedido() {
        std::size_t fimCabecalhos;
        // Bytes left over from the previous request are looked at first, so pipelined requests are
        // answered without another read.
        while ((fimCabecalhos = entrada_.find("\r\n\r\n")) == std::string::npos) {
            if (entrada_.size() > kMaxCabecalhos) return recusa(431);
            if (!recebe()) return {};
        }
        // The check in the loop runs only while the end is missing; the last read can bring both
        // the end and too many bytes.
        if (fimCabecalhos > kMaxCabecalhos) return recusa(431);
        std::string_view cabeca(entrada_.data(), fimCabecalhos);
        const auto fimLinha = cabeca.find("\r\n");
        const auto linha = cabeca.substr(0, fimLinha);
        // The method ends at the first space and the version starts after the last one. With no
        // space, or a single one, a part is missing.
        const auto esp1 = linha.find(' '), esp2 = linha.rfind(' ');
        if (esp1 == std::string_view::npos || esp2 == esp1) return recusa(400);
        const auto versao = linha.substr(esp2 + 1);
        if (versao != "HTTP/1.1" && versao != "HTTP/1.0") return recusa(400);
        http::Pedido pedido;
        pedido.metodo = std::string(linha.substr(0, esp1));
        const auto alvo = linha.substr(esp1 + 1, esp2 - esp1 - 1);
        // Only targets that start with a slash are taken; "*" and full URLs are refused.
        if (!alvo.starts_with('/')) return recusa(400);
        // "/a?x=1&y" gives the path "/a" and the query "x=1&y", without the question mark.
        const auto interrogacao = alvo.find('?');
        // The path goes on as sent, escapes and all, as the web view hands it to its scheme
        // handler; judging it is the handler's job.
        pedido.caminho = std::string(alvo.substr(0, interrogacao));
        if (interrogacao != std::string_view::npos) {
            pedido.consulta = std::string(alvo.substr(interrogacao + 1));
        }
        // Reset for each request. HTTP/1.0 connections close after their answer, and a
        // "Connection: close" below does the same for 1.1.
        mantem_ = versao == "HTTP/1.1";
        std::optional<std::size_t> tamanho;
        bool emPedacos = false, continua = false;
        auto resto =
            fimLinha == std::string_view::npos ? std::string_view() : cabeca.substr(fimLinha + 2);
        while (!resto.empty()) {
            // The last field has no line break, since the blank line was left out of `cabeca`; the
            // two min() calls handle that end.
            const auto fim = std::min(resto.find("\r\n"), resto.size());
            const auto campo = resto.substr(0, fim);
            resto.remove_prefix(std::min(fim + 2, resto.size()));
            const auto dois = campo.find(':');
            if (dois == std::string_view::npos || dois == 0) return recusa(400);
            const auto nome = campo.substr(0, dois);
            const auto valor = aparaAscii(campo.substr(dois + 1));
            if (http::mesmoNome(nome, "Content-Length")) {
                tamanho = decimal(valor);
                if (!tamanho) return recusa(400);
            } else if (http::mesmoNome(nome, "Transfer-Encoding")) {
                // Another coding, or a list such as "gzip, chunked", is refused because only plain
                // chunks can be decoded here.
                if (!http::mesmoNome(valor, "chunked")) return recusa(400);
                emPedacos = true;
            } else if (http::mesmoNome(nome, "Connection")) {
                if (http::mesmoNome(valor, "close")) mantem_ = false;
            } else if (http::mesmoNome(nome, "Expect")) {
                continua = http::mesmoNome(valor, "100-continue");
            }
            // Fields interpreted above are passed on to the handler as well.
            pedido.cabecalhos.adiciona(std::string(nome), std::string(valor));
        }
        // `cabeca`, `linha`, `resto` and the pieces cut from them point into `entrada_`, so
        // nothing may use them after this erase. The 4 is the blank line's "\r\n\r\n".
        entrada_.erase(0, fimCabecalhos + 4);
        // An absent length compares below any number, so a request without one passes.
        if (tamanho > kMaxCorpo) return recusa(413);
        // A client that waits to be asked for its body (curl does for large ones).
        if (continua && (emPedacos || tamanho) && !envia("HTTP/1.1 100 Continue\r\n\r\n")) {
            return {};
        }
        if (emPedacos) {
            auto corpo = lePedacos();
            if (!corpo) return {};
            pedido.corpo = http::corpoDeTexto(std::move(*corpo));
        } else if (tamanho) {
            // Part of the body may have come with the head; whatever follows it stays in
            // `entrada_` for the next request.
            while (entrada_.size() < *tamanho) {
                if (!recebe()) return {};
            }
            pedido.corpo = http::corpoDeTexto(entrada_.substr(0, *tamanho));
            entrada_.erase(0, *tamanho);
        }
        return pedido;
    }

    // Joins the chunks of a body into one string. Nothing comes back when the client left or an
    // error was already sent; the caller ends the connection in both cases.
    std::optional<std::string> lePedacos() {
        std::string corpo;
        for (;;) {
            std::size_t fim;
            while ((fim = entrada_.find("\r\n")) == std::string::npos) {
                if (entrada_.size() > kMaxCabecalhos || !recebe()) return {};
            }
            const auto linha = std::string_view(entrada_).substr(0, fim);
            // The size is hexadecimal and anything after a semicolon is dropped: "1a;ext=1" means
            // 26 bytes.
            const auto tamanho = decimal(linha.substr(0, linha.find(';')), 16);
            if (!tamanho) return recusa(400);
            if (corpo.size() + *tamanho > kMaxCorpo) return recusa(413);
            entrada_.erase(0, fim + 2);
            if (*tamanho == 0) {
                // Trailer fields, if any, end with an empty line.
                while ((fim = entrada_.find("\r\n")) != 0) {
                    if (fim != std::string::npos) {
                        entrada_.erase(0, fim + 2);
                    } else if (!recebe()) {
                        return {};
                    }
                }
                entrada_.erase(0, 2);
                return corpo;
            }
            // Waits for the line break after the data too: a chunk of 3 needs 5 bytes buffered, of
            // which 3 are kept and 5 removed.
            while (entrada_.size() < *tamanho + 2) {
                if (!recebe()) return {};
            }
            corpo.append(entrada_, 0, *tamanho);
            entrada_.erase(0, *tamanho + 2);
        }
    }

    // Returns nullopt so that a parser can refuse and give up in one statement. The connection
    // closes afterwards, as the place where a next request would start is unknown.
    std::nullopt_t recusa(int status) {
        const auto texto = "HTTP/1.1 " + std::to_string(status) + " " + std::string(frase(status)) +
                           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        envia(texto);
        return std::nullopt;
    }

    // Adds what has arrived to `entrada_`, blocking without a time limit; an idle connection sits
    // here until the client sends, closes, or para() shuts the socket down. A close and an error
    // both give false.
    bool recebe() {
        char buffer[16 * 1024];
        for (;;) {
            const auto n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n > 0) {
                entrada_.append(buffer, static_cast<std::size_t>(n));
                return true;
            }
            if (n < 0 && errno == EINTR) continue;
            return false;
        }
    }

    // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a vanished client
    // into an error return instead of a SIGPIPE that would end the process.
    bool envia(std::string_view dados) {
        while (!dados.empty()) {
            const auto n = ::send(fd_, dados.data(), dados.size(), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            dados.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    // Whether the client has closed its side: a page that gives up on a request goes away.
    bool clienteSaiu() {
        // Zero timeout, so this only looks. A client that shuts just its sending side also counts
        // as gone, while a pipelined request does not trigger it.
        pollfd p{.fd = fd_, .events = POLLRDHUP, .revents = 0};
        return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR));
    }

    // Waits under `trava` until `pronto`, giving up when the client leaves meanwhile.
    template <class Pronto>
    bool espera(Canal& canal, std::unique_lock<std::mutex>& trava, Pronto pronto) {
        // False means the interval passed with `pronto` still unmet. The lock is released for the
        // poll so the handler can go on, and is held again on every return.
        while (!canal.mudou.wait_for(trava, kVigia, pronto)) {
            trava.unlock();
            const bool saiu = clienteSaiu();
            trava.lock();
            if (saiu) return false;
        }
        return true;
    }

    // Writes the handler's answer as it comes. What is ready goes out in one write: the whole
    // answer with its length when the handler ended before its status got here, else the
    // head with the first chunks and then each batch of chunks.
    bool responde(Canal& canal, bool head, bool mantem) {
        // The lock is released before abandona(), which takes it again.
        std::unique_lock trava(canal.mutex);
        if (!espera(canal, trava, [&] { return canal.comStatus; })) {
            trava.unlock();
            canal.abandona();
            return false;
        }
        // For HEAD the handler runs as for any other method and its chunks are thrown away here.
        const bool comCorpo = !head && !semCorpo(canal.status);
        std::string saida = "HTTP/1.1 " + std::to_string(canal.status) + " " +
                            std::string(frase(canal.status)) + "\r\n";
        for (const auto& [nome, valor] : canal.cabecalhos.campos()) {
            // Framing and connection reuse are decided below, so the handler's own values could
            // contradict what is really sent.
            if (http::mesmoNome(nome, "Content-Length") ||
                http::mesmoNome(nome, "Transfer-Encoding") || http::mesmoNome(nome, "Connection")) {
                continue;
            }
            saida += nome + ": " + valor + "\r\n";
        }
        if (!mantem) saida += "Connection: close\r\n";
        // A short answer usually ends right after its status: waiting a moment for the end lets
        // it go out whole, with its length. A stream goes out once its handler flushes.
        canal.mudou.wait_for(trava, kFolga, [&] {
            // A full queue ends the wait as well, since a handler's next write would block on it.
            return canal.fim || canal.descarregado || canal.pendentes >= kLimitePendente;
        });
        // A cut answer goes out chunked, so that closing before its last chunk reads as a cut.
        const bool inteiro = canal.fim && !canal.cortado;
        // Decided once, as the head fixes the framing for the rest of the answer. The lock stays
        // held until the chunks are copied below, so the total matches the bytes sent.
        if (inteiro) {
            std::size_t total = 0;
            for (const auto& p : canal.pedacos)
                total += p.size();
            if (comCorpo) saida += "Content-Length: " + std::to_string(total) + "\r\n";
        } else if (comCorpo) {
            saida += "Transfer-Encoding: chunked\r\n";
        }
        saida += "\r\n";
        for (;;) {
            for (auto& pedaco : canal.pedacos) {
                if (!comCorpo) continue;
                if (inteiro) {
                    saida += pedaco;
                } else {
                    // Each piece goes as size in hex, data and line break: "hello" becomes
                    // "5\r\nhello\r\n".
                    saida += hexa(pedaco.size()) + "\r\n" + pedaco + "\r\n";
                }
            }
            // Cleared even when no body is sent, or a handler answering HEAD would block on a full
            // queue.
            canal.pedacos.clear();
            canal.pendentes = 0;
            canal.mudou.notify_all();
            // Copied under the lock: the handler may end during the send, and that end then
            // belongs to the next round, with its last chunk.
            const bool acabou = canal.fim, cortado = canal.cortado;
            if (acabou && comCorpo && !inteiro && !cortado) saida += "0\r\n\r\n";
            // Sending happens unlocked, so a slow client does not keep the handler from queueing
            // more.
            trava.unlock();
            if (!envia(saida)) {
                canal.abandona();
                return false;
            }
            if (acabou) return !cortado;  // false closes the connection
            saida.clear();
            trava.lock();
            // The end alone also wakes this, because the closing chunk may still have to go out.
            if (!espera(canal, trava, [&] { return !canal.pedacos.empty() || canal.fim; })) {
                trava.unlock();
                canal.abandona();
                return false;
            }
        }
    }

    // Borrowed: the server closes it after atende() returns.
    int fd_;
    std::shared_ptr<const http::Manipulador> manipulador_;
    // Bytes received but not yet consumed, kept from one request to the next.
    std::string entrada_;
    bool mantem_ = true;
};

// Owns the listening socket and tracks the open connections, whose threads use this object;
// executa() must have returned before it is destroyed.
class ServidorSoquete final : public Servidor {
  public:
    // Takes over `fd`. The handler is shared because detached handler threads can outlive the
    // server.
    ServidorSoquete(int fd, int porta, http::Manipulador manipulador)
        : escuta_(fd),
          porta_(porta),
          manipulador_(std::make_shared<const http::Manipulador>(std::move(manipulador))) {}
    ~ServidorSoquete() override {
        para();
        ::close(escuta_);
    }

    int porta() const override { return porta_; }

    void executa() override {
        for (;;) {
            const int fd = ::accept4(escuta_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) {
                // A signal, or a client that left before being accepted, is no reason to stop.
                // Other errors end the loop, including the one accept4() gives once para() has
                // shut the socket down.
                if (errno == EINTR || errno == ECONNABORTED) continue;
                break;
            }
            // Held until the descriptor is recorded, so a concurrent para() either finds it in
            // `conexoes_` or is noticed by the check below.
            std::lock_guard trava(mutex_);
            if (parando_) {
                ::close(fd);
                break;
            }
            // Small answers and event-stream chunks go out at once, not after the client's
            // delayed acknowledgement of the previous write.
            const int sim = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &sim, sizeof sim);
            conexoes_.insert(fd);
            // A thread per connection: open event streams hold theirs for as long as they last
            // and no other request waits on them.
            std::thread([this, fd] {
                Conexao(fd, manipulador_).atende();
                // Erasing and closing under one lock keeps para() from shutting down a descriptor
                // number the system has already given to something else.
                std::lock_guard t(mutex_);
                conexoes_.erase(fd);
                ::close(fd);
                mudou_.notify_all();
            }).detach();
        }
        std::unique_lock trava(mutex_);
        // The connection threads use this object, so returning earlier would let it be destroyed
        // under them. Handler threads are not waited for.
        mudou_.wait(trava, [&] { return conexoes_.empty(); });
    }

    // Only shuts sockets down, which wakes blocked accepts, reads and writes; closing stays with
    // their owners. Waiting connections see a hang-up and abandon their handlers. A second call,
    // as from the destructor, does nothing.
    void para() override {
        std::lock_guard trava(mutex_);
        if (parando_) return;
        parando_ = true;
        ::shutdown(escuta_, SHUT_RDWR);
        for (const int fd : conexoes_)
            ::shutdown(fd, SHUT_RDWR);
    }

  private:
    int escuta_;
    int porta_;
    std::shared_ptr<const http::Manipulador> manipulador_;
    std::mutex mutex_;
    std::condition_variable mudou_;
    std::set<int> conexoes_;
    bool parando_ = false;
};

// Expects a host that ehLoopback() accepted, so whatever is not IPv4 here is a valid IPv6 loopback
// address.
Resultado<int> ouve(const std::string& host, int porta, int& portaEscolhida) {
    sockaddr_storage endereco{};
    socklen_t tamanho = 0;
    // "localhost" listens on IPv4 only, not on ::1.
    const std::string numerico = host == "localhost" ? "127.0.0.1" : host;
    if (auto* v4 = reinterpret_cast<sockaddr_in*>(&endereco);
        inet_pton(AF_INET, numerico.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<std::uint16_t>(porta));
        tamanho = sizeof *v4;
    } else {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&endereco);
        inet_pton(AF_INET6, numerico.c_str(), &v6->sin6_addr);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<std::uint16_t>(porta));
        tamanho = sizeof *v6;
    }
    const auto falhou = [&] {
        return std::unexpected(
            Erro("escuta: nao foi possivel ouvir em " + host + ":" + std::to_string(porta)));
    };
    const int fd = ::socket(endereco.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return falhou();
    // Lets a restarted server bind its port while old connections still linger in TIME_WAIT.
    const int sim = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
    // getsockname() overwrites the address with the bound one, which is how a requested port 0
    // turns into the real number.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&endereco), tamanho) != 0 ||
        ::listen(fd, SOMAXCONN) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0) {
        ::close(fd);
        return falhou();
    }
    portaEscolhida = ntohs(endereco.ss_family == AF_INET
                               ? reinterpret_cast<sockaddr_in*>(&endereco)->sin_port
                               : reinterpret_cast<sockaddr_in6*>(&endereco)->sin6_port);
    return fd;
}

}  // namespace

Resultado<std::unique_ptr<Servidor>> Servidor::escuta(std::string_view endereco,
                                                      http::Manipulador manipulador) {
    // The last colon separates the port, so "[::1]:8080" gives "[::1]" and "8080"; the brackets
    // come off next.
    const auto doisPontos = endereco.rfind(':');
    if (doisPontos == std::string_view::npos) {
        return std::unexpected(
            Erro("escuta: esperado HOST:PORTA, veio \"" + std::string(endereco) + "\""));
    }
    std::string host(endereco.substr(0, doisPontos));
    if (host.size() > 1 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    if (!ehLoopback(host)) {
        return std::unexpected(Erro("escuta: so enderecos de loopback, veio \"" + host + "\""));
    }
    int porta = -1;
    const auto textoPorta = endereco.substr(doisPontos + 1);
    const auto [fim, ec] =
        std::from_chars(textoPorta.data(), textoPorta.data() + textoPorta.size(), porta);
    // The number is signed, so "-1" parses and has to be refused by range, as is 99999. Empty text
    // and trailing characters fail earlier.
    if (ec != std::errc{} || fim != textoPorta.data() + textoPorta.size() || porta < 0 ||
        porta > 65535) {
        return std::unexpected(Erro("escuta: porta invalida \"" + std::string(textoPorta) + "\""));
    }
    int escolhida = 0;
    // The socket listens from here on: clients can already connect, but get answers only once
    // executa() runs.
    auto fd = ouve(host, porta, escolhida);
    if (!fd) return falha(fd);
    return std::make_unique<ServidorSoquete>(*fd, escolhida, std::move(manipulador));
}

}  // namespace vh::loopback
