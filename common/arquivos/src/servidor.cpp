/*
 * Answers GET and HEAD requests for files in a tree. serveArquivos decodes and cleans the path,
 * redirects to one canonical form, then opens the result and hands it to serveConteudo for a file
 * or a folder's index.html, or to lista for a bare folder. serveConteudo settles preconditions,
 * type and byte ranges before writing anything, because headers changed after escreveStatus are
 * not sent. One buffer serves both type sniffing and copying, and reads name their offset, so
 * neither disturbs the other.
 */
#include "vh/arquivos/servidor.hpp"

#include <algorithm>
#include <array>
#include <random>

#include "caminho.hpp"
#include "datas.hpp"
#include "faixas.hpp"
#include "precondicoes.hpp"
#include "vh/arquivos/tipos.hpp"
#include "vh/percentual.hpp"

namespace vh::arquivos {

namespace {

constexpr std::size_t kPedaco = 64 * 1024;
constexpr std::size_t kFarejo = 512;

bool cabeca(const http::Pedido& p) {
    return p.metodo == "HEAD";
}

// A plain-text error page; HEAD gets the headers alone.
void erro(http::Resposta& r, const http::Pedido& p, std::string_view texto, int status) {
    // These fields may already describe the file that was about to be served. Left in place, they
    // would give the error page a wrong length, encoding or validator, or let it be cached.
    // Content-Range is kept, since the 416 answer relies on it.
    auto& h = r.cabecalhos();
    for (auto nome :
         {"Content-Length", "Cache-Control", "Content-Encoding", "ETag", "Last-Modified"}) {
        h.remove(nome);
    }
    h.define("Content-Type", "text/plain; charset=utf-8");
    h.define("X-Content-Type-Options", "nosniff");
    r.escreveStatus(status);
    if (!cabeca(p)) r.escreve(std::string(texto) + "\n");
}

// Erro::is also looks through wrapped causes, so context added on the way up does not turn a 404
// into a 500. Whatever is neither missing nor forbidden becomes a 500.
void erroDeAbertura(http::Resposta& r, const http::Pedido& p, const Erro& e) {
    if (e.is(ErrInexistente)) return erro(r, p, "404 page not found", 404);
    if (e.is(ErrSemPermissao)) return erro(r, p, "403 Forbidden", 403);
    erro(r, p, "500 Internal Server Error", 500);
}

// A redirect relative to the request path, so it holds wherever the tree is mounted.
void redireciona(http::Resposta& r, const http::Pedido& p, std::string destino) {
    if (!p.consulta.empty()) destino += "?" + p.consulta;
    r.cabecalhos().define("Location", std::move(destino));
    r.escreveStatus(301);
}

// A 304 carries no body, so the fields describing one are dropped. When an ETag is present it is
// validator enough and the date goes too.
void naoModificadoResposta(http::Resposta& r) {
    auto& h = r.cabecalhos();
    h.remove("Content-Type");
    h.remove("Content-Length");
    h.remove("Content-Encoding");
    if (h.tem("ETag")) h.remove("Last-Modified");
    r.escreveStatus(304);
}

// Copies `tamanho` bytes from `inicio`; false once the page is gone or the file fails.
bool copia(http::Resposta& r, const http::Pedido& p, const Arquivo& a, std::uint64_t inicio,
           std::uint64_t tamanho, std::span<char> pedaco) {
    while (tamanho > 0) {
        if (p.parada.stop_requested()) return false;
        // A read may return less than asked, so both counters advance by what really arrived. The
        // minimum keeps the last read from passing the end of the range: with full reads, 150000
        // bytes go out as 65536, 65536 and 18928.
        const auto lido =
            a.le(inicio, pedaco.first(std::min<std::uint64_t>(tamanho, pedaco.size())));
        if (!lido || *lido == 0) return false;  // read failure or a file that shrank
        if (!r.escreve({pedaco.data(), *lido})) return false;
        inicio += *lido;
        tamanho -= *lido;
    }
    return true;
}

std::string fronteiraAleatoria() {
    std::random_device fonte;
    std::string s;
    constexpr char kHexa[] = "0123456789abcdef";
    // Thirty random bytes give 60 hexadecimal digits, which makes it very unlikely that the
    // boundary occurs inside the file's own data.
    for (int i = 0; i < 30; ++i) {
        const auto b = fonte() & 0xFF;
        s += kHexa[b >> 4];
        s += kHexa[b & 0xF];
    }
    return s;
}

// The extension decides when it is known; otherwise the first kFarejo bytes do. The loop goes on
// after short reads, and a failure or end of file just means sniffing the bytes gathered so far.
std::string_view tipoDe(const Arquivo& a, std::string_view nome, std::span<char> pedaco) {
    if (auto t = tipoPorExtensao(extensao(nome)); !t.empty()) return t;
    std::size_t n = 0;
    auto inicio = pedaco.first(std::min(kFarejo, pedaco.size()));
    while (n < inicio.size()) {
        const auto lido = a.le(n, inicio.subspan(n));
        if (!lido || *lido == 0) break;
        n += *lido;
    }
    return farejaTipo(inicio.first(n));
}

void lista(http::Resposta& r, const http::Pedido& p, const Arquivo& pasta) {
    // Checked before the entries are read, so an unchanged folder costs no listing.
    if (naoModificado(p, pasta.modificado())) return naoModificadoResposta(r);
    if (auto m = pasta.modificado()) r.cabecalhos().define("Last-Modified", formataData(*m));
    auto entradas = pasta.entradas();
    if (!entradas) return erro(r, p, "Error reading directory", 500);
    std::ranges::sort(*entradas, {}, &Entrada::nome);
    std::string html =
        "<!doctype html>\n<meta name=\"viewport\" content=\"width=device-width\">\n<pre>\n";
    for (const auto& e : *entradas) {
        const auto nome = e.pasta ? e.nome + "/" : e.nome;
        // The link is escaped first as a URL path and then as HTML, while the visible text needs
        // only the HTML step. The slash after folder names makes the link lead straight to the
        // folder, without a redirect.
        html +=
            "<a href=\"" + escapaHtml(escapaCaminho(nome)) + "\">" + escapaHtml(nome) + "</a>\n";
    }
    html += "</pre>\n";
    r.cabecalhos().define("Content-Type", "text/html; charset=utf-8");
    r.cabecalhos().define("Content-Length", std::to_string(html.size()));
    r.escreveStatus(200);
    if (!cabeca(p)) r.escreve(html);
}

void serveConteudo(http::Resposta& r, const http::Pedido& p, std::string_view nome,
                   const Arquivo& a) {
    auto& h = r.cabecalhos();
    const auto modificado = a.modificado();
    if (modificado) h.define("Last-Modified", formataData(*modificado));
    // The ETag comes from the answer's own headers, so whoever calls this must set it beforehand
    // for it to count.
    const auto decisao = avaliaPrecondicoes(p, h.primeiro("ETag"), modificado);
    if (decisao.status == 304) return naoModificadoResposta(r);
    if (decisao.status != 0) return r.escreveStatus(decisao.status);

    // The copy buffer, allocated once per request and also used to sniff.
    auto memoria = std::make_unique_for_overwrite<char[]>(kPedaco);
    const std::span pedaco{memoria.get(), kPedaco};
    // Kept as a copy because a multipart answer replaces Content-Type, yet each part must still
    // state the file's own type.
    std::string tipo(h.primeiro("Content-Type"));
    if (!h.tem("Content-Type")) {
        tipo = tipoDe(a, nome, pedaco);
        h.define("Content-Type", tipo);
    }

    const auto total = a.tamanho();
    // An empty list means the whole file, which is also what an absent range header yields.
    // Failures are told apart below: a malformed header gets a plain 416, while ranges all past
    // the end also learn the real size.
    auto faixas = leFaixas(decisao.faixas, total);
    if (!faixas) {
        if (faixas.error() == FalhaDeFaixa::invalida) return erro(r, p, "invalid range", 416);
        if (total != 0) {
            h.define("Content-Range", "bytes */" + std::to_string(total));
            return erro(r, p, "invalid range: failed to overlap", 416);
        }
        // Some clients send a range with every request; an empty file is simply sent whole.
        faixas.emplace();
    }
    // Ranges adding up to more than the file are a client out of order or an attack on the
    // multipart overhead: send the file once instead.
    std::uint64_t soma = 0;
    for (const auto& f : *faixas)
        soma += f.tamanho;
    // For a 10-byte file, ranges 0-9 and 0-0 add up to 11, so the list is cleared and the answer
    // is a 200 with all 10 bytes. A sum of exactly 10 is still honoured.
    if (soma > total) faixas->clear();

    int status = 200;
    std::uint64_t enviar = total;
    std::string fronteira;
    std::vector<std::string> partes;  // each multipart part's header block
    // A single range is sent bare: bytes 2-5 of 10 give a 206 with length 4 and "bytes 2-5/10".
    if (faixas->size() == 1) {
        status = 206;
        enviar = faixas->front().tamanho;
        h.define("Content-Range", faixas->front().contentRange(total));
    } else if (faixas->size() > 1) {
        status = 206;
        fronteira = fronteiraAleatoria();
        enviar = 0;
        // The part headers are built ahead so that the total length is exact; the same strings are
        // written later. Only the first lacks the leading line break, which belongs to the
        // delimiter and not to the preceding data. The closing delimiter makes partes one longer
        // than the list of ranges.
        for (const auto& f : *faixas) {
            partes.push_back((partes.empty() ? "--" : "\r\n--") + fronteira +
                             "\r\nContent-Range: " + f.contentRange(total) +
                             "\r\nContent-Type: " + tipo + "\r\n\r\n");
            enviar += partes.back().size() + f.tamanho;
        }
        partes.push_back("\r\n--" + fronteira + "--\r\n");
        enviar += partes.back().size();
        h.define("Content-Type", "multipart/byteranges; boundary=" + fronteira);
    }
    h.define("Accept-Ranges", "bytes");
    if (!h.tem("Content-Encoding")) h.define("Content-Length", std::to_string(enviar));
    r.escreveStatus(status);
    // HEAD stops here, after the same status and headers a GET would get.
    if (cabeca(p)) return;

    if (faixas->empty()) {
        copia(r, p, a, 0, total, pedaco);
    } else if (faixas->size() == 1) {
        copia(r, p, a, faixas->front().inicio, faixas->front().tamanho, pedaco);
    } else {
        for (std::size_t i = 0; i < faixas->size(); ++i) {
            const auto& f = (*faixas)[i];
            if (!r.escreve(partes[i]) || !copia(r, p, a, f.inicio, f.tamanho, pedaco)) return;
        }
        r.escreve(partes.back());
    }
}

}  // namespace

void serveArquivos(http::Resposta& r, const http::Pedido& p, const Arvore& arvore) {
    // Decoding comes before cleaning, so an escaped ".." is resolved like a plain one. The leading
    // slash matters too: limpaCaminho keeps ".." at the start of a relative path but never climbs
    // above "/".
    auto decodificado = decodificaPercentual(p.caminho);
    if (!decodificado) return erro(r, p, "400 Bad Request", 400);
    std::string url = std::move(*decodificado);
    if (!url.starts_with('/')) url.insert(0, "/");
    // The uncleaned url is kept alongside, because cleaning drops the trailing slash that the
    // redirects below test for.
    const auto nome = limpaCaminho(url);

    // Gives a folder's index a single address: /a/index.html goes to /a/, whether or not the file
    // exists.
    if (url.ends_with("/index.html")) return redireciona(r, p, "./");

    auto aberto = arvore.abre(nome);
    if (!aberto) return erroDeAbertura(r, p, aberto.error());
    std::unique_ptr<Arquivo> arquivo = std::move(*aberto);

    if (arquivo->pasta()) {
        // Without the final slash, a browser would resolve the page's relative links against the
        // parent folder.
        if (!url.ends_with('/')) return redireciona(r, p, escapaCaminho(base(url)) + "/");
        // The root is already "/", so it is emptied first to avoid "//index.html". An index that
        // cannot be opened, or is itself a folder, falls through to the listing.
        const auto indice = (nome == "/" ? std::string() : nome) + "/index.html";
        if (auto i = arvore.abre(indice); i && !(*i)->pasta()) {
            return serveConteudo(r, p, "index.html", **i);
        }
        return lista(r, p, *arquivo);
    }
    if (url.ends_with('/')) {
        // A file asked for as a folder: point at the file itself.
        return redireciona(r, p, "../" + escapaCaminho(base(url)));
    }
    serveConteudo(r, p, base(nome), *arquivo);
}

}  // namespace vh::arquivos
