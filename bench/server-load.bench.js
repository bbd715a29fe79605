// Players hunting and polling a real server on loopback, as the client does (one "sync" every
// 250 ms per player, the next one sent when the last came back). Prints the latency of the polls
// (p50, p99, max), the server's CPU and memory, the highest polling rate whose p99 stays within
// 10 ms, and the other players' p99 while one account catches up a 12-hour absence. The
// baseline is /api/status, a request that does no game work, measured in the same run.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { randomUUID } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { setTimeout as espera } from 'node:timers/promises';
import { Agent, request } from 'node:http';
import { CLASS_IDS } from '../desktop/frontend/dist/src/game/classes.js';
import { criaPersonagens } from '../server/game/characters.js';
import { criaSessoes } from '../server/sessions.js';
import { abreBanco } from '../server/storage/database.js';
import { editaSave } from '../server/tests/saves.js';
import { quantil } from './percentis.js';

const JOGADORES = 50;
const PERIODO_MS = 250;
const DURACAO_S = Number(process.env.DURACAO_S ?? 60);
const ALVO_P99_MS = 10;
const INDEX = new URL('../server/index.js', import.meta.url).pathname;

/** Accounts, sessions and characters written straight into a fresh database; their cookies. */
function semeia(pasta, n, { ausentes = 0 } = {}) {
  const db = abreBanco(pasta);
  const agora = Date.now();
  const sessoes = criaSessoes(db, () => agora);
  const personagens = criaPersonagens(db);
  const insere = db.prepare("INSERT INTO contas (chave, usuario, senha, criada_em) VALUES (?, ?, 'x', ?)");
  const cookies = db.transaction(() =>
    Array.from({ length: n + ausentes }, (_, i) => {
      const contaId = Number(insere.run(`carga${i}`, `carga${i}`, agora).lastInsertRowid);
      personagens.cria(contaId, `Carga${i}`, CLASS_IDS[i % CLASS_IDS.length], agora);
      // Strong enough to keep hunting through the whole run; the absent ones left 12 hours ago.
      editaSave(db, contaId, (jogo) => {
        Object.assign(jogo.heroi, { nivel: 90, hp: 1e7 });
        Object.assign(jogo.heroi.attr, { vitalidade: 1e6, forca: 500, energia: 500 });
        Object.assign(jogo, { rodando: true, stage: 1, mapId: 'rainwood' });
        jogo.hideout.location = 'dungeon';
        if (i >= n) jogo.simulacao.avancadoEm = agora - 12 * 3600 * 1000;
      }, agora);
      return `pw_session=${sessoes.abre(contaId)}`;
    }),
  )();
  db.close();
  return cookies;
}

async function sobe(pasta) {
  const filho = spawn(process.execPath, [INDEX, '--port', '0', '--data', pasta], { stdio: ['ignore', 'pipe', 'inherit'] });
  const [linha] = await once(createInterface({ input: filho.stdout }), 'line');
  return { filho, url: linha.match(/(http:\/\/\S+)$/)[1] };
}

const agente = new Agent({ keepAlive: true, maxSockets: Infinity });

/** One request; its time in milliseconds, from sending to the last byte of the answer. */
function pede(url, caminho, cookie, corpo) {
  const texto = corpo && JSON.stringify(corpo);
  const headers = texto ? { 'content-type': 'application/json', 'content-length': Buffer.byteLength(texto), cookie } : {};
  return new Promise((aceita, recusa) => {
    const inicio = performance.now();
    const pedido = request(url + caminho, { agent: agente, method: texto ? 'POST' : 'GET', headers }, (r) => {
      r.resume();
      r.on('end', () => (r.statusCode === 200 ? aceita(performance.now() - inicio) : recusa(new Error(`${caminho}: ${r.statusCode}`))));
    });
    pedido.on('error', recusa);
    pedido.end(texto);
  });
}

const sync = (url, cookie) => pede(url, '/api/game', cookie, { action: 'sync', args: {}, revision: 0, requestId: randomUUID() });

/** Every cookie polls every `periodo` ms until `ate`; each poll's start and latency. */
async function polla(url, cookies, periodo, ate, fn = sync) {
  const tempos = [];
  await Promise.all(
    cookies.map(async (cookie, i) => {
      await espera((periodo * i) / cookies.length);
      while (performance.now() < ate) {
        const em = performance.now();
        const ms = await fn(url, cookie);
        tempos.push({ em, ms });
        await espera(Math.max(0, periodo - ms));
      }
    }),
  );
  return tempos;
}

