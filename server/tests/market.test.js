import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { rollItem } from '../../desktop/frontend/dist/src/game/item-gen.js';
import { backpackCapacity } from '../../desktop/frontend/dist/src/game/inventory.js';
import {
  custoDeposito,
  liquidoFeira,
  precoNPC,
} from '../../desktop/frontend/dist/src/game/market/pricing.js';
import { semeado } from '../../desktop/frontend/dist/src/game/seeded-random.js';
import { NAO_DISPONIVEL } from '../game/market-store.js';
import { novoJogo } from '../game/save.js';
import { entra, iniciaServidor, mudaSave } from './helpers.js';

const HORA = 3_600_000;
const CABEM = backpackCapacity(novoJogo('mage').inv);
const rolagem = semeado(11);
/** A rolled item with a known id (and name, when given). */
function item(id, { slot = 'ring', nome } = {}) {
  const it = rollItem(1, 'mage', slot, { random: rolagem, id });
  if (nome) it.nome = nome;
  return it;
}
const ids = (lugar) => lugar.filter(Boolean).map((i) => i.id);
const ouro = (r) => r.state.inv.ouro;

let s;
let t;
before(async () => {
  t = Date.UTC(2026, 11, 1);
  s = await iniciaServidor({ agora: () => t });
});
after(() => s.fecha());

/** A logged-in account whose character holds `mochila` and `ouro`. */
async function conta(usuario, { ouro: o = 0, mochila = [], bau = [] } = {}) {
  const c = await entra(s.url, usuario);
  mudaSave(s, usuario, (j) => {
    j.inv.ouro = o;
    mochila.forEach((it, i) => (j.inv.mochila[i] = it));
    bau.forEach((it, i) => (j.hideout.chest[i] = it));
  });
  return c;
}
const lista = (c, index, price, extra = {}) =>
  c.comando('marketList', { origem: 'mochila', index, price, currency: 'gold', ...extra });
const feira = async (c, filtro = {}) =>
  (await c.pede('/api/market', { filtro: { busca: '', slot: '', raridade: '', ordem: 'recentes', meus: false, ...filtro } }))
    .corpo;

describe('merchant', () => {
  test('sell and sellAll pay the merchant price once into gold, the analyser and the totals', async () => {
    const itens = [item('m0'), item('m1'), item('m2')];
    const c = await conta('mercador', { mochila: itens });
    const um = await c.comando('sell', { index: 1 });
    assert.equal(um.error, undefined);
    assert.equal(ouro(um), precoNPC(itens[1]));
    assert.deepEqual(ids(um.state.inv.mochila), ['m0', 'm2']);
    assert.equal((await c.comando('sell', { index: 1 })).state.inv.ouro, precoNPC(itens[1]), 'an empty place sells nothing');

    const todos = await c.comando('sellAll');
    const total = precoNPC(itens[0]) + precoNPC(itens[2]);
    assert.deepEqual(todos.result, { n: 2, total });
    assert.equal(ouro(todos), precoNPC(itens[1]) + total);
    assert.equal(todos.state.mercado.totalNPC, precoNPC(itens[1]) + total);
    assert.equal(todos.state.hunt.ouroVendas, precoNPC(itens[1]) + total);
    assert.equal(todos.state.mercado.historico[0].texto, '2 itens vendidos ao mercador');
    assert.deepEqual((await c.comando('sellAll')).result, { n: 0, total: 0 });
  });
});

