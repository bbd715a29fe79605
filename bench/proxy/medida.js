// Times the page's own requests in the window: a static file the program serves itself (no
// upstream) and /api/echo through the proxy to a loopback upstream, one after the other and in
// concurrent streams, then posts the figures to /api/bench. The window's clock ticks in whole
// milliseconds, so sequential times are taken over runs of LOTE consecutive fetches, the two
// kinds alternating run by run so that both see the same machine; the p99 is taken per fetch,
// to that tick.
import { quantil } from './percentis.js';

const N = 2000;
const LOTE = 20;
const FLUXOS = 8;
// With a few hundred fetches of warm-up the upstream was still compiling its handler, and the
// proxy's first runs measured slower than its last.
const AQUECIMENTO = 10000;
const RODADAS = 3;


/** Times `n` fetches of `url`, each started when the previous body has been read. */
async function sequencia(url, n) {
  const tempos = [];
  const lotes = [];
  let inicioDoLote = performance.now();
  for (let i = 0; i < n; i++) {
    const inicio = performance.now();
    const resposta = await fetch(url, { cache: 'no-store' });
    await resposta.arrayBuffer();
    if (!resposta.ok) throw new Error(`${url}: ${resposta.status}`);
    const agora = performance.now();
    tempos.push(agora - inicio);
    if ((i + 1) % LOTE === 0) {
      lotes.push((agora - inicioDoLote) / LOTE);
      inicioDoLote = agora;
    }
  }
  return { tempos, lotes };
}

/** p50 of each kind's run means, the p50 of the proxy's excess over the static run beside it,
 * and each kind's p99 per fetch. */
async function mede(estatico, proxy) {
  const e = { tempos: [], lotes: [] };
  const p = { tempos: [], lotes: [] };
  const excessos = [];
  for (let i = 0; i < N / LOTE; i++) {
    for (const [url, soma] of [[estatico, e], [proxy, p]]) {
      const { tempos, lotes } = await sequencia(url, LOTE);
      soma.tempos.push(...tempos);
      soma.lotes.push(...lotes);
    }
    excessos.push(p.lotes.at(-1) - e.lotes.at(-1));
  }
  const resumo = (x) => ({ p50: quantil(x.lotes, 0.5), p99: quantil(x.tempos, 0.99) });
  return { estatico: resumo(e), proxy: resumo(p), somado: quantil(excessos, 0.5) };
}

/** Requests per second of `n` fetches of `url` shared among `fluxos` concurrent sequences. */
async function vazao(url, n, fluxos) {
  const inicio = performance.now();
  await Promise.all(Array.from({ length: fluxos }, () => sequencia(url, n / fluxos)));
  return n / ((performance.now() - inicio) / 1000);
}

/** The median of RODADAS throughput runs of each kind, the kinds alternating. */
async function vazoes(estatico, proxy) {
  const e = [];
  const p = [];
  for (let i = 0; i < RODADAS; i++) {
    e.push(await vazao(estatico, N, FLUXOS));
    p.push(await vazao(proxy, N, FLUXOS));
  }
  return { estaticoPorSegundo: quantil(e, 0.5), proxyPorSegundo: quantil(p, 0.5) };
}

let resultado;
try {
  for (const url of ['./eco.json', '/api/echo']) await vazao(url, AQUECIMENTO, FLUXOS);
  resultado = {
    ...(await mede('./eco.json', '/api/echo')),
    ...(await vazoes('./eco.json', '/api/echo')),
  };
} catch (e) {
  resultado = { erro: String(e) };
}
await fetch('/api/bench', {
  method: 'POST',
  headers: { 'Content-Type': 'application/json' },
  body: JSON.stringify(resultado),
});
