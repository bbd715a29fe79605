// The ranking page over 100,000 characters: p50 and p99 of filtered pages (class and level
// range, a name search, both) against the unfiltered page, measured in the same run on the same
// database. Characters are written straight into a fresh database with a real save text each.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { CLASS_IDS } from '../desktop/frontend/dist/src/game/classes.js';
import { semeado } from '../desktop/frontend/dist/src/game/seeded-random.js';
import { criaRanking } from '../server/game/ranking.js';
import { novoJogo, paraGuardar } from '../server/game/save.js';
import { abreBanco } from '../server/storage/database.js';
import { percentis } from './percentis.js';

const PERSONAGENS = 100_000;
const POR_CONTA = 4;
const VOLTAS = Number(process.env.VOLTAS ?? 300);

function semeia(db) {
  // A fixed seed, so every run ranks the same server.
  const aleatorio = semeado(21);
  const save = paraGuardar(novoJogo('mage', ''));
  const conta = db.prepare("INSERT INTO contas (chave, usuario, senha, criada_em) VALUES (?, ?, 'x', 0)");
  const personagem = db.prepare(
    'INSERT INTO personagens (conta_id, nick, cls, nivel, tier, save, salvo_em) VALUES (?, ?, ?, ?, ?, ?, 0)',
  );
  db.transaction(() => {
    let contaId = 0;
    for (let i = 0; i < PERSONAGENS; i++) {
      if (i % POR_CONTA === 0) contaId = Number(conta.run(`c${i}`, `c${i}`).lastInsertRowid);
      // Most characters stay low, as on a live server.
      const nivel = 1 + Math.floor(99 * aleatorio() ** 3);
      const tier = Math.min(10, 1 + Math.floor(nivel / 10));
      personagem.run(contaId, `Heroi${i.toString(36)}`, CLASS_IDS[i % CLASS_IDS.length], nivel, tier, save);
    }
  })();
  db.pragma('optimize');
}

const pasta = await mkdtemp(join(tmpdir(), 'vh-ranking-bench-'));
try {
  const db = abreBanco(pasta);
  semeia(db);
  const ranking = criaRanking(db);
  const vazio = { cls: '', nivelMin: null, nivelMax: null, busca: '' };
  const casos = [
    ['unfiltered (baseline)', vazio],
    ['class + level 40..60', { ...vazio, cls: 'archer', nivelMin: '40', nivelMax: '60' }],
    ['name search', { ...vazio, busca: 'oi2z' }],
    ['class + level + name', { ...vazio, cls: 'barbaro', nivelMin: '10', nivelMax: '90', busca: 'roi1' }],
    ['name found nowhere', { ...vazio, busca: 'ninguem' }],
  ];
  console.log(`${PERSONAGENS} characters, ${VOLTAS} pages per case`);
  let base = null;
  for (const [nome, filtro] of casos) {
    const { p50, p99 } = percentis(() => ranking.pagina(filtro, 1).linhas.length, VOLTAS);
    base ??= p99;
    console.log(`${nome}: p50 ${p50.toFixed(2)} ms, p99 ${p99.toFixed(2)} ms, p99 ratio ${(p99 / base).toFixed(2)}`);
  }
  db.close();
} finally {
  await rm(pasta, { recursive: true, force: true });
}
