/*
 * Writes two kinds of output to the page: event stream pieces, flushed part by part, and the
 * proxy's own JSON errors.
 */
#include <nlohmann/json.hpp>

#include "proxy/proxy.hpp"

namespace vh::proxy {

namespace {

constexpr std::size_t kPedacoDeEvento = 4096;

}  // namespace

bool transmite(http::Resposta& w, std::string_view pedaco) {
    // A piece of 10000 bytes goes out as 4096, 4096 and 1808; an empty one writes nothing and
    // still returns true.
    for (std::size_t i = 0; i < pedaco.size(); i += kPedacoDeEvento) {
        if (!w.escreve(pedaco.substr(i, kPedacoDeEvento))) return false;
        w.descarrega();
    }
    return true;
}

void erro(http::Resposta& w, int status, std::string_view mensagem) {
    // Invalid UTF-8 in the message becomes the replacement character; the default handler would
    // throw instead.
    const auto json = nlohmann::json{{"erro", mensagem}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Escaped so the answer stays inert even if something renders it as HTML.
    std::string corpo;
    // In this JSON these three characters can occur only inside strings, so a parser reads the
    // same text back.
    for (const char c : json) {
        switch (c) {
            case '<':
                corpo += "\\u003c";
                break;
            case '>':
                corpo += "\\u003e";
                break;
            case '&':
                corpo += "\\u0026";
                break;
            default:
                corpo += c;
        }
    }
    corpo += '\n';
    w.cabecalhos().define("Content-Type", "application/json; charset=utf-8");
    w.cabecalhos().define("Cache-Control", "no-store");
    w.escreveStatus(status);
    w.escreve(corpo);
}

}  // namespace vh::proxy
