// What the desktop's proxy adds to a page request. A page in the real window (WebKitGTK under
// Xvfb, served from a --conteudo folder) times 2,000 sequential fetches of /api/echo through the
// proxy to a loopback upstream and 2,000 more in 8 concurrent streams, next to the same fetches
// of a static file the program serves itself (no upstream) in the same run; a direct client of
// the upstream gives the throughput baseline. Targets: at most 0.15 ms added at p50 over the
// static file, and at least 0.9× the direct throughput at 8 concurrent streams.
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { execFile } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { naJanela, receptor } from './janela.js';

const run = promisify(execFile);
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
  cpSync(join(RAIZ, 'bench/percentis.js'), join(p, 'percentis.js'));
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

/** The direct client's figures, from a process of its own as the proxy is to the upstream. */
async function direto(origem) {
  const { stdout } = await run(process.execPath, [join(RAIZ, 'bench/proxy/direto.js'), origem, String(N), String(FLUXOS)]);
  return JSON.parse(stdout);
}

const conteudo = pasta();
const u = await upstream();
try {
  const r = await naJanela({ conteudo, origem: u.origem, resultado: u.resultado, segundos: 300 });
  if (r.erro) throw new Error(`janela: ${r.erro}`);
  const d = await direto(u.origem);
  const q = (x) => `p50 ${x.p50.toFixed(3)} ms, p99 ${x.p99.toFixed(3)} ms`;
  const razao = r.proxyPorSegundo / d.porSegundo;
  console.log(`webkitgtk, ${N} sequential fetches each (p50 of runs of 20, the two kinds alternating; p99 per fetch to the 1 ms tick)`);
  console.log(`  static file (no upstream): ${q(r.estatico)}`);
  console.log(`  /api/echo through proxy:   ${q(r.proxy)}`);
  console.log(`  added at p50: ${r.somado.toFixed(3)} ms; target <= ${ALVO_P50} ms: ${r.somado <= ALVO_P50 ? 'met' : 'NOT met'}`);
  console.log(`  of which the upstream's own round trip (direct client, p50): ${d.ida.toFixed(3)} ms`);
  console.log(`${FLUXOS} concurrent streams, ${N} fetches (median of 3 runs)`);
  console.log(`  static file ${r.estaticoPorSegundo.toFixed(0)}/s, proxy ${r.proxyPorSegundo.toFixed(0)}/s, direct client ${d.porSegundo.toFixed(0)}/s`);
  console.log(`  proxy / direct ${razao.toFixed(2)}×; target >= ${ALVO_VAZAO}×: ${razao >= ALVO_VAZAO ? 'met' : 'NOT met'}`);
  console.log(`  proxy / static file ${(r.proxyPorSegundo / r.estaticoPorSegundo).toFixed(2)}×; static file / direct ${(r.estaticoPorSegundo / d.porSegundo).toFixed(2)}× (the window's own ceiling)`);
} finally {
  await u.close();
  rmSync(conteudo, { recursive: true, force: true });
}
