/*
 * Runs one HTTP exchange on a borrowed slot, from the header list to the final error. troca resets
 * the easy handle, points its callbacks at an Estado on its own stack and lets conduz drive the
 * multi handle. The callbacks run inside curl_multi_perform on the calling thread; they feed the
 * Recebedor and note in Estado why they stopped and when the request went out. conduz reads those
 * notes for its time limits, and troca turns them into the error the caller sees.
 */
#include "troca.hpp"

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include "vh/texto.hpp"

namespace vh::net {

namespace {

using Relogio = std::chrono::steady_clock;

// What the callbacks of one exchange share, apart from Cliente::Estado. It holds references to the
// request and the receiver, so it must not outlive the call to troca.
struct Estado {
    const Pedido& pedido;
    Recebedor& recebedor;
    const ConfereFolha& confereFolha;
    int status = 0;
    bool pronto = false;  // the final answer's headers went to the Recebedor
    bool conectado = false;
    // When the whole request was sent; the wait for the answer's headers counts from here.
    std::optional<Relogio::time_point> enviadoEm{};
    http::Cabecalhos cabecalhos{};
    std::optional<Erro> causa{};  // why a callback stopped the exchange
    char erroCurl[CURL_ERROR_SIZE] = {};
};

// libcurl hands over every header line of every answer it reads: interim 1xx answers, then
// the final one (answers of a proxy's CONNECT are suppressed). Only the final one counts.
size_t recebeCabecalho(char* dados, size_t tamanho, size_t n, void* usuario) {
    auto& e = *static_cast<Estado*>(usuario);
    const std::string_view linha(dados, tamanho * n);
    if (e.pronto) return linha.size();  // trailers
    // A status line opens a new answer, so whatever an interim answer left behind is dropped.
    if (linha.starts_with("HTTP/")) {
        e.cabecalhos = {};
        e.status = 0;
        if (auto espaco = linha.find(' '); espaco != std::string_view::npos) {
            // `HTTP/1.1 200 OK` gives `200` and `HTTP/2 204` gives `204`; a code that does not
            // parse leaves the status at 0.
            auto codigo = aparaAscii(linha.substr(espaco + 1)).substr(0, 3);
            std::from_chars(codigo.data(), codigo.data() + codigo.size(), e.status);
        }
        return linha.size();
    }
    // A blank line ends a header block. After a 103 the next status line starts over; after a 200
    // the receiver gets the headers gathered so far.
    if (aparaAscii(linha).empty()) {
        if (e.status >= 100 && e.status < 200) return linha.size();  // interim answer
        e.pronto = true;
        if (!e.recebedor.inicio(e.status, e.cabecalhos)) {
            e.causa = ErrRecebedorRecusou;
            // A count other than the one handed in makes libcurl end the transfer with a general
            // write error, so the real reason is kept in `causa`.
            return 0;
        }
        return linha.size();
    }
    // Splits at the first colon, so later colons stay in the value. A line without one is ignored.
    if (auto doisPontos = linha.find(':'); doisPontos != std::string_view::npos) {
        e.cabecalhos.adiciona(std::string(aparaAscii(linha.substr(0, doisPontos))),
                              std::string(aparaAscii(linha.substr(doisPontos + 1))));
    }
    return linha.size();
}

size_t recebeCorpo(char* dados, size_t tamanho, size_t n, void* usuario) {
    auto& e = *static_cast<Estado*>(usuario);
    if (!e.recebedor.dados(std::string_view(dados, tamanho * n))) {
        e.causa = ErrRecebedorRecusou;
        return 0;
    }
    return tamanho * n;
}

// Fills libcurl's upload buffer from the caller's reader. A reader's error goes into `causa`,
// because the abort code carries no text.
size_t leCorpo(char* destino, size_t tamanho, size_t n, void* usuario) {
    auto& e = *static_cast<Estado*>(usuario);
    auto lidos = e.pedido.corpo(std::span<char>(destino, tamanho * n));
    if (!lidos) {
        e.causa = lidos.error();
        return CURL_READFUNC_ABORT;
    }
    // With a body, the header wait starts only when the reader reports the end, so a slow upload
    // does not use it up.
    if (*lidos == 0 && e.conectado) e.enviadoEm = Relogio::now();
    return *lidos;
}

// Called once the connection is ready, just before the request goes out.
int antesDoPedido(void* usuario, char*, char*, int, int) {
    auto& e = *static_cast<Estado*>(usuario);
    e.conectado = true;
    // Without a body there is no final read to mark the end of the request, so the wait for
    // headers starts here.
    if (!e.pedido.corpo) e.enviadoEm = Relogio::now();
    return CURL_PREREQFUNC_OK;
}

// Replaces OpenSSL's chain check with the same check followed by ours, so the extra check only
// sees certificates that are otherwise trusted.
int verificaCadeia(X509_STORE_CTX* contexto, void* usuario) {
    auto& e = *static_cast<Estado*>(usuario);
    // The standard check goes first and its refusal stands: the extra check can turn down more
    // chains but cannot accept one that OpenSSL rejected.
    if (X509_verify_cert(contexto) <= 0) return 0;
    if (auto ok = e.confereFolha(X509_STORE_CTX_get0_cert(contexto)); !ok) {
        e.causa = ok.error();
        X509_STORE_CTX_set_error(contexto, X509_V_ERR_APPLICATION_VERIFICATION);
        return 0;
    }
    return 1;
}

// Runs while a new TLS connection is being set up, so a reused connection does not go through the
// extra check again.
CURLcode preparaTls(CURL*, void* contextoTls, void* usuario) {
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(contextoTls), verificaCadeia, usuario);
    return CURLE_OK;
}

// A line break would start another header line, and a NUL would cut the line short when it is
// passed on through c_str().
bool valorValido(std::string_view v) {
    return std::ranges::none_of(v, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// Builds the list for libcurl and fails at the first bad field. libcurl keeps just the pointer, so
// the caller must hold the list until the transfer is over.
Resultado<Lista> listaDeCabecalhos(const Pedido& pedido) {
    Lista lista;
    for (const auto& [nome, valor] : pedido.cabecalhos) {
        if (!valorValido(nome) || !valorValido(valor) || nome.empty()) {
            return std::unexpected(Erro("cabeçalho inválido: " + nome));
        }
        auto linha = nome + ": " + valor;
        if (auto r = acrescenta(lista, linha.c_str()); !r) return falha(r);
    }
    // Headers libcurl would add on its own (a form type for any POST body); "Nome:" with nothing
    // after it removes them.
    for (const char* nome : {"Accept", "Content-Type", "Expect"}) {
        // A request that gives only Accept keeps its own and gets `Content-Type:` and `Expect:`
        // appended.
        const bool dado = std::ranges::any_of(
            pedido.cabecalhos, [&](const auto& c) { return http::mesmoNome(c.first, nome); });
        if (dado) continue;
        auto linha = std::string(nome) + ":";
        if (auto r = acrescenta(lista, linha.c_str()); !r) return falha(r);
    }
    return lista;
}

// With a body, the transfer is set up as a POST and CUSTOMREQUEST merely changes the word on the
// request line: a PUT sets the POST options, then the name `PUT`. A GET without a body needs
// nothing, since the handle was just reset.
void defineMetodo(CURL* h, const Pedido& pedido, Estado& e) {
    if (pedido.corpo) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // The size is unknown; the body ends when the reader returns 0.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{-1});
        curl_easy_setopt(h, CURLOPT_READFUNCTION, leCorpo);
        curl_easy_setopt(h, CURLOPT_READDATA, &e);
        if (pedido.metodo != "POST") {
            curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, pedido.metodo.c_str());
        }
    } else if (pedido.metodo == "HEAD") {
        // A custom method name alone would leave libcurl waiting for a body that a HEAD answer
        // does not have.
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else if (pedido.metodo != "GET") {
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, pedido.metodo.c_str());
    }
}

// Expects a handle that was just reset, so options not set here are at libcurl's defaults. The
// pointers to `e` and to the header list are borrowed and must stay valid until the handle leaves
// the multi.
void configura(CURL* h, const Cliente::Estado& cliente, const Pedido& pedido, Estado& e,
               const Lista& cabecalhos) {
    const Ajustes& a = cliente.ajustes;
    curl_easy_setopt(h, CURLOPT_URL, pedido.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Signals belong to the whole process, while exchanges run on many threads, so libcurl must
    // not use them for its timeouts.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // A path such as `/a/../b` goes out as written instead of being shortened to `/b`.
    curl_easy_setopt(h, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(h, CURLOPT_SHARE, cliente.share.get());
    // This sets the minimum; a newer version can still be agreed on.
    curl_easy_setopt(h, CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_3});
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION,
                     a.http2 ? long{CURL_HTTP_VERSION_2TLS} : long{CURL_HTTP_VERSION_1_1});
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(a.conexao.count()));
    // Zero means no limit to libcurl as well, so the default passes through unchanged.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(a.total.count()));
    // Counted in seconds, unlike the two limits above. It is the same age at which pega drops idle
    // slots.
    curl_easy_setopt(h, CURLOPT_MAXAGE_CONN, long(a.vidaOciosa.count()));
    if (!a.raizes.empty()) {
        curl_easy_setopt(h, CURLOPT_CAINFO, a.raizes.c_str());
        curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);  // the build's default folder would add to it
    }
    if (a.confereFolha) {
        curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, preparaTls);
        curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, &e);
    }
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, cabecalhos.get());
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, recebeCabecalho);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &e);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, recebeCorpo);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &e);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, e.erroCurl);
    curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, antesDoPedido);
    curl_easy_setopt(h, CURLOPT_PREREQDATA, &e);
    defineMetodo(h, pedido, e);
}

