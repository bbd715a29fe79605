#include "vh/loopback.hpp"

#include <arpa/inet.h>

#include <httplib.h>
#include <charconv>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "vh/percentual.hpp"

namespace vh::loopback {

namespace {

// Carries one answer from the handler's thread to the connection's thread.
struct Canal {
    std::mutex mutex;
    std::condition_variable mudou;
    bool comStatus = false;
    int status = 200;
    http::Cabecalhos cabecalhos;
    std::deque<std::string> pedacos;
    std::size_t pendentes = 0;  // bytes queued, to hold back a handler faster than the client
    bool fim = false;
    bool abandonado = false;
    std::stop_source parada;

    void abandona() {
        std::lock_guard trava(mutex);
        abandonado = true;
        parada.request_stop();
        mudou.notify_all();
    }
};

class RespostaLoopback final : public http::Resposta {
  public:
    explicit RespostaLoopback(std::shared_ptr<Canal> canal) : canal_(std::move(canal)) {}
    ~RespostaLoopback() override {
        escreveStatus(200);
        std::lock_guard trava(canal_->mutex);
        canal_->fim = true;
        canal_->mudou.notify_all();
    }

    http::Cabecalhos& cabecalhos() override { return cabecalhos_; }

    void escreveStatus(int status) override {
        std::lock_guard trava(canal_->mutex);
        if (canal_->comStatus) return;
        canal_->comStatus = true;
        canal_->status = status;
        canal_->cabecalhos = cabecalhos_;
        canal_->mudou.notify_all();
    }

    bool escreve(std::string_view dados) override {
        escreveStatus(200);
        std::unique_lock trava(canal_->mutex);
        canal_->mudou.wait(trava,
                           [&] { return canal_->abandonado || canal_->pendentes < kLimite; });
        if (canal_->abandonado) return false;
        if (dados.empty()) return true;
        canal_->pedacos.emplace_back(dados);
        canal_->pendentes += dados.size();
        canal_->mudou.notify_all();
        return true;
    }

    void descarrega() override {}

  private:
    static constexpr std::size_t kLimite = 256 * 1024;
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

http::Pedido lePedido(const httplib::Request& req) {
    http::Pedido pedido;
    pedido.metodo = req.method;
    const auto interrogacao = req.target.find('?');
    pedido.caminho =
        escapaPercentual(std::string_view(req.target).substr(0, interrogacao), kLivresNaSintaxe);
    if (interrogacao != std::string::npos) pedido.consulta = req.target.substr(interrogacao + 1);
    for (const auto& [nome, valor] : req.headers) {
        // The library adds these of its own; they were never sent by the client.
        if (nome == "REMOTE_ADDR" || nome == "REMOTE_PORT" || nome == "LOCAL_ADDR" ||
            nome == "LOCAL_PORT") {
            continue;
        }
        pedido.cabecalhos.adiciona(nome, valor);
    }
    if (!req.body.empty() || req.has_header("Content-Length") ||
        req.has_header("Transfer-Encoding")) {
        pedido.corpo = http::corpoDeTexto(req.body);
    }
    return pedido;
}

class ServidorHttplib final : public Servidor {
  public:
    ServidorHttplib(http::Manipulador manipulador) : manipulador_(std::move(manipulador)) {
        // Event streams hold a connection thread each for as long as they last.
        servidor_.new_task_queue = [] { return new httplib::ThreadPool(32); };  // NOLINT
        servidor_.set_payload_max_length(8 * 1024 * 1024);
        const auto atende = [this](const httplib::Request& req, httplib::Response& res) {
            responde(req, res);
        };
        const char* todos = R"(.*)";
        servidor_.Get(todos, atende);
        servidor_.Post(todos, atende);
        servidor_.Put(todos, atende);
        servidor_.Patch(todos, atende);
        servidor_.Delete(todos, atende);
        servidor_.Options(todos, atende);
    }

    Resultado<void> liga(const std::string& host, int porta) {
        if (porta == 0) {
            porta_ = servidor_.bind_to_any_port(host);
        } else if (servidor_.bind_to_port(host, porta)) {
            porta_ = porta;
        }
        if (porta_ <= 0) {
            return std::unexpected(
                Erro("escuta: nao foi possivel ouvir em " + host + ":" + std::to_string(porta)));
        }
        return {};
    }

    int porta() const override { return porta_; }
    void executa() override { servidor_.listen_after_bind(); }
    void para() override { servidor_.stop(); }

  private:
    void responde(const httplib::Request& req, httplib::Response& res) {
        auto canal = std::make_shared<Canal>();
        auto pedido = std::make_shared<http::Pedido>(lePedido(req));
        pedido->parada = canal->parada.get_token();
        std::thread([this, canal, pedido] {
            RespostaLoopback resposta(canal);
            manipulador_(resposta, *pedido);
        }).detach();

        std::unique_lock trava(canal->mutex);
        canal->mudou.wait(trava, [&] { return canal->comStatus; });
        res.status = canal->status;
        std::string tipo = "application/octet-stream";
        for (const auto& [nome, valor] : canal->cabecalhos.campos()) {
            if (http::mesmoNome(nome, "Content-Type")) {
                tipo = valor;
            } else if (!http::mesmoNome(nome, "Content-Length") &&
                       !http::mesmoNome(nome, "Transfer-Encoding")) {
                res.headers.emplace(nome, valor);
            }
        }
        res.set_chunked_content_provider(
            tipo,
            [canal](std::size_t, httplib::DataSink& sink) {
                std::unique_lock trava(canal->mutex);
                canal->mudou.wait(trava, [&] { return !canal->pedacos.empty() || canal->fim; });
                if (canal->pedacos.empty()) {
                    sink.done();
                    return true;
                }
                auto pedaco = std::move(canal->pedacos.front());
                canal->pedacos.pop_front();
                canal->pendentes -= pedaco.size();
                canal->mudou.notify_all();
                trava.unlock();
                if (!sink.write(pedaco.data(), pedaco.size())) {
                    canal->abandona();
                    return false;
                }
                return true;
            },
            [canal](bool completo) {
                if (!completo) canal->abandona();
            });
    }

    http::Manipulador manipulador_;
    httplib::Server servidor_;
    int porta_ = 0;
};

}  // namespace

Resultado<std::unique_ptr<Servidor>> Servidor::escuta(std::string_view endereco,
                                                      http::Manipulador manipulador) {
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
    if (ec != std::errc{} || fim != textoPorta.data() + textoPorta.size() || porta < 0 ||
        porta > 65535) {
        return std::unexpected(Erro("escuta: porta invalida \"" + std::string(textoPorta) + "\""));
    }
    auto servidor = std::make_unique<ServidorHttplib>(std::move(manipulador));
    if (auto ligado = servidor->liga(host, porta); !ligado) return falha(ligado);
    return servidor;
}

}  // namespace vh::loopback