describe('player market over HTTP', () => {
  test('list, buy from another account, and the seller is paid once on its own requests', async () => {
    const nome = `Anel <b>"d'A&B"</b>`;
    const a = item('v0', { nome });
    const vendedor = await conta('vende', { ouro: 50, mochila: [a] });
    const comprador = await conta('compra', { ouro: 1000 });

    const anunciado = await lista(vendedor, 0, 400, { itemId: 'v0' });
    assert.equal(anunciado.error, undefined);
    assert.equal(ouro(anunciado), 50 - custoDeposito(400));
    assert.deepEqual(ids(anunciado.state.inv.mochila), []);
    const vista = await feira(comprador);
    assert.equal(vista.anuncios.length, 1);
    const [anuncio] = vista.anuncios;
    assert.deepEqual(
      [anuncio.item.id, anuncio.preco, anuncio.vendedor, anuncio.minha, anuncio.expiraEm],
      ['v0', 400, 'Heroi', false, new Date(t + 48 * HORA).toISOString()],
    );
    assert.deepEqual([vista.meus, vista.limite, vista.moedas, vista.duracaoHoras, vista.agora], [0, 10, { gold: 'Ouro' }, 48, new Date(t).toISOString()]);
    assert.equal((await feira(vendedor)).anuncios[0].minha, true);

    const comprou = await comprador.comando('marketBuy', { id: anuncio.id });
    assert.equal(comprou.error, undefined);
    assert.equal(ouro(comprou), 600);
    assert.deepEqual(ids(comprou.state.inv.mochila), ['v0']);
    assert.equal((await comprador.comando('marketBuy', { id: anuncio.id })).error, NAO_DISPONIVEL);
    assert.equal((await feira(vendedor)).aReceber, 1);

    // The seller's requests, sent at once, settle the sale exactly once.
    const respostas = await Promise.all([1, 2, 3, 4].map(() => vendedor.comando('sync')));
    const liquido = liquidoFeira(400);
    for (const r of respostas) assert.ok([46, 46 + liquido].includes(ouro(r)));
    const depois = await vendedor.comando('sync');
    assert.equal(ouro(depois), 46 + liquido);
    assert.equal(depois.state.mercado.vendasFeira, 1);
    assert.equal((await feira(vendedor)).aReceber, 0);
    const aviso = depois.state.log.find((l) => l.html.includes('vendido &middot;'));
    assert.equal(
      aviso.html,
      `<b class="gold">Feira</b> <span class="dim">Anel &#60;b&#62;&#34;d&#39;A&#38;B&#34;&#60;/b&#62; vendido &middot; +${liquido} ouro</span>`,
    );
  });

  test('refusals answer their text and change nothing', async () => {
    const c = await conta('recusa', { ouro: 5, mochila: [item('r0'), item('r1')] });
    const casos = [
      [{ index: 0, price: 1.5 }, 'Preço inválido.'],
      [{ index: 0, price: 0 }, 'Preço inválido.'],
      [{ index: 0, price: 100_000_001 }, 'Preço inválido.'],
      [{ index: 0, price: 10, currency: 'usd' }, 'Moeda inválida.'],
      [{ index: 0, price: 10, origem: 'cofre' }, 'Origem inválida.'],
      [{ index: 9, price: 10 }, 'Item não encontrado.'],
      [{ index: 0, price: 10, itemId: 'r1' }, 'O item mudou de lugar. Abra o anúncio de novo.'],
      [{ index: 0, price: 1000 }, 'O depósito é de 10 ouro.'],
    ];
    for (const [{ index, price, ...extra }, erro] of casos) {
      const r = await lista(c, index, price, extra);
      assert.equal(r.error, erro, JSON.stringify(extra));
      assert.deepEqual([ouro(r), ids(r.state.inv.mochila)], [5, ['r0', 'r1']]);
    }
    assert.equal((await c.comando('marketBuy', { id: 999999 })).error, NAO_DISPONIVEL);
    assert.equal((await c.comando('marketCancel', { id: 999999 })).error, 'Anúncio não encontrado.');
  });

  test('two buyers sending at the same instant: one owner, the other refused, gold and items conserved', async () => {
    const rodadas = CABEM;
    const itens = Array.from({ length: rodadas }, (_, i) => item(`c${i}`));
    const vendedor = await conta('banca', { ouro: 1000, mochila: itens });
    const a = await conta('apressado', { ouro: 10_000 });
    const b = await conta('afoito', { ouro: 10_000 });
    for (let i = 0; i < rodadas; i++) {
      const { result } = await lista(vendedor, i, 100);
      // Each round the other one sends first.
      const ordem = i % 2 ? [b, a] : [a, b];
      const [ra, rb] = await Promise.all(ordem.map((c) => c.comando('marketBuy', { id: result.id })));
      const erros = [ra.error, rb.error].filter(Boolean);
      assert.deepEqual(erros, [NAO_DISPONIVEL], `rodada ${i}`);
    }
    const fim = await Promise.all([a, b].map((c) => c.comando('sync')));
    const donos = fim.flatMap((r) => ids(r.state.inv.mochila)).sort();
    assert.deepEqual(donos, itens.map((i) => i.id).sort());
    assert.equal(ouro(fim[0]) + ouro(fim[1]), 20_000 - rodadas * 100);
    const pago = ouro(await vendedor.comando('sync'));
    assert.equal(pago, 1000 - rodadas * custoDeposito(100) + rodadas * liquidoFeira(100));
  });

  test('withdrawing brings the item back to the backpack, else the chest; deleting a character with listings is refused', async () => {
    const cheia = Array.from({ length: CABEM }, (_, i) => item(`f${i}`));
    const c = await conta('retira', { ouro: 100, mochila: cheia });
    const primeiro = await lista(c, 0, 20);
    const segundo = await lista(c, 1, 20);
    await lista(c, 2, 20);
    // One place left in the backpack.
    mudaSave(s, 'retira', (j) => {
      j.inv.mochila[1] = item('g1');
      j.inv.mochila[2] = item('g2');
    });
    assert.deepEqual((await c.comando('marketCancel', { id: primeiro.result.id })).state.inv.mochila[0].id, 'f0');
    const bau = await c.comando('marketCancel', { id: segundo.result.id });
    assert.equal(bau.state.hideout.chest.find(Boolean).id, 'f1');
    assert.equal((await c.comando('marketCancel', { id: segundo.result.id })).error, 'Esse anúncio já foi vendido ou retirado.');

    const outro = await c.comando('charCreate', { nick: 'Outro', cls: 'warrior' });
    await c.comando('charSelect', { id: outro.result.id, extract: false });
    const apagar = await c.comando('charDelete', { id: outro.state.conta.ativo, nick: 'Heroi' });
    assert.match(apagar.error, /itens ou vendas na feira/);
    assert.equal(apagar.state.conta.personagens.length, 2);
  });

  test('the listing limit counts every character of the account; expired listings come home after 48 hours', async () => {
    const c = await conta('limite', { ouro: 100, mochila: Array.from({ length: 11 }, (_, i) => item(`l${i}`)) });
    for (let i = 0; i < 9; i++) assert.equal((await lista(c, i, 10)).error, undefined);
    const outro = await c.comando('charCreate', { nick: 'Segundo', cls: 'mage' });
    await c.comando('charSelect', { id: outro.result.id, extract: false });
    mudaSave(s, 'limite', (j) => {
      j.inv.ouro = 100;
      j.inv.mochila[0] = item('s0');
      j.inv.mochila[1] = item('s1');
    });
    assert.equal((await lista(c, 0, 10)).error, undefined);
    assert.equal((await lista(c, 1, 10)).error, 'Limite de 10 anúncios ativos por jogador.');
    assert.equal((await feira(c, { meus: true })).meus, 10);

    t += 48 * HORA;
    const voltou = await c.comando('sync');
    assert.deepEqual(ids(voltou.state.inv.mochila), ['s0', 's1']);
    assert.match(voltou.state.log[0].html, /expirou e voltou para você/);
    assert.equal((await feira(c, { meus: true })).meus, 0);
    assert.equal((await feira(c)).anuncios.filter((a) => a.minha).length, 0);
  });
});

