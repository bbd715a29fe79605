// Start-up time and memory of the client next to a bare web view (build/bin/startup-base) in the
// same run, under Xvfb, against a loopback stand-in server. Time runs from the spawn until the
// page's first script reaches the stand-in (the client's first /api/session, the baseline's one
// request); memory is the proportional set size of the program and every process under it, two
// seconds later. Each run gets empty cache and data folders, as a new player's first start.
// The target is the client at most 1.15 × the baseline in both.
import { spawn } from 'node:child_process';
import { mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startKeyring } from '../e2e/support/keyring.js';
import { escutaLocal } from '../e2e/support/loopback.js';
import { encerra } from '../e2e/support/processos.js';
import { startXvfb } from '../e2e/support/xvfb.js';
import { quantil } from './percentis.js';

const BIN = fileURLToPath(new URL('../build/bin/', import.meta.url));
const RODADAS = Number(process.env.RODADAS ?? 5);
const ASSENTA_MS = 2000;
const LIMITE = 1.15;

const RESPOSTAS = { '/api/session': { conta: null }, '/api/status': { online: true, players: 0 } };

// The stand-in answers what the login screen asks; `primeiraSessao` resolves at the next
// /api/session to arrive.
async function iniciaStandIn() {
  let aoChegar = null;
  const servidor = await escutaLocal((req, res) => {
    if (req.url === '/api/session') {
      aoChegar?.(performance.now());
      aoChegar = null;
    }
    const corpo = RESPOSTAS[req.url];
    res.writeHead(corpo ? 200 : 404, { 'Content-Type': 'application/json' });
    res.end(JSON.stringify(corpo ?? { erro: 'não há' }));
  });
  return {
    ...servidor,
    primeiraSessao: () => new Promise((ok) => (aoChegar = ok)),
  };
}

// Every process whose parent chain leads to `raiz`, `raiz` included, as `{pid, nome}`.
async function arvore(raiz) {
  const filhos = new Map();
  const nomes = new Map();
  for (const entrada of await readdir('/proc')) {
    if (!/^\d+$/.test(entrada)) continue;
    try {
      const stat = await readFile(`/proc/${entrada}/stat`, 'utf8');
      const fim = stat.lastIndexOf(')');
      const ppid = Number(stat.slice(fim + 2).split(' ')[1]);
      nomes.set(Number(entrada), stat.slice(stat.indexOf('(') + 1, fim));
      if (!filhos.has(ppid)) filhos.set(ppid, []);
      filhos.get(ppid).push(Number(entrada));
    } catch {
      // gone while we looked
    }
  }
  const todos = [];
  const fila = [raiz];
  while (fila.length) {
    const pid = fila.shift();
    todos.push({ pid, nome: nomes.get(pid) ?? '?' });
    fila.push(...(filhos.get(pid) ?? []));
  }
  return todos;
}

async function pssKiB(pid) {
  try {
    const texto = await readFile(`/proc/${pid}/smaps_rollup`, 'utf8');
    return Number(/^Pss:\s+(\d+) kB/m.exec(texto)[1]);
  } catch {
    return 0;
  }
}

const mediana = (valores) => quantil(valores, 0.5);

const x = await startXvfb();
const chaveiro = await startKeyring();
const standIn = await iniciaStandIn();
const programas = {
  baseline: [join(BIN, 'startup-base'), [standIn.origem]],
  desktop: [join(BIN, 'desktop'), ['--servidor', standIn.origem]],
};

// One start of one program: milliseconds to the first script, and PSS in KiB by process name.
async function mede(nome) {
  const [exe, args] = programas[nome];
  const pasta = await mkdtemp(join(tmpdir(), 'vh-startup-bench-'));
  const env = {
    ...chaveiro.env,
    DISPLAY: x.display,
    NO_AT_BRIDGE: '1',
    XDG_CACHE_HOME: join(pasta, 'cache'),
    XDG_DATA_HOME: join(pasta, 'data'),
    XDG_CONFIG_HOME: join(pasta, 'config'),
  };
  const chegou = standIn.primeiraSessao();
  const inicio = performance.now();
  const programa = spawn(exe, args, { env, stdio: ['ignore', 'ignore', 'inherit'] });
  try {
    const saiu = new Promise((_, falha) => programa.once('exit', (c, s) => falha(new Error(`${nome} saiu (${c ?? s})`))));
    const prazo = new Promise((_, falha) => setTimeout(() => falha(new Error(`${nome}: nenhum pedido em 60 s`)), 60_000).unref());
    const ms = (await Promise.race([chegou, saiu, prazo])) - inicio;
    saiu.catch(() => {});
    await new Promise((ok) => setTimeout(ok, ASSENTA_MS));
    const pss = {};
    for (const { pid, nome: processo } of await arvore(programa.pid)) {
      pss[processo] = (pss[processo] ?? 0) + (await pssKiB(pid));
    }
    return { ms, pss };
  } finally {
    // WebKit's helpers follow the program out once its end of their connection closes.
    const restantes = await arvore(programa.pid);
    await encerra(programa);
    for (const { pid } of restantes.slice(1)) {
      try {
        process.kill(pid);
      } catch {
        // already gone
      }
    }
    await rm(pasta, { recursive: true, force: true });
  }
}

try {
  const medidas = { baseline: [], desktop: [] };
  for (let i = 0; i < RODADAS; i++) {
    for (const nome of Object.keys(medidas)) medidas[nome].push(await mede(nome));
  }
  const resumo = {};
  console.log(`median of ${RODADAS} alternating starts; PSS ${ASSENTA_MS} ms after the first script`);
  for (const [nome, runs] of Object.entries(medidas)) {
    const ms = mediana(runs.map((r) => r.ms));
    const total = (r) => Object.values(r.pss).reduce((a, b) => a + b, 0);
    const kib = mediana(runs.map(total));
    const porProcesso = Object.keys(runs[0].pss)
      .map((p) => `${p} ${(mediana(runs.map((r) => r.pss[p] ?? 0)) / 1024).toFixed(0)}`)
      .join(', ');
    resumo[nome] = { ms, kib };
    console.log(
      `${nome}: first script ${ms.toFixed(0)} ms (runs ${runs.map((r) => r.ms.toFixed(0)).join(' ')}), ` +
        `PSS ${(kib / 1024).toFixed(0)} MiB (${porProcesso})`,
    );
  }
  const tempo = resumo.desktop.ms / resumo.baseline.ms;
  const memoria = resumo.desktop.kib / resumo.baseline.kib;
  console.log(`ratio desktop/baseline: start-up ${tempo.toFixed(2)}, memory ${memoria.toFixed(2)} (target ≤ ${LIMITE})`);
} finally {
  await standIn.close();
  await chaveiro.close();
  await x.close();
}
