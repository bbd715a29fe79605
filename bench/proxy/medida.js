// Times the page's own requests in the window: a static file the program serves itself (no
// upstream) and /api/echo through the proxy to a loopback upstream, one after the other and in
// concurrent streams, then posts the figures to /api/bench. The window's clock ticks in whole
// milliseconds, so the p50 comes from the mean of each run of LOTE consecutive fetches; the p99
// is taken per fetch, to that tick.
const N = 2000;
const LOTE = 10;
const FLUXOS = 8;
const AQUECIMENTO = 200;

/** p50 and p99 of a list of times in ms. */
function quantis(tempos) {
  const ordenados = [...tempos].sort((a, b) => a - b);
  const q = (p) => ordenados[Math.min(ordenados.length - 1, Math.floor(p * ordenados.length))];
  return { p50: q(0.5), p99: q(0.99) };
}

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

/** p50 from the runs' means, p99 per fetch. */
async function mede(url) {
  const { tempos, lotes } = await sequencia(url, N);
  return { p50: quantis(lotes).p50, p99: quantis(tempos).p99 };
}

/** Requests per second of `n` fetches of `url` shared among `fluxos` concurrent sequences. */
async function vazao(url, n, fluxos) {
  const inicio = performance.now();
  await Promise.all(Array.from({ length: fluxos }, () => sequencia(url, n / fluxos)));
  return n / ((performance.now() - inicio) / 1000);
}

let resultado;
try {
  await sequencia('./eco.json', AQUECIMENTO);
  await sequencia('/api/echo', AQUECIMENTO);
  resultado = {
    estatico: await mede('./eco.json'),
    proxy: await mede('/api/echo'),
    estaticoPorSegundo: await vazao('./eco.json', N, FLUXOS),
    proxyPorSegundo: await vazao('/api/echo', N, FLUXOS),
  };
} catch (e) {
  resultado = { erro: String(e) };
}
await fetch('/api/bench', {
  method: 'POST',
  headers: { 'Content-Type': 'application/json' },
  body: JSON.stringify(resultado),
});
