// Opens the shell on a page that exercises what the game relies on — modules under the security
// policy, POST bodies, parallel requests, event streams — and prints the page's findings as one
// JSON line on standard output, then quits. Driven by the desktop tests under Xvfb.
#include <gtk/gtk.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "vh/le_corpo.hpp"
#include "vh/shell.hpp"

namespace {

// The page's findings follow from these directives. Without 'unsafe-inline' in script-src the
// inline script does not run, without 'unsafe-eval' eval throws, and connect-src 'self' limits
// fetch and EventSource to the page's own origin.
constexpr const char* kPolitica =
    "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; "
    "font-src 'self'; img-src 'self' data:; connect-src 'self'; base-uri 'none'; "
    "form-action 'self'";

// The inline script sets a flag that the module reads later. With the policy enforced the flag
// stays undefined, so the report carries inline: false.
constexpr const char* kPagina = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>sonda</title>
<script>window.inlineRodou = true;</script>
<script type="module" src="./sonda.js"></script>
</head><body></body></html>)";

// Top-level await runs the probes one after another and posts the report last, which is what ends
// the program. Expected values come from the handler: dobro(21) is 42, the echoed length is 100000
// + 3 = 100003, and grande is 3 * 70000 = 210000.
constexpr const char* kModulo = R"(
import { dobro } from './util.js';
const achados = { modulo: dobro(21), inline: window.inlineRodou === true };
try { eval('1'); achados.eval = true; } catch { achados.eval = false; }
achados.uuid = typeof crypto.randomUUID === 'function' && crypto.randomUUID().length === 36;
try {
  const corpo = 'x'.repeat(100000) + 'fim';
  const r = await fetch('/eco', { method: 'POST', body: corpo, headers: { 'Content-Type': 'text/plain' } });
  achados.eco = (await r.text()) === String(corpo.length);
} catch (e) { achados.eco = String(e); }
// Cut after a flush, and cut while the answer was still held back whole.
achados.cortado = [];
for (const url of ['/cortado', '/cortado?retido']) {
  const r = await fetch(url);
  try {
    await r.text();
    achados.cortado.push(r.status, 'inteiro');
  } catch {
    achados.cortado.push(r.status, 'erro');
  }
}
achados.grande = (await (await fetch('/grande')).text()).length;
const cabeca = await fetch('/util.js', { method: 'HEAD' });
achados.cabeca = [cabeca.status, cabeca.headers.get('Content-Type'), await cabeca.text()];
const inicio = performance.now();
await Promise.all([1, 2, 3, 4, 5, 6].map(() => fetch('/lento').then((r) => r.text())));
achados.paralelo = performance.now() - inicio;
achados.eventos = await new Promise((ok) => {
  const recebidos = [];
  const fonte = new EventSource('/eventos');
  fonte.onmessage = async (e) => {
    recebidos.push(e.data);
    if (recebidos.length === 3) { fonte.close(); ok(recebidos); return; }
    await fetch('/recebi', { method: 'POST', body: e.data });
  };
  fonte.onerror = () => { fonte.close(); ok(recebidos.concat('erro')); };
});
try { await fetch('https://example.invalid/'); achados.externo = true; } catch { achados.externo = false; }
await fetch('/relatorio', { method: 'POST', body: JSON.stringify(achados) });
)";

// The event stream sends its next event only after the page said it got the previous one, so
// the page can only finish if each event arrives while the stream is still open.
struct Confirmacoes {
    // Guards recebidos, which the /eventos and /recebi requests share while both are in progress.
    std::mutex mutex;
    std::condition_variable cv;
    // Running total of POSTs to /recebi, never reset; the wait after event i ends once it reaches
    // i.
    int recebidos = 0;
};

}  // namespace

