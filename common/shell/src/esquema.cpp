#include "esquema.hpp"

#include <fcntl.h>
#include <gio/gunixinputstream.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <list>
#include <mutex>
#include <optional>
#include <stop_token>

#include "gobject.hpp"
#include "vh/log.hpp"

namespace vh::shell {

struct Esquema::Estado {
    http::Manipulador ativos;
    GMainContext* principal = nullptr;
    GThreadPool* trabalhadores = nullptr;

    // Requests in flight, so that closing the window can tell them to stop.
    std::mutex mutex;
    std::list<std::stop_source> emCurso;
};

namespace {

// The request body as WebKit hands it over, read on the worker thread.
class CorpoWebKit final : public http::Corpo {
  public:
    explicit CorpoWebKit(GInputStream* stream) : stream_(stream) {}
    Resultado<std::size_t> le(std::span<char> destino) override {
        GError* erro = nullptr;
        const auto n =
            g_input_stream_read(stream_.get(), destino.data(), destino.size(), nullptr, &erro);
        if (n < 0) {
            Erro e(std::string("corpo do pedido: ") + erro->message);
            g_error_free(erro);
            return std::unexpected(e);
        }
        return static_cast<std::size_t>(n);
    }

  private:
    GRef<GInputStream> stream_;
};

// Set by the worker when its handler cut the answer short, read where WebKit reads the body.
struct Corte {
    std::atomic<bool> cortado{false};
};

// The body stream handed to WebKit: the pipe's read end, whose end reads as an error once the
// answer was cut, so the page's read of the body fails instead of ending as if it were whole.
struct VhFluxoCortavel {
    GInputStream pai;
    GInputStream* pipe;
    std::shared_ptr<Corte>* corte;
};

struct VhFluxoCortavelClass {
    GInputStreamClass pai;
};

void vh_fluxo_cortavel_pollable_init(GPollableInputStreamInterface* interface);

// Pollable like the pipe it wraps, so WebKit's reads wait on the main loop and not on a thread.
G_DEFINE_TYPE_WITH_CODE(VhFluxoCortavel, vh_fluxo_cortavel, G_TYPE_INPUT_STREAM,
                        G_IMPLEMENT_INTERFACE(G_TYPE_POLLABLE_INPUT_STREAM,
                                              vh_fluxo_cortavel_pollable_init))

VhFluxoCortavel* comoFluxo(gpointer objeto) {
    return reinterpret_cast<VhFluxoCortavel*>(objeto);
}

// The worker marks the cut before it closes the pipe, so the end of the pipe sees the mark.
gssize fimOuCorte(VhFluxoCortavel* fluxo, gssize lidos, GError** erro) {
    if (lidos == 0 && (*fluxo->corte)->cortado.load()) {
        g_set_error_literal(erro, G_IO_ERROR, G_IO_ERROR_CONNECTION_CLOSED, "resposta cortada");
        return -1;
    }
    return lidos;
}

gssize leFluxo(GInputStream* stream, void* destino, gsize n, GCancellable* c, GError** erro) {
    auto* fluxo = comoFluxo(stream);
    return fimOuCorte(fluxo, g_input_stream_read(fluxo->pipe, destino, n, c, erro), erro);
}

gssize leSemEsperar(GPollableInputStream* stream, void* destino, gsize n, GError** erro) {
    auto* fluxo = comoFluxo(stream);
    const auto lidos = g_pollable_input_stream_read_nonblocking(
        G_POLLABLE_INPUT_STREAM(fluxo->pipe), destino, n, nullptr, erro);
    return fimOuCorte(fluxo, lidos, erro);
}

gboolean podeLer(GPollableInputStream* stream) {
    return g_pollable_input_stream_is_readable(G_POLLABLE_INPUT_STREAM(comoFluxo(stream)->pipe));
}

GSource* fonteDeLeitura(GPollableInputStream* stream, GCancellable* c) {
    // The pipe's own source, wrapped so its callback gets this stream.
    GSource* pipe =
        g_pollable_input_stream_create_source(G_POLLABLE_INPUT_STREAM(comoFluxo(stream)->pipe), c);
    GSource* fonte = g_pollable_source_new_full(stream, pipe, c);
    g_source_unref(pipe);
    return fonte;
}

void vh_fluxo_cortavel_pollable_init(GPollableInputStreamInterface* interface) {
    interface->is_readable = podeLer;
    interface->create_source = fonteDeLeitura;
    interface->read_nonblocking = leSemEsperar;
}

gboolean fechaFluxo(GInputStream* stream, GCancellable* c, GError** erro) {
    return g_input_stream_close(reinterpret_cast<VhFluxoCortavel*>(stream)->pipe, c, erro);
}

void finalizaFluxo(GObject* objeto) {
    auto* fluxo = reinterpret_cast<VhFluxoCortavel*>(objeto);
    g_object_unref(fluxo->pipe);
    delete fluxo->corte;
    G_OBJECT_CLASS(vh_fluxo_cortavel_parent_class)->finalize(objeto);
}

void vh_fluxo_cortavel_class_init(VhFluxoCortavelClass* classe) {
    G_OBJECT_CLASS(classe)->finalize = finalizaFluxo;
    G_INPUT_STREAM_CLASS(classe)->read_fn = leFluxo;
    G_INPUT_STREAM_CLASS(classe)->close_fn = fechaFluxo;
}

void vh_fluxo_cortavel_init(VhFluxoCortavel*) {}

GInputStream* fluxoCortavel(int leitura, std::shared_ptr<Corte> corte) {
    auto* fluxo =
        static_cast<VhFluxoCortavel*>(g_object_new(vh_fluxo_cortavel_get_type(), nullptr));
    fluxo->pipe = g_unix_input_stream_new(leitura, TRUE);
    fluxo->corte = new std::shared_ptr<Corte>(std::move(corte));
    return G_INPUT_STREAM(fluxo);
}

// What the main thread needs to answer WebKit once the handler has sent its status.
struct Inicio {
    GRef<WebKitURISchemeRequest> pedido;
    int status = 0;
    http::Cabecalhos cabecalhos;
    // The body: either whole, or the read end of a pipe the worker keeps writing.
    std::optional<std::string> inteiro;
    int leitura = -1;  // -1 with no `inteiro`: the pipe failed
    gint64 tamanho = -1;
    std::shared_ptr<Corte> corte;
};

GInputStream* fluxoDoCorpo(Inicio& inicio) {
    if (inicio.inteiro) {
        auto* texto = new std::string(std::move(*inicio.inteiro));
        GBytes* bytes = g_bytes_new_with_free_func(
            texto->data(), texto->size(), [](gpointer t) { delete static_cast<std::string*>(t); },
            texto);
        GInputStream* fluxo = g_memory_input_stream_new_from_bytes(bytes);
        g_bytes_unref(bytes);
        return fluxo;
    }
    GInputStream* fluxo = fluxoCortavel(inicio.leitura, std::move(inicio.corte));
    inicio.leitura = -1;
    return fluxo;
}

gboolean respondeNoPrincipal(gpointer dados) {
    auto* inicio = static_cast<Inicio*>(dados);
    if (!inicio->inteiro && inicio->leitura < 0) {
        GError* erro =
            g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, "sem pipe para a resposta");
        webkit_uri_scheme_request_finish_error(inicio->pedido.get(), erro);
        g_error_free(erro);
        return G_SOURCE_REMOVE;
    }
    GRef<GInputStream> stream(fluxoDoCorpo(*inicio));
    GRef<WebKitURISchemeResponse> resposta(
        webkit_uri_scheme_response_new(stream.get(), inicio->tamanho));
    webkit_uri_scheme_response_set_status(resposta.get(), inicio->status, nullptr);
    // Setting the header set replaces every header, the content type included, so it goes
    // into the set as well.
    auto* cabecalhos = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    for (const auto& [nome, valor] : inicio->cabecalhos.campos()) {
        soup_message_headers_append(cabecalhos, nome.c_str(), valor.c_str());
    }
    if (auto tipo = std::string(inicio->cabecalhos.primeiro("Content-Type")); !tipo.empty()) {
        webkit_uri_scheme_response_set_content_type(resposta.get(), tipo.c_str());
    }
    webkit_uri_scheme_response_set_http_headers(resposta.get(), cabecalhos);  // takes ownership
    webkit_uri_scheme_request_finish_with_response(inicio->pedido.get(), resposta.get());
    return G_SOURCE_REMOVE;
}

void soltaInicio(gpointer dados) {
    std::unique_ptr<Inicio> inicio(static_cast<Inicio*>(dados));
    if (inicio->leitura >= 0) close(inicio->leitura);
}

std::optional<gint64> comprimento(std::string_view texto) {
    gint64 n = 0;
    const auto [fim, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    if (ec != std::errc{} || fim != texto.data() + texto.size() || n < 0) return std::nullopt;
    return n;
}

// An answer that ends within this size is held until it ends and handed over whole: one wake of
// the main thread and no pipe. A longer one, or one the handler flushes, streams through a pipe.
constexpr std::size_t kInteiroAte = 64 * 1024;

// Writes the answer back to WebKit, whose reads of the body run on the main thread.
class RespostaWebKit final : public http::Resposta {
  public:
    RespostaWebKit(GRef<WebKitURISchemeRequest> pedido, bool cabeca, GMainContext* principal,
                   std::stop_source parada)
        : pedido_(std::move(pedido)),
          cabeca_(cabeca),
          principal_(principal),
          parada_(std::move(parada)) {}

    ~RespostaWebKit() override {
        escreveStatus(200);  // a handler that wrote nothing answers an empty 200
        if (inicio_) {
            inicio_->tamanho = static_cast<gint64>(retido_.size());
            inicio_->inteiro = std::move(retido_);
            entrega();
        }
        if (escrita_ >= 0) close(escrita_);
    }

    http::Cabecalhos& cabecalhos() override { return cabecalhos_; }

    void escreveStatus(int status) override {
        if (!pedido_) return;
        inicio_ = std::make_unique<Inicio>();
        inicio_->pedido = std::move(pedido_);
        inicio_->status = status;
        inicio_->cabecalhos = cabecalhos_;
        inicio_->corte = corte_;
        if (cabeca_) {
            inicio_->tamanho = 0;  // a HEAD answer carries headers only
            inicio_->inteiro.emplace();
            entrega();
            return;
        }
        inicio_->tamanho = comprimento(cabecalhos_.primeiro("Content-Length")).value_or(-1);
    }

    bool escreve(std::string_view dados) override {
        escreveStatus(200);
        if (cabeca_) return true;
        if (inicio_) {
            if (retido_.size() + dados.size() <= kInteiroAte) {
                retido_ += dados;
                return true;
            }
            abrePipe();
        }
        return escrevePipe(dados);
    }

    void descarrega() override {
        if (inicio_) abrePipe();
    }

    void corta() override {
        escreveStatus(200);
        if (inicio_) abrePipe();
        corte_->cortado = true;
        if (escrita_ >= 0) close(escrita_);
        escrita_ = -1;
    }

  private:
    void entrega() {
        g_main_context_invoke_full(principal_, G_PRIORITY_DEFAULT, respondeNoPrincipal,
                                   inicio_.release(), soltaInicio);
    }

    // Hands the answer over as a stream, starting with what was held back.
    void abrePipe() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) == 0) {
            inicio_->leitura = fds[0];
            escrita_ = fds[1];
            // Non-blocking, so a full pipe nobody reads any more cannot hold a worker forever.
            fcntl(escrita_, F_SETFL, O_NONBLOCK);
        } else {
            loga(std::string("pipe da resposta: ") + g_strerror(errno));
            parada_.request_stop();
        }
        entrega();
        escrevePipe(std::exchange(retido_, {}));
    }

    bool escrevePipe(std::string_view dados) {
        while (!dados.empty()) {
            if (escrita_ < 0) return false;
            const auto n = ::write(escrita_, dados.data(), dados.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) {
                if (parada_.stop_requested()) return false;
                pollfd espera{escrita_, POLLOUT, 0};
                poll(&espera, 1, 100);
                continue;
            }
            if (n < 0) {
                // EPIPE: the page closed the stream; whoever feeds us should stop too.
                close(escrita_);
                escrita_ = -1;
                parada_.request_stop();
                return false;
            }
            dados.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    GRef<WebKitURISchemeRequest> pedido_;
    bool cabeca_;
    GMainContext* principal_;
    std::stop_source parada_;
    http::Cabecalhos cabecalhos_;
    std::unique_ptr<Inicio> inicio_;  // status given, answer not yet handed to the main thread
    std::string retido_;              // body held back while `inicio_` waits
    int escrita_ = -1;
    std::shared_ptr<Corte> corte_ = std::make_shared<Corte>();
};

struct Trabalho {
    GRef<WebKitURISchemeRequest> pedido;
    http::Pedido dados;
    std::list<std::stop_source>::iterator registro;
};

void atende(gpointer dados, gpointer estadoBruto) {
    std::unique_ptr<Trabalho> trabalho(static_cast<Trabalho*>(dados));
    auto& estado = *static_cast<Esquema::Estado*>(estadoBruto);
    {
        const bool cabeca = trabalho->dados.metodo == "HEAD";
        RespostaWebKit resposta(std::move(trabalho->pedido), cabeca, estado.principal,
                                *trabalho->registro);
        estado.ativos(resposta, trabalho->dados);
    }
    std::lock_guard trava(estado.mutex);
    estado.emCurso.erase(trabalho->registro);
}

http::Pedido lePedido(WebKitURISchemeRequest* pedido) {
    http::Pedido dados;
    dados.metodo = webkit_uri_scheme_request_get_http_method(pedido);
    // Parsed with escapes kept, so the handler sees the path exactly as the page wrote it.
    if (GUri* uri =
            g_uri_parse(webkit_uri_scheme_request_get_uri(pedido), G_URI_FLAGS_ENCODED, nullptr)) {
        dados.caminho = g_uri_get_path(uri);
        if (const char* consulta = g_uri_get_query(uri)) dados.consulta = consulta;
        g_uri_unref(uri);
    }
    if (dados.caminho.empty()) dados.caminho = "/";
    if (auto* cabecalhos = webkit_uri_scheme_request_get_http_headers(pedido)) {
        SoupMessageHeadersIter it;
        soup_message_headers_iter_init(&it, cabecalhos);
        const char* nome = nullptr;
        const char* valor = nullptr;
        while (soup_message_headers_iter_next(&it, &nome, &valor)) {
            dados.cabecalhos.adiciona(nome, valor);
        }
    }
    if (GInputStream* corpo = webkit_uri_scheme_request_get_http_body(pedido)) {
        dados.corpo = std::make_unique<CorpoWebKit>(corpo);
    }
    return dados;
}

void aoPedir(WebKitURISchemeRequest* pedido, gpointer estadoBruto) {
    auto& estado = *static_cast<Esquema::Estado*>(estadoBruto);
    auto trabalho = std::make_unique<Trabalho>();
    trabalho->pedido = novaRef(pedido);
    trabalho->dados = lePedido(pedido);
    {
        std::lock_guard trava(estado.mutex);
        trabalho->registro = estado.emCurso.emplace(estado.emCurso.end());
    }
    trabalho->dados.parada = trabalho->registro->get_token();
    g_thread_pool_push(estado.trabalhadores, trabalho.release(), nullptr);
}

}  // namespace

Esquema::Esquema(http::Manipulador ativos) : estado_(std::make_unique<Estado>()) {
    // A page that goes away closes its pipe; the write must fail with EPIPE, not kill us.
    std::signal(SIGPIPE, SIG_IGN);
    estado_->ativos = std::move(ativos);
    estado_->principal = g_main_context_default();
    // No thread limit: an event stream holds its worker for as long as it lasts, and a fixed
    // pool could be filled by streams while a short request waits behind them.
    estado_->trabalhadores = g_thread_pool_new(atende, estado_.get(), -1, FALSE, nullptr);
}

Esquema::~Esquema() {
    {
        std::lock_guard trava(estado_->mutex);
        for (auto& parada : estado_->emCurso)
            parada.request_stop();
    }
    g_thread_pool_free(estado_->trabalhadores, FALSE, TRUE);
}

void Esquema::registra(WebKitWebContext* contexto, const char* nome) {
    webkit_web_context_register_uri_scheme(contexto, nome, aoPedir, estado_.get(), nullptr);
}

}  // namespace vh::shell