describe('market snapshot', () => {
  let c;
  before(async () => {
    c = await conta('vitrine', { ouro: 10_000 });
    const { id: contaId } = s.db.prepare("SELECT id FROM contas WHERE chave = 'vitrine'").get();
    const { id: personagem } = s.db.prepare('SELECT id FROM personagens WHERE conta_id = ?').get(contaId);
    const insere = s.db.prepare(`INSERT INTO anuncios
      (vendedor_conta, vendedor_personagem, item, slot, raridade, nome, preco, moeda, deposito, criado_em, expira_em)
      VALUES (?, ?, ?, ?, ?, ?, ?, 'gold', 1, ?, ?)`);
    const linhas = [
      ['Espada 100%', 'weapon', 'Rare', 300, 1],
      ['Elmo_de_ferro', 'helmet', 'Common', 50, 2],
      ['Anel \\ raro', 'ring', 'Rare', 900, 3],
      ['Botas comuns', 'boots', 'Common', 120, 4],
    ];
    // The boots are another account's.
    const outra = s.db.prepare("SELECT p.conta_id AS conta, p.id AS personagem FROM personagens p JOIN contas c ON c.id = p.conta_id WHERE c.chave = 'compra'").get();
    for (const [nome, slot, raridade, preco, ordem] of linhas) {
      const it = item(`x${ordem}`, { slot, nome });
      it.rar = { ...it.rar, id: raridade };
      const dono = ordem === 4 ? outra : { conta: contaId, personagem };
      insere.run(dono.conta, dono.personagem, JSON.stringify(it), slot, raridade, nome, preco, t - ordem * HORA, t + (40 - ordem * 7) * HORA);
    }
  });
  const nomes = async (filtro) => (await feira(c, filtro)).anuncios.filter((a) => a.item.id.startsWith('x')).map((a) => a.item.nome);

  test('orders and filters', async () => {
    const casos = [
      [{ ordem: 'recentes' }, ['Espada 100%', 'Elmo_de_ferro', 'Anel \\ raro', 'Botas comuns']],
      [{ ordem: 'preco' }, ['Elmo_de_ferro', 'Botas comuns', 'Espada 100%', 'Anel \\ raro']],
      [{ ordem: 'preco-desc' }, ['Anel \\ raro', 'Espada 100%', 'Botas comuns', 'Elmo_de_ferro']],
      [{ ordem: 'vence' }, ['Botas comuns', 'Anel \\ raro', 'Elmo_de_ferro', 'Espada 100%']],
      [{ slot: 'helmet' }, ['Elmo_de_ferro']],
      [{ raridade: 'Rare', ordem: 'preco' }, ['Espada 100%', 'Anel \\ raro']],
      [{ busca: '  botas ' }, ['Botas comuns']],
      [{ meus: true }, ['Espada 100%', 'Elmo_de_ferro', 'Anel \\ raro']],
    ];
    for (const [filtro, esperado] of casos) assert.deepEqual(await nomes(filtro), esperado, JSON.stringify(filtro));
  });

  test('the search text is matched literally, never as SQL or a pattern', async () => {
    const casos = [
      ["' OR 1=1 --", []],
      ['%', ['Espada 100%']],
      ['_', ['Elmo_de_ferro']],
      ['\\', ['Anel \\ raro']],
      ['"; DROP TABLE anuncios; --', []],
    ];
    for (const [busca, esperado] of casos) assert.deepEqual(await nomes({ busca }), esperado, busca);
    const invalidos = [{ ordem: 'preco; DROP TABLE anuncios' }, { slot: "weapon' OR 1=1" }, { busca: 'x'.repeat(41) }, { meus: 'sim' }];
    for (const filtro of invalidos) assert.equal((await c.pede('/api/market', { filtro })).status, 400, JSON.stringify(filtro));
    assert.equal((await nomes({})).length, 4);
  });
});