// Drives the transfer until it ends, checking the caller's stop token, the deadline and the
// wait for the answer's headers once the request is out, which libcurl has no options for. The stop
// token wakes the wait at once.
Resultado<CURLcode> conduz(CURLM* multi, CURL* easy, const Ajustes& a, const Pedido& pedido,
                           const Estado& e) {
    // A stop requested before or during the loop wakes the poll, as curl_multi_wakeup may be
    // called from another thread. The destructor waits for a callback that is still running, so
    // the multi is not touched through it after this function returns.
    std::stop_callback acorda(pedido.parada, [multi] { curl_multi_wakeup(multi); });
    for (;;) {
        int ativas = 0;
        if (auto mc = curl_multi_perform(multi, &ativas); mc != CURLM_OK) {
            return std::unexpected(Erro(std::string("libcurl: ") + curl_multi_strerror(mc)));
        }
        // Tested before the stop token and the limits, so a transfer that has just ended counts as
        // ended even if a stop came in meanwhile.
        if (ativas == 0) break;
        const auto agora = Relogio::now();
        auto espera = std::chrono::milliseconds(1000);
        if (pedido.parada.stop_requested()) return std::unexpected(Erro(ErrCancelado));
        if (pedido.prazo) {
            if (agora >= *pedido.prazo) return std::unexpected(Erro(ErrCancelado));
            // Rounded up: with 0.4 ms left the wait is 1 ms, while rounding down would give 0 and
            // spin until the deadline.
            espera = std::min(espera,
                              std::chrono::ceil<std::chrono::milliseconds>(*pedido.prazo - agora));
        }
        // Covers the time from the end of the request to the final headers; a body that goes quiet
        // later does not trip it. With a limit of 200 ms and 150 ms gone, the wait is cut to 50
        // ms.
        if (a.cabecalhos.count() > 0 && !e.pronto && e.enviadoEm) {
            const auto limite = *e.enviadoEm + a.cabecalhos;
            if (agora >= limite) return std::unexpected(Erro(ErrSemCabecalhos));
            espera = std::min(espera, std::chrono::ceil<std::chrono::milliseconds>(limite - agora));
        }
        if (auto mc = curl_multi_poll(multi, nullptr, 0, int(espera.count()), nullptr);
            mc != CURLM_OK) {
            return std::unexpected(Erro(std::string("libcurl: ") + curl_multi_strerror(mc)));
        }
    }
    CURLcode resultado = CURLE_OK;
    int restantes = 0;
    // The result is copied out here because removing the handle from the multi, which troca does
    // next, invalidates the message.
    while (CURLMsg* msg = curl_multi_info_read(multi, &restantes)) {
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) resultado = msg->data.result;
    }
    return resultado;
}

}  // namespace

