import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, beforeEach, describe, test } from 'node:test';
import { TAMANHO_DO_BAU } from '../../desktop/frontend/dist/src/game/hideout.js';
import { backpackCapacity } from '../../desktop/frontend/dist/src/game/inventory.js';
import * as regras from '../../desktop/frontend/dist/src/game/market/feira.js';
import {
  custoDeposito,
  LIMITE_ANUNCIOS,
  liquidoFeira,
} from '../../desktop/frontend/dist/src/game/market/pricing.js';
import { semeado } from '../../desktop/frontend/dist/src/game/seeded-random.js';
import { itemDe } from '../../desktop/frontend/tests/helpers/pecas.js';
import { criaMercado, NAO_DISPONIVEL } from '../game/market-store.js';
import { novoJogo } from '../game/save.js';
import { abreBanco } from '../storage/database.js';

const HORA = 3_600_000;
const SLOTS = ['weapon', 'helmet', 'armor', 'boots', 'amulet'];
/** The backpack room of a new character. */
const CABEM = backpackCapacity(novoJogo('warrior').inv);

const rolagem = semeado(7);
/** A rolled Common item of a random slot, with a known id. */
const item = (id) => itemDe(rolagem, SLOTS[Math.floor(rolagem() * SLOTS.length)], '', 'Common', { id });
const itens = (prefixo, n) => Array.from({ length: n }, (_, i) => item(`${prefixo}${i}`));
/** Puts `itens` in the first places of `lugar`. */
const poe = (lugar, lista) => lista.forEach((it, i) => (lugar[i] = it));

let pasta;
let db;
let t;
let mercado;
let contas;

/** An account with a new character at home; `personagemId` is the account's id. */
function conta(ouro, mochila = [], bau = []) {
  const { lastInsertRowid } = db
    .prepare("INSERT INTO contas (chave, usuario, senha, criada_em) VALUES (?, ?, 'x', 0)")
    .run(`c${contas.length}`, `c${contas.length}`);
  const id = Number(lastInsertRowid);
  const jogo = novoJogo('warrior', `c${id}`);
  jogo.inv.ouro = ouro;
  poe(jogo.inv.mochila, mochila);
  poe(jogo.hideout.chest, bau);
  const quem = { contaId: id, personagemId: id, jogo };
  contas.push(quem);
  return quem;
}
const status = (id) => db.prepare('SELECT status FROM anuncios WHERE id = ?').get(id).status;
const ids = (lugar) => lugar.filter(Boolean).map((i) => i.id);

before(async () => {
  pasta = await mkdtemp(join(tmpdir(), 'vh-mercado-'));
  db = abreBanco(pasta);
});
after(async () => {
  db.close();
  await rm(pasta, { recursive: true, force: true });
});
beforeEach(() => {
  db.exec('DELETE FROM anuncios; DELETE FROM contas;');
  t = 1_000_000;
  contas = [];
  mercado = criaMercado(db, { regras, agora: () => t });
});

