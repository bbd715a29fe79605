// What the desktop's proxy adds to a page request. A page in the real window (WebKitGTK under
// Xvfb, served from a --conteudo folder) times 2,000 sequential fetches of /api/echo through the
// proxy to a loopback upstream and 2,000 more in 8 concurrent streams, next to the same fetches
// of a static file the program serves itself (no upstream) in the same run; a direct client of
// the upstream gives the throughput baseline. Targets: at most 0.15 ms added at p50 over the
// static file, and at least 0.9× the direct throughput at 8 concurrent streams.
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { Agent, get } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { naJanela, receptor } from './janela.js';

const RAIZ = fileURLToPath(new URL('..', import.meta.url));
const N = 2000;
const FLUXOS = 8;
const ECO = JSON.stringify({ eco: 'x'.repeat(64) });
const ALVO_P50 = 0.15;
const ALVO_VAZAO = 0.9;

/** The page's folder: the bench page and a static file the size of the echo. */
function pasta() {
  const p = mkdtempSync(join(tmpdir(), 'vh-proxy-bench-'));
  for (const f of ['index.html', 'medida.js']) cpSync(join(RAIZ, 'bench/proxy', f), join(p, f));
  writeFileSync(join(p, 'eco.json'), ECO);
  return p;
}

/** The loopback upstream: answers /api/echo and receives the page's figures at /api/bench. */
const upstream = () =>
  receptor((req, res) => {
    if (req.url !== '/api/echo') return false;
    res.writeHead(200, { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(ECO) });
    res.end(ECO);
    return true;
  });

/** Requests per second of a keep-alive client straight to the upstream, `fluxos` at a time. */
async function direto(origem, n, fluxos) {
  const agente = new Agent({ keepAlive: true, maxSockets: fluxos });
  const um = () =>
    new Promise((ok, falha) => {
      get(`${origem}/api/echo`, { agent: agente }, (res) => {
        res.on('data', () => {});
        res.on('end', ok);
      }).on('error', falha);
    });
  const sequencia = async (k) => {
    for (let i = 0; i < k; i++) await um();
  };
  await sequencia(200);
  const inicio = performance.now();
  await Promise.all(Array.from({ length: fluxos }, () => sequencia(n / fluxos)));
  const porSegundo = n / ((performance.now() - inicio) / 1000);
  agente.destroy();
  return porSegundo;
}

const conteudo = pasta();
const u = await upstream();
try {
  const r = await naJanela({ conteudo, origem: u.origem, resultado: u.resultado, segundos: 300 });
  if (r.erro) throw new Error(`janela: ${r.erro}`);
  const diretoPorSegundo = await direto(u.origem, N, FLUXOS);
  const q = (x) => `p50 ${x.p50.toFixed(3)} ms, p99 ${x.p99.toFixed(3)} ms`;
  const somado = r.proxy.p50 - r.estatico.p50;
  const razao = r.proxyPorSegundo / diretoPorSegundo;
  console.log(`webkitgtk, ${N} sequential fetches each (p50 from runs of 10, p99 per fetch to the 1 ms tick)`);
  console.log(`  static file (no upstream): ${q(r.estatico)}`);
  console.log(`  /api/echo through proxy:   ${q(r.proxy)}`);
  console.log(`  added at p50: ${somado.toFixed(3)} ms; target <= ${ALVO_P50} ms: ${somado <= ALVO_P50 ? 'met' : 'NOT met'}`);
  console.log(`${FLUXOS} concurrent streams, ${N} fetches`);
  console.log(`  static file ${r.estaticoPorSegundo.toFixed(0)}/s, proxy ${r.proxyPorSegundo.toFixed(0)}/s, direct client ${diretoPorSegundo.toFixed(0)}/s`);
  console.log(`  proxy / direct ${razao.toFixed(2)}×; target >= ${ALVO_VAZAO}×: ${razao >= ALVO_VAZAO ? 'met' : 'NOT met'}`);
  console.log(`  proxy / static file ${(r.proxyPorSegundo / r.estaticoPorSegundo).toFixed(2)}×`);
} finally {
  await u.close();
  rmSync(conteudo, { recursive: true, force: true });
}
