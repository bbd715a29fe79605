#include "proxy/proxy.hpp"

#include <algorithm>

#include "proxy/cookie.hpp"
#include "vh/log.hpp"
#include "vh/percentual.hpp"

namespace vh::proxy {

namespace {

const ErroFixo ErrCorpoGrande{"corpo do pedido acima do limite"};

bool tokenHttp(std::string_view s) {
    constexpr std::string_view kSimbolos = "!#$%&'*+-.^_`|~";
    return !s.empty() && std::ranges::all_of(s, [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               kSimbolos.find(c) != std::string_view::npos;
    });
}

// Reads the page's body as it is sent upstream, failing as soon as it passes the limit, so an
// oversized body is never sent whole nor held in memory.
class CorpoLimitado {
  public:
    CorpoLimitado(http::Corpo& corpo, std::size_t limite) : corpo_(corpo), limite_(limite) {}

    Resultado<std::size_t> operator()(std::span<char> destino) {
        // One byte past the limit is enough to know it was passed.
        const auto cabe = std::min(destino.size(), limite_ - lidos_ + 1);
        auto n = corpo_.le(destino.first(cabe));
        if (!n) return n;
        lidos_ += *n;
        if (lidos_ > limite_) {
            return std::unexpected(Erro(ErrCorpoGrande, std::to_string(limite_) + " bytes"));
        }
        return n;
    }

  private:
    http::Corpo& corpo_;
    const std::size_t limite_;
    std::size_t lidos_ = 0;
};

// Passes the server's answer to the page: the cookie to the session store, a few headers, the
// status, then the body, relayed piece by piece when it is an event stream.
class Repasse final : public net::Recebedor {
  public:
    Repasse(Sessao& sessao, http::Resposta& w) : sessao_(sessao), w_(w) {}

    bool inicio(int status, const http::Cabecalhos& cabecalhos) override {
        comecou = true;
        guardaSessao(sessao_, cabecalhos);
        for (const char* nome : {"Content-Type", "Cache-Control", "Retry-After"}) {
            if (auto v = cabecalhos.primeiro(nome); !v.empty())
                w_.cabecalhos().define(nome, std::string(v));
        }
        evento_ = cabecalhos.primeiro("Content-Type").starts_with("text/event-stream");
        w_.escreveStatus(status);
        if (evento_) w_.descarrega();  // the page's stream opens now, not with its first event
        return true;
    }

    bool dados(std::string_view pedaco) override {
        return evento_ ? transmite(w_, pedaco) : w_.escreve(pedaco);
    }

    bool comecou = false;

  private:
    Sessao& sessao_;
    http::Resposta& w_;
    bool evento_ = false;
};

}  // namespace

net::Pedido Proxy::pedidoAoServidor(const http::Pedido& r, const std::string& caminho) const {
    net::Pedido saida{
        .metodo = r.metodo,
        // The origin's own path, if any, is replaced by the page's.
        .url = alvo_.esquema + "://" + alvo_.autoridade + escapaPercentual(caminho) +
               (r.consulta.empty() ? "" : "?" + r.consulta),
        .parada = r.parada,
    };
    auto& h = saida.cabecalhos;
    for (const char* nome : {"Content-Type", "Accept"}) {
        if (auto v = r.cabecalhos.primeiro(nome); !v.empty()) h.emplace_back(nome, std::string(v));
    }
    h.emplace_back("Origin", origem_);
    h.emplace_back("X-Client-Version", cfg_.Versao);
    h.emplace_back("User-Agent", "Vellumhold-Desktop/" + cfg_.Versao);
    if (const auto token = cfg_.Sessao->Token(); !token.empty()) {
        h.emplace_back("Cookie", "pw_session=" + valorParaEnvio(token));
    }
    return saida;
}

void Proxy::ServeHTTP(http::Resposta& w, http::Pedido& r) const {
    auto caminho = decodificaPercentual(r.caminho);
    if (caminho && !caminho->starts_with("/api/")) {
        erro(w, 404, "Não encontrado.");
        return;
    }
    if (!caminho || !tokenHttp(r.metodo)) {
        erro(w, 400, "Pedido inválido.");
        return;
    }
    auto pedido = pedidoAoServidor(r, *caminho);
    const auto limite = *caminho == "/api/bug-report" ? kLimiteBugReport : kLimiteCorpo;
    std::optional<CorpoLimitado> corpo;
    if (r.corpo) {
        corpo.emplace(*r.corpo, limite);
        pedido.corpo = [&corpo](std::span<char> destino) { return (*corpo)(destino); };
    }

    Repasse repasse(*cfg_.Sessao, w);
    auto enviado = cliente_.envia(pedido, repasse);
    if (enviado) return;
    const Erro& falhou = enviado.error();
    if (!repasse.comecou) {
        // A key that matches no pin is no network trouble: it may be someone in the middle.
        loga("proxy " + *caminho + ": " +
             (falhou.is(ErrPinNaoConfere) ? std::string(ErrPinNaoConfere.texto) : falhou.texto()));
        erro(w, 502, "Sem conexão com o servidor.");
        return;
    }
    // The page going away ends the exchange too; that is no failure of the server's.
    if (falhou.is(net::ErrRecebedorRecusou) || r.parada.stop_requested()) return;
    loga("proxy " + *caminho + ": resposta cortada: " + falhou.texto());
    w.corta();
}

}  // namespace vh::proxy