int main() {
    Confirmacoes confirmacoes;
    vh::shell::Opcoes opcoes;
    opcoes.titulo = "sonda";
    opcoes.largura = 640;
    opcoes.altura = 400;
    // Calls must be able to overlap: /eventos blocks inside its call until /recebi has been
    // handled. State is captured by reference, so confirmacoes has to outlive executa.
    opcoes.ativos = [&](vh::http::Resposta& r, vh::http::Pedido& p) {
        auto& c = r.cabecalhos();
        c.define("Content-Security-Policy", kPolitica);
        if (p.caminho == "/") {
            c.define("Content-Type", "text/html; charset=utf-8");
            r.escreve(kPagina);
        } else if (p.caminho == "/sonda.js") {
            c.define("Content-Type", "text/javascript");
            r.escreve(kModulo);
        } else if (p.caminho == "/util.js") {
            c.define("Content-Type", "text/javascript");
            r.escreve("export const dobro = (x) => x * 2;\n");
        } else if (p.caminho == "/eco") {
            // Answers with the byte count; the body is plain ASCII, so it equals the length
            // JavaScript sees.
            r.escreve(std::to_string(vh::http::leCorpo(p).size()));
        } else if (p.caminho == "/cortado") {
            c.define("Content-Type", "application/json");
            r.escreve("{\"parte\":");
            // The consulta selects the case: plain /cortado pushes the unfinished JSON out before
            // the cut, while ?retido leaves it unflushed.
            if (p.consulta != "retido") r.descarrega();
            r.corta();
        } else if (p.caminho == "/grande") {
            // Past what is held back whole, without a flush: it must stream, all of it.
            for (int i = 0; i < 3; ++i)
                r.escreve(std::string(70'000, 'g'));
        } else if (p.caminho == "/lento") {
            // Six of these run at once: about 600 ms in total if served in parallel, about 3600 ms
            // if served one by one.
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            r.escreve("ok");
        } else if (p.caminho == "/eventos") {
            c.define("Content-Type", "text/event-stream");
            r.escreveStatus(200);
            for (int i = 1; i <= 3; ++i) {
                // The blank line ends an event, so the page can dispatch it at once. A false
                // return stops the stream.
                if (!r.escreve("data: " + std::to_string(i) + "\n\n")) return;
                // Must come before the wait: an event still held back would never be confirmed.
                r.descarrega();
                std::unique_lock trava(confirmacoes.mutex);
                // The third event is not waited for, because the page closes the stream on it
                // without confirming. The wait releases the mutex so /recebi can count; after 10
                // seconds without confirmation the stream ends.
                if (i < 3 && !confirmacoes.cv.wait_for(trava, std::chrono::seconds(10), [&] {
                        return confirmacoes.recebidos >= i;
                    })) {
                    return;
                }
            }
            // Held open: the page must not need the end of the stream.
            std::this_thread::sleep_for(std::chrono::seconds(2));
        } else if (p.caminho == "/recebi") {
            // Reads the body and drops it; only the number of confirmations matters.
            vh::http::leCorpo(p);
            std::lock_guard trava(confirmacoes.mutex);
            ++confirmacoes.recebidos;
            confirmacoes.cv.notify_all();
        } else if (p.caminho == "/relatorio") {
            std::printf("%s\n", vh::http::leCorpo(p).c_str());
            // Standard output may be a pipe, which is buffered, so the line is pushed out before
            // quitting.
            std::fflush(stdout);
            // Queues the quit on the GTK main loop instead of calling it from the handler, which
            // may be on another thread. G_SOURCE_REMOVE makes it run once.
            g_idle_add(
                [](gpointer) -> gboolean {
                    gtk_main_quit();
                    return G_SOURCE_REMOVE;
                },
                nullptr);
        } else {
            r.escreveStatus(404);
        }
    };
    auto resultado = vh::shell::executa(std::move(opcoes));
    // Only a failure of the shell itself gives exit code 1. The findings do not affect the code,
    // so a caller has to read the JSON.
    if (!resultado) {
        std::fprintf(stderr, "%s\n", resultado.error().texto().c_str());
        return 1;
    }
    return 0;
}
