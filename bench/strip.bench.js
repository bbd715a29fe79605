// Frame times of the combat strip in each class's busiest seeded boss fight, in headless Chromium
// and in the real desktop window (WebKitGTK under Xvfb), each against an empty frame measured on
// the same canvas in the same run. The page (bench/strip/) runs inside a copy of the front-end tree and
// posts its figures to a stand-in game server. Targets: p99 at most 4 ms in Chromium and 8 ms in
// the window.
import { cpSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { abreNavegador } from '../e2e/support/browser.js';
import { startHarness } from '../e2e/support/harness.js';
import { naJanela, prazo, receptor } from './janela.js';

const RAIZ = fileURLToPath(new URL('..', import.meta.url));
const ALVOS = { chromium: 4, webkitgtk: 8 };

/** The front-end tree with the bench page as its index. */
function arvore() {
  const pasta = mkdtempSync(join(tmpdir(), 'vh-strip-bench-'));
  cpSync(join(RAIZ, 'desktop/frontend/dist'), pasta, { recursive: true });
  cpSync(join(RAIZ, 'bench/strip/bench.html'), join(pasta, 'index.html'));
  mkdirSync(join(pasta, 'bench'));
  for (const f of ['medida.js', 'luta.js']) cpSync(join(RAIZ, 'bench/strip', f), join(pasta, 'bench', f));
  return pasta;
}

async function noChromium(pasta) {
  const r = await receptor();
  const harness = await startHarness(r.origem, ['--conteudo', pasta]);
  const navegador = await abreNavegador();
  try {
    const pagina = await navegador.contexto.newPage();
    await pagina.setViewportSize({ width: 1280, height: 860 });
    await pagina.goto(harness.url);
    return await prazo(r.resultado, 120, 'Chromium');
  } finally {
    await navegador.close();
    await harness.close();
    await r.close();
  }
}

async function naJanelaDoDesktop(pasta) {
  const r = await receptor();
  try {
    return await naJanela({ conteudo: pasta, origem: r.origem, resultado: r.resultado, segundos: 180, tamanho: { largura: 1600, altura: 900 } });
  } finally {
    await r.close();
  }
}

function mostra(nome, r) {
  if (r.erro) throw new Error(`${nome}: ${r.erro}`);
  const f = (q) => `p50 ${q.p50.toFixed(2)} ms, p99 ${q.p99.toFixed(2)} ms, max ${q.max.toFixed(2)} ms`;
  console.log(`${nome} (${r.largura} × ${r.altura} canvas)`);
  console.log(`  empty frame:        ${f(r.vazio)}`);
  for (const [cls, q] of Object.entries(r.classes)) {
    const razao = (q.p99 / Math.max(r.vazio.p99, 0.01)).toFixed(1);
    console.log(`  ${cls.padEnd(12)} fight: ${f(q)}; ${q.efeitos} effect records on average; p99 / empty ${razao}`);
    console.log(`  ${''.padEnd(12)} without effects: ${f(q.semEfeitos)}`);
  }
  const pior = Math.max(...Object.values(r.classes).map((q) => q.p99));
  console.log(`  target p99 <= ${ALVOS[nome]} ms in every class: ${pior <= ALVOS[nome] ? 'met' : 'NOT met'} (worst ${pior.toFixed(2)} ms)`);
}

const pasta = arvore();
try {
  mostra('chromium', await noChromium(pasta));
  mostra('webkitgtk', await naJanelaDoDesktop(pasta));
} finally {
  rmSync(pasta, { recursive: true, force: true });
}