function quantis(tempos) {
  const t = tempos.map((p) => p.ms);
  return { n: t.length, p50: quantil(t, 0.5), p99: quantil(t, 0.99), max: quantil(t, 1) };
}
const mostra = (q) => `p50 ${q.p50.toFixed(2)} ms, p99 ${q.p99.toFixed(2)} ms, max ${q.max.toFixed(2)} ms (${q.n} polls)`;

/** CPU seconds and resident memory of a process, from /proc. */
function processo(pid) {
  const campos = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  const status = readFileSync(`/proc/${pid}/status`, 'utf8');
  const kb = (nome) => Number(status.match(new RegExp(`${nome}:\\s+(\\d+)`))[1]);
  return { cpu: (Number(campos[11]) + Number(campos[12])) / 100, rss: kb('VmRSS') / 1024, pico: kb('VmHWM') / 1024 };
}

async function rodada(n, segundos, { ausentes = 0 } = {}) {
  const pasta = await mkdtemp(join(tmpdir(), 'vh-carga-'));
  const cookies = semeia(pasta, n, { ausentes });
  const { filho, url } = await sobe(pasta);
  try {
    const jogadores = cookies.slice(0, n);
    // Everyone once, so the first catch-up of the seeding is not measured.
    await Promise.all(jogadores.map((c) => sync(url, c)));
    return await medida({ url, filho, jogadores, ausentes: cookies.slice(n), segundos });
  } finally {
    filho.kill('SIGTERM');
    await once(filho, 'exit');
    await rm(pasta, { recursive: true, force: true });
  }
}

async function medida({ url, filho, jogadores, ausentes, segundos }) {
  const antes = processo(filho.pid);
  const inicio = performance.now();
  const ate = inicio + segundos * 1000;
  const base = polla(url, jogadores.slice(0, 5), PERIODO_MS, ate, (u) => pede(u, '/api/status'));
  const polls = polla(url, jogadores, PERIODO_MS, ate);
  let volta = null;
  if (ausentes.length > 0) {
    await espera(2000);
    const t0 = performance.now();
    await sync(url, ausentes[0]);
    volta = { de: t0, ate: performance.now() };
  }
  const [tempos, tempoBase] = await Promise.all([polls, base]);
  const depois = processo(filho.pid);
  return { tempos, tempoBase, volta, cpu: (depois.cpu - antes.cpu) / segundos, rss: depois.rss, pico: depois.pico };
}

const principal = await rodada(JOGADORES, DURACAO_S);
const q = quantis(principal.tempos);
console.log(`${JOGADORES} players at ${1000 / PERIODO_MS} Hz for ${DURACAO_S} s: sync ${mostra(q)}`);
console.log(`baseline /api/status: ${mostra(quantis(principal.tempoBase))}; ratio of p99 ${(q.p99 / quantis(principal.tempoBase).p99).toFixed(1)}`);
console.log(`server: ${(principal.cpu * 100).toFixed(0)} % of a core, ${principal.rss.toFixed(0)} MB resident (peak ${principal.pico.toFixed(0)} MB)`);
console.log(`target p99 <= ${ALVO_P99_MS} ms: ${q.p99 <= ALVO_P99_MS ? 'met' : 'NOT met'}`);

let melhor = null;
for (const n of [100, 200, 400, 800]) {
  const r = quantis((await rodada(n, 15)).tempos);
  console.log(`${n} players: ${(r.n / 15).toFixed(0)} polls/s, ${mostra(r)}`);
  if (r.p99 > ALVO_P99_MS) break;
  melhor = r.n / 15;
}
console.log(`highest rate holding p99 <= ${ALVO_P99_MS} ms: ${melhor === null ? 'below 100 players' : `${melhor.toFixed(0)} polls/s`}`);

const longa = await rodada(JOGADORES, 20, { ausentes: 1 });
const { de, ate } = longa.volta;
const durante = (tempos) => tempos.filter((p) => p.em + p.ms >= de && p.em <= ate);
console.log(`12-hour catch-up of one account took ${((ate - de) / 1000).toFixed(2)} s; meanwhile the other players' sync: ${mostra(quantis(durante(longa.tempos)))}`);
// On a machine with few cores the load generator, the request thread and the catch-up share
// them; the baseline in the same window tells that apart from a request thread kept waiting.
console.log(`  and the baseline /api/status in the same window: ${mostra(quantis(durante(longa.tempoBase)))}`);
agente.destroy();