Resultado<void> troca(const Cliente::Estado& cliente, Canal& canal, const Pedido& pedido,
                      Recebedor& recebedor) {
    const auto alvo = pedido.metodo + " " + pedido.url;
    const auto contexto = [&](std::string_view detalhe) {
        return alvo + ": " + std::string(detalhe);
    };
    auto cabecalhos = listaDeCabecalhos(pedido);
    if (!cabecalhos) return falha(cabecalhos, alvo);

    // Outlives the transfer: the handle leaves the multi before this goes out of scope.
    Estado e{pedido, recebedor, cliente.ajustes.confereFolha};
    CURL* easy = canal.easy.get();
    curl_easy_reset(easy);  // keeps the TLS session cache; the connection lives in the multi
    configura(easy, cliente, pedido, e, *cabecalhos);

    if (auto mc = curl_multi_add_handle(canal.multi.get(), easy); mc != CURLM_OK) {
        return std::unexpected(Erro(contexto(curl_multi_strerror(mc))));
    }
    auto resultado = conduz(canal.multi.get(), easy, cliente.ajustes, pedido, e);
    // Removing an unfinished transfer closes its connection instead of keeping it.
    curl_multi_remove_handle(canal.multi.get(), easy);

    // The order of these checks matters: first the reasons conduz gave up, then the reason a
    // callback left, and libcurl's code last, because a callback that stops the transfer shows up
    // there only as a general failure.
    if (!resultado) {
        const Erro& erro = resultado.error();
        if (erro.is(ErrCancelado)) {
            // Built on the fixed error so that `is` still recognises it with the target added.
            return std::unexpected(Erro(ErrCancelado, alvo));
        }
        if (erro.is(ErrSemCabecalhos)) return std::unexpected(Erro(ErrSemCabecalhos, pedido.url));
        return std::unexpected(Erro(alvo, erro));
    }
    if (e.causa) {
        if (e.causa->is(ErrRecebedorRecusou)) return std::unexpected(*e.causa);
        return std::unexpected(Erro(alvo, *e.causa));
    }
    if (*resultado != CURLE_OK) {
        // The buffer usually says more than the code's standard text, but libcurl does not fill it
        // for every failure.
        return std::unexpected(
            Erro(contexto(e.erroCurl[0] ? e.erroCurl : curl_easy_strerror(*resultado))));
    }
    // Success promises the caller that `inicio` was called, so a transfer that ended without final
    // headers is an error.
    if (!e.pronto) return std::unexpected(Erro(contexto("resposta sem cabeçalhos")));
    return {};
}

}  // namespace vh::net
