// The market snapshot over 100,000 listings (60,000 open): p50 and p99 of each order and filter
// against the unfiltered newest-first page, and of the check every request of a character makes
// for sales to collect, all measured in the same run on the same database.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { rollItem } from '../desktop/frontend/dist/src/game/item-gen.js';
import * as regras from '../desktop/frontend/dist/src/game/market/feira.js';
import { semeado } from '../desktop/frontend/dist/src/game/seeded-random.js';
import { criaMercado } from '../server/game/market-store.js';
import { abreBanco } from '../server/storage/database.js';
import { percentis } from './percentis.js';

const ANUNCIOS = 100_000;
const CONTAS = 20_000;
const VOLTAS = Number(process.env.VOLTAS ?? 300);
const AGORA = Date.UTC(2026, 11, 1);
const HORA = 3_600_000;
const STATUS = ['aberto', 'aberto', 'aberto', 'aberto', 'aberto', 'aberto', 'vendido', 'liquidado', 'cancelado', 'expirado'];

function semeia(db) {
  // A fixed seed, so every run reads the same market.
  const aleatorio = semeado(33);
  const itens = Array.from({ length: 500 }, (_, i) => rollItem(1 + (i % 40), 'mage', '', { random: aleatorio, id: `b${i}` }));
  const conta = db.prepare("INSERT INTO contas (chave, usuario, senha, criada_em) VALUES (?, ?, 'x', 0)");
  const personagem = db.prepare("INSERT INTO personagens (conta_id, nick, cls, nivel, tier, save, salvo_em) VALUES (?, ?, 'mage', 1, 1, '{}', 0)");
  const anuncio = db.prepare(`INSERT INTO anuncios
    (vendedor_conta, vendedor_personagem, item, slot, raridade, nome, preco, moeda, deposito, criado_em, expira_em, status)
    VALUES (?, ?, ?, ?, ?, ?, ?, 'gold', 1, ?, ?, ?)`);
  db.transaction(() => {
    for (let i = 1; i <= CONTAS; i++) {
      conta.run(`c${i}`, `c${i}`);
      personagem.run(i, `Heroi${i.toString(36)}`);
    }
    for (let i = 0; i < ANUNCIOS; i++) {
      const it = itens[i % itens.length];
      const dono = 1 + Math.floor(aleatorio() * CONTAS);
      const criado = AGORA - Math.floor(aleatorio() * 47 * HORA);
      const preco = 1 + Math.floor(aleatorio() ** 2 * 100_000);
      anuncio.run(dono, dono, JSON.stringify(it), it.slot, it.rar.id, it.nome, preco, criado, criado + 48 * HORA, STATUS[i % STATUS.length]);
    }
  })();
  db.pragma('optimize');
}

const pasta = await mkdtemp(join(tmpdir(), 'vh-market-bench-'));
try {
  const db = abreBanco(pasta);
  semeia(db);
  const mercado = criaMercado(db, { regras, agora: () => AGORA });
  const vazio = { busca: '', slot: '', raridade: '', ordem: 'recentes', meus: false };
  const casos = [
    ['newest first, unfiltered (baseline)', () => mercado.vitrine(vazio, 1).anuncios.length],
    ['lowest price', () => mercado.vitrine({ ...vazio, ordem: 'preco' }, 1).anuncios.length],
    ['highest price', () => mercado.vitrine({ ...vazio, ordem: 'preco-desc' }, 1).anuncios.length],
    ['ending soonest', () => mercado.vitrine({ ...vazio, ordem: 'vence' }, 1).anuncios.length],
    ['slot + rarity', () => mercado.vitrine({ ...vazio, slot: 'weapon', raridade: 'Rare' }, 1).anuncios.length],
    ['name search', () => mercado.vitrine({ ...vazio, busca: 'anel' }, 1).anuncios.length],
    ['name found nowhere', () => mercado.vitrine({ ...vazio, busca: 'ninguem' }, 1).anuncios.length],
    ['own listings only', () => mercado.vitrine({ ...vazio, meus: true }, 77).anuncios.length],
    ['sales-to-collect check of a request', () => mercado.temALiquidar(77, true)],
  ];
  console.log(`${ANUNCIOS} listings, ${VOLTAS} calls per case`);
  let base = null;
  for (const [nome, fn] of casos) {
    const { p50, p99 } = percentis(fn, VOLTAS);
    base ??= p99;
    console.log(`${nome}: p50 ${p50.toFixed(3)} ms, p99 ${p99.toFixed(3)} ms, p99 ratio ${(p99 / base).toFixed(2)}`);
  }
  db.close();
} finally {
  await rm(pasta, { recursive: true, force: true });
}
