#include "vh/serveraddr/serveraddr.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>

#include "vh/build_config.hpp"
#include "vh/json.hpp"

namespace vh::serveraddr {

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kMaxCorpo = 1024;

// Keeps the status and at most the first kMaxCorpo bytes of the body.
class Status final : public net::Recebedor {
  public:
    bool inicio(int s, const http::Cabecalhos&) override {
        status = s;
        return s == 200;  // nothing else can say online
    }
    bool dados(std::string_view pedaco) override {
        corpo.append(pedaco.substr(0, kMaxCorpo - corpo.size()));
        return corpo.size() < kMaxCorpo;
    }

    int status = 0;
    std::string corpo;
};

// Reads one JSON value from the start of the body, as a record whose only field is "online"
// (the key matched without regard to case, the last one winning). Anything else is offline.
bool disseOnline(const std::string& corpo) {
    std::istringstream entrada(corpo);
    nlohmann::ordered_json valor;
    try {
        entrada >> valor;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    bool online = false;
    return json::le(valor, "online", online, json::Chaves::semCaixa) && online;
}

bool online(const net::Cliente& cliente, std::string_view candidato,
            std::chrono::steady_clock::time_point prazo) {
    while (candidato.ends_with('/'))
        candidato.remove_suffix(1);
    Status status;
    auto r = cliente.envia({.url = std::string(candidato) + "/api/status", .prazo = prazo}, status);
    // Stopping at the size limit is not a failure; anything else is.
    if (!r && !(r.error().is(net::ErrRecebedorRecusou) && status.status == 200)) return false;
    return status.status == 200 && disseOnline(status.corpo);
}

}  // namespace

std::string Choose(std::chrono::steady_clock::time_point prazo, std::string_view primeiro,
                   std::string_view segundo, const net::Cliente* cliente) {
    std::optional<net::Cliente> proprio;  // its connections close when the call returns
    if (!cliente) {
        auto novo = net::Cliente::Novo({.conexao = 3s, .total = 3s});
        if (!novo) return std::string(primeiro);
        cliente = &proprio.emplace(std::move(*novo));
    }
    for (const auto candidato : {primeiro, segundo}) {
        if (!candidato.empty() && online(*cliente, candidato, prazo)) return std::string(candidato);
    }
    return std::string(primeiro);
}

std::string escolheNaPartida(std::string_view primeiro) {
    return Choose(std::chrono::steady_clock::now() + std::chrono::seconds(7), primeiro,
                  build::kOrigemReserva);
}

}  // namespace vh::serveraddr