describe('market storage', () => {
  test('a listing bought by another account pays its seller once, net of the commission', () => {
    const a = item('a');
    const vendedor = conta(10, [a]);
    const comprador = conta(100);
    const pobre = conta(5);
    const { id } = mercado.anuncia(vendedor, { origem: 'mochila', index: 0, itemId: 'a', preco: 80 });
    assert.equal(vendedor.jogo.inv.ouro, 10 - custoDeposito(80));
    assert.equal(vendedor.jogo.inv.mochila[0], null);
    assert.deepEqual(JSON.parse(db.prepare('SELECT item FROM anuncios WHERE id = ?').get(id).item), a);

    // A refusal after the row was claimed gives it back.
    assert.throws(() => mercado.compra(pobre, id), { message: 'Ouro insuficiente.' });
    assert.throws(() => mercado.compra(vendedor, id), { message: /é seu/ });
    assert.equal(status(id), 'aberto');

    const comprado = mercado.compra(comprador, id);
    assert.deepEqual([comprado.item.id, comprado.preco], ['a', 80]);
    assert.equal(comprador.jogo.inv.ouro, 20);
    assert.deepEqual(ids(comprador.jogo.inv.mochila), ['a']);
    assert.equal(status(id), 'vendido');
    assert.throws(() => mercado.compra(pobre, id), { message: NAO_DISPONIVEL });

    assert.deepEqual(mercado.liquida(vendedor), { vendidos: [id], devolvidos: [], vencidos: [] });
    assert.equal(vendedor.jogo.inv.ouro, 10 - custoDeposito(80) + liquidoFeira(80));
    assert.deepEqual(mercado.liquida(vendedor), { vendidos: [], devolvidos: [], vencidos: [] });
    assert.equal(vendedor.jogo.inv.ouro, 10 - custoDeposito(80) + liquidoFeira(80));
    assert.equal(status(id), 'liquidado');
  });

  test('operations join the caller transaction: a failed save leaves no listing', () => {
    const vendedor = conta(10, [item('a')]);
    assert.throws(
      db.transaction(() => {
        mercado.anuncia(vendedor, { origem: 'mochila', index: 0, preco: 80 });
        throw new Error('falha ao salvar');
      }),
      { message: 'falha ao salvar' },
    );
    assert.equal(db.prepare('SELECT COUNT(*) AS n FROM anuncios').get().n, 0);
  });

  test('two settlements of the same sale running at once pay it once', async () => {
    const vendedor = conta(10, [item('a')]);
    const { id } = mercado.anuncia(vendedor, { origem: 'mochila', index: 0, preco: 200 });
    mercado.compra(conta(500), id);
    // Two requests, each holding its own copy of the seller's record.
    const copias = [structuredClone(vendedor), structuredClone(vendedor)];
    const ouroAntes = vendedor.jogo.inv.ouro;
    await Promise.all(copias.map(async (c) => mercado.liquida(c)));
    const recebido = copias.reduce((s, c) => s + c.jogo.inv.ouro - ouroAntes, 0);
    assert.equal(recebido, liquidoFeira(200));
  });

  test('a withdrawn item goes back to the backpack, else the chest, else stays listed', () => {
    const dono = conta(10, [item('a'), item('b'), item('c')]);
    const [a, b, c] = [0, 1, 2].map((index) => mercado.anuncia(dono, { origem: 'mochila', index, preco: 50 }).id);
    assert.throws(() => mercado.cancela(conta(0), a), { message: 'Anúncio não encontrado.' });
    assert.throws(() => mercado.cancela(dono, 999), { message: 'Anúncio não encontrado.' });

    mercado.cancela(dono, a);
    assert.deepEqual(ids(dono.jogo.inv.mochila), ['a']);
    assert.equal(status(a), 'cancelado');
    assert.throws(() => mercado.cancela(dono, a), { message: 'Esse anúncio já foi vendido ou retirado.' });

    poe(dono.jogo.inv.mochila, itens('m', CABEM));
    mercado.cancela(dono, b);
    assert.deepEqual(ids(dono.jogo.hideout.chest), ['b']);

    poe(dono.jogo.hideout.chest, itens('b', TAMANHO_DO_BAU));
    const antes = JSON.stringify(dono.jogo);
    assert.throws(() => mercado.cancela(dono, c), { message: 'Mochila e baú cheios.' });
    assert.equal(JSON.stringify(dono.jogo), antes);
    assert.equal(status(c), 'aberto');
  });

  test('after 48 hours a listing cannot be bought and comes back only at home', () => {
    const dono = conta(10, [item('a'), item('b')]);
    const comprador = conta(500);
    const { id: a } = mercado.anuncia(dono, { origem: 'mochila', index: 0, preco: 50 });
    const { id: b } = mercado.anuncia(dono, { origem: 'mochila', index: 1, preco: 50 });
    t += 48 * HORA - 1;
    mercado.compra(comprador, a);
    t += 1;
    assert.throws(() => mercado.compra(comprador, b), { message: NAO_DISPONIVEL });
    assert.equal(status(b), 'aberto');

    dono.jogo.hideout.location = 'hunt';
    assert.deepEqual(mercado.liquida(dono), { vendidos: [a], devolvidos: [], vencidos: [b] });
    assert.deepEqual(ids(dono.jogo.inv.mochila), []);
    dono.jogo.hideout.location = 'home';
    assert.deepEqual(mercado.liquida(dono), { vendidos: [], devolvidos: [b], vencidos: [b] });
    assert.deepEqual(ids(dono.jogo.inv.mochila), ['b']);
    assert.equal(status(b), 'expirado');
    assert.deepEqual(mercado.liquida(dono), { vendidos: [], devolvidos: [], vencidos: [] });
  });

  test('an expired listing does not count towards the limit', () => {
    const dono = conta(1000, [], itens('b', LIMITE_ANUNCIOS + 1));
    for (let i = 0; i < LIMITE_ANUNCIOS; i++) mercado.anuncia(dono, { origem: 'bau', index: i, preco: 10 });
    const pedido = { origem: 'bau', index: LIMITE_ANUNCIOS, preco: 10 };
    assert.throws(() => mercado.anuncia(dono, pedido), { message: /^Limite de 10/ });
    t += 48 * HORA;
    assert.ok(mercado.anuncia(dono, pedido).id);
  });

  test('two buyers racing for one listing: exactly one gets it, the other is refused', async () => {
    for (let rodada = 0; rodada < 50; rodada++) {
      const vendedor = conta(10, [item(`r${rodada}`)]);
      const compradores = [conta(100), conta(100)];
      const { id } = mercado.anuncia(vendedor, { origem: 'mochila', index: 0, preco: 60 });
      const ordem = rodada % 2 ? compradores : [...compradores].reverse();
      const r = await Promise.allSettled(ordem.map(async (c) => mercado.compra(c, id)));
      assert.equal(r.filter((x) => x.status === 'fulfilled').length, 1);
      assert.equal(r.find((x) => x.status === 'rejected').reason.message, NAO_DISPONIVEL);
      const donos = compradores.filter((c) => ids(c.jogo.inv.mochila).includes(`r${rodada}`));
      assert.equal(donos.length, 1);
      assert.equal(compradores[0].jogo.inv.ouro + compradores[1].jogo.inv.ouro, 140);
    }
  });

  test('a listing another writer takes between the read and the claim leaves the record untouched', () => {
    const vendedor = conta(10, [item('w0'), item('w1')]);
    const comprador = conta(100);
    const compra = mercado.anuncia(vendedor, { origem: 'mochila', index: 0, preco: 60 }).id;
    const retirada = mercado.anuncia(vendedor, { origem: 'mochila', index: 1, preco: 60 }).id;
    // The row still reads as open, but every claim finds it gone.
    db.exec("CREATE TEMP TRIGGER tomado BEFORE UPDATE ON anuncios BEGIN SELECT RAISE(IGNORE); END");
    try {
      const antes = [structuredClone(comprador.jogo), structuredClone(vendedor.jogo)];
      assert.throws(() => mercado.compra(comprador, compra), { message: NAO_DISPONIVEL });
      assert.throws(() => mercado.cancela(vendedor, retirada), { message: 'Esse anúncio já foi vendido ou retirado.' });
      assert.deepEqual([comprador.jogo, vendedor.jogo], antes);
    } finally {
      db.exec('DROP TRIGGER tomado');
    }
  });

  test('random market actions by several accounts neither create nor lose gold or items', () => {
    const aleatorio = semeado(22);
    const n = (k) => Math.floor(aleatorio() * k);
    let proximo = 0;
    const novos = () => Array.from({ length: n(CABEM + 1) }, () => item(`i${proximo++}`));
    for (let i = 0; i < 5; i++) conta(n(400), novos(), novos());
    const ouroTotal = contas.reduce((s, c) => s + c.jogo.inv.ouro, 0);
    const todos = contas.flatMap((c) => [...c.jogo.inv.mochila, ...c.jogo.hideout.chest]).filter(Boolean).map((i) => i.id).sort();
    const linhas = () => db.prepare('SELECT * FROM anuncios ORDER BY id').all();
    const listados = () => linhas().map((l) => l.id);
    const acoes = [
      (q) => mercado.anuncia(q, { origem: n(2) ? 'mochila' : 'bau', index: n(CABEM + 2), preco: 1 + n(300) }),
      (q) => mercado.compra(q, listados()[n(listados().length)] ?? 1),
      (q) => mercado.cancela(q, listados()[n(listados().length)] ?? 1),
      (q) => mercado.liquida(q),
      (q) => {
        q.jogo.hideout.location = q.jogo.hideout.location === 'home' ? 'hunt' : 'home';
      },
      () => {
        t += n(30) * HORA;
      },
    ];
    let recusas = 0;
    const vistos = new Set();
    for (let passo = 0; passo < 600; passo++) {
      const quem = contas[n(contas.length)];
      const antes = [JSON.stringify(contas), JSON.stringify(linhas())];
      try {
        acoes[n(acoes.length)](quem);
      } catch (e) {
        recusas++;
        assert.deepEqual([JSON.stringify(contas), JSON.stringify(linhas())], antes, e.message);
      }
      const rows = linhas();
      for (const l of rows) vistos.add(l.status);
      const soma = (f) => rows.reduce((s, l) => s + f(l), 0);
      const ouro =
        contas.reduce((s, c) => s + c.jogo.inv.ouro, 0) +
        soma((l) => l.deposito) +
        soma((l) => (l.status === 'vendido' ? l.preco : 0)) +
        soma((l) => (l.status === 'liquidado' ? l.preco - liquidoFeira(l.preco) : 0));
      assert.equal(ouro, ouroTotal, `ouro no passo ${passo}`);
      const emCustodia = rows.filter((l) => l.status === 'aberto').map((l) => JSON.parse(l.item));
      const itens = [...contas.flatMap((c) => [...c.jogo.inv.mochila, ...c.jogo.hideout.chest]), ...emCustodia];
      assert.deepEqual(itens.filter(Boolean).map((i) => i.id).sort(), todos, `itens no passo ${passo}`);
    }
    // The sequence went through every outcome, refusals included.
    assert.ok(recusas > 0 && ['vendido', 'liquidado', 'cancelado', 'expirado'].every((s) => vistos.has(s)), [...vistos].join());
  });
});
