import { test } from 'node:test';
import assert from 'node:assert/strict';
import { backpackCapacity } from '../dist/src/game/inventory.js';
import { rollItem } from '../dist/src/game/item-gen.js';
import { semeado } from '../dist/src/game/seeded-random.js';
import { createGame } from '../dist/src/game/state.js';
import {
  aplicaCancelamento, aplicaCompra, aplicaLiquidacao, retiraParaAnuncio, vendeAoNPC, vendeTudoAoNPC,
} from '../dist/src/game/market/feira.js';
import { precoNPC } from '../dist/src/game/market/pricing.js';

const T = 1_700_000_000_000;
let n = 0;
const novoItem = (rar = 'Rare', extra = {}) => ({
  ...rollItem(5, 'warrior', 'helmet', {
    random: semeado(++n), id: `it${n}`, faixa: { min: rar, max: rar },
  }),
  ...extra,
});

function jogoCom({ ouro = 1000, mochila = [], bau = [] } = {}) {
  const jogo = createGame('warrior');
  jogo.inv.ouro = ouro;
  mochila.forEach((item, i) => { jogo.inv.mochila[i] = item; });
  bau.forEach((item, i) => { jogo.hideout.chest[i] = item; });
  return jogo;
}

const encheMochila = (jogo) => jogo.inv.mochila.forEach((_, i) => { jogo.inv.mochila[i] ??= novoItem('Common'); });
const emHunt = (jogo) => { jogo.hideout.location = 'hunt'; };
// Everything a rule may write, to show that a refusal wrote nothing.
const retrato = (jogo) => structuredClone({ inv: jogo.inv, bau: jogo.hideout.chest, mercado: jogo.mercado, log: jogo.log, hunt: jogo.hunt });

function recusaSemMudar(jogo, regra, texto) {
  const antes = retrato(jogo);
  assert.throws(regra, { message: texto });
  assert.deepEqual(retrato(jogo), antes);
}

test('selling to the merchant pays the rarity price, counts in the analyser, and refuses unknown rarities', () => {
  const a = novoItem('Common');
  const b = novoItem('Rare');
  const estranho = { ...novoItem(), rar: { id: 'Mythic', mult: 9 } };
  const jogo = jogoCom({ ouro: 10, mochila: [a, null, b, estranho] });

  assert.deepEqual(vendeAoNPC(jogo, 1, T), { preco: 0 });
  assert.equal(jogo.mercado, undefined);
  recusaSemMudar(jogo, () => vendeAoNPC(jogo, 3, T), 'Item invalido para venda ao mercador.');

  assert.deepEqual(vendeAoNPC(jogo, 0, T), { preco: precoNPC(a) });
  assert.equal(jogo.inv.mochila[0], null);
  assert.deepEqual(jogo.mercado.historico[0], { t: T, tipo: 'npc', texto: `${a.nome} vendido ao mercador`, valor: precoNPC(a) });

  // sellAll: the rest, once each, in place, one history line.
  jogo.inv.mochila[5] = novoItem('Fine');
  const esperado = precoNPC(b) + precoNPC(jogo.inv.mochila[5]);
  assert.deepEqual(vendeTudoAoNPC(jogo, T + 1), { n: 2, total: esperado });
  assert.equal(jogo.inv.mochila[3], estranho);
  assert.equal(jogo.inv.mochila.length, 32);
  const totalNPC = precoNPC(a) + esperado;
  assert.equal(jogo.inv.ouro, 10 + totalNPC);
  assert.equal(jogo.hunt.ouroVendas, totalNPC);
  assert.equal(jogo.mercado.totalNPC, totalNPC);
  assert.equal(jogo.mercado.historico[0].texto, '2 itens vendidos ao mercador');
  assert.equal(jogo.mercado.historico.length, 2);

  jogo.inv.mochila[0] = novoItem('Common');
  assert.equal(vendeTudoAoNPC(jogo, T).n, 1);
  assert.equal(jogo.mercado.historico[0].texto, '1 item vendido ao mercador');
  assert.deepEqual(vendeTudoAoNPC(jogo, T), { n: 0, total: 0 });
  assert.equal(jogo.mercado.historico.length, 3);
});

test('listing refuses in order and changes nothing', () => {
  const item = novoItem();
  const pedido = { origem: 'mochila', index: 0, itemId: item.id, preco: 1000 };
  const casos = [
    // Each case breaks its own check and every later one, so only the order picks the text.
    ['A feira só funciona em casa.', (j) => emHunt(j), { moeda: 'gems', preco: 0 }, 10],
    ['Moeda inválida.', () => {}, { moeda: 'constructor', preco: 0 }, 10],
    ['Preço inválido.', () => {}, { preco: 0 }, 10],
    ['Preço inválido.', () => {}, { preco: 1.5 }, 10],
    ['Preço inválido.', () => {}, { preco: 100_000_001 }, 10],
    ['Preço inválido.', () => {}, { preco: '1000' }, 0],
    ['Limite de 10 anúncios ativos por jogador.', () => {}, { origem: 'x' }, 10],
    ['Origem inválida.', () => {}, { origem: '__proto__', index: 99 }, 0],
    ['Item não encontrado.', () => {}, { index: 1, itemId: 'outro' }, 0],
    ['Item não encontrado.', () => {}, { index: 40 }, 0],
    ['Item não encontrado.', () => {}, { index: 0.5 }, 0],
    ['Item não encontrado.', () => {}, { origem: 'bau', index: 0 }, 0],
    ['O item mudou de lugar. Abra o anúncio de novo.', (j) => { j.inv.ouro = 0; }, { itemId: 'outro' }, 0],
    ['O depósito é de 10 ouro.', (j) => { j.inv.ouro = 9; }, {}, 9],
  ];
  for (const [texto, prepara, muda, ativos] of casos) {
    const jogo = jogoCom({ mochila: [item] });
    prepara(jogo);
    recusaSemMudar(jogo, () => retiraParaAnuncio(jogo, { ...pedido, ...muda }, ativos, T), texto);
  }
});

test('listing from the backpack or the chest takes the item and the deposit', () => {
  const item = novoItem();
  const jogo = jogoCom({ ouro: 2, mochila: [item] });
  assert.deepEqual(retiraParaAnuncio(jogo, { origem: 'mochila', index: 0, itemId: item.id, preco: 161 }, 9, T), { item, deposito: 2, moeda: 'gold' });
  assert.equal(jogo.inv.mochila[0], null);
  assert.equal(jogo.inv.ouro, 0);
  assert.equal(jogo.mercado.taxasPagas, 2);
  assert.deepEqual(jogo.mercado.historico[0], { t: T, tipo: 'anuncio', texto: `${item.nome} anunciado por 161`, valor: -2 });

  const doBau = novoItem();
  const outro = jogoCom({ ouro: 5, bau: [null, doBau] });
  assert.equal(retiraParaAnuncio(outro, { origem: 'bau', index: 1, preco: 49 }, 0, T).item, doBau);
  assert.equal(outro.hideout.chest[1], null);
  assert.equal(outro.inv.ouro, 4);
});

const anuncio = (extra = {}) => ({ id: 7, status: 'active', vencido: false, seller_id: 2, price: '300', item: novoItem(), ...extra });

test('buying refuses in order and changes nothing', () => {
  const casos = [
    ['A feira só funciona em casa.', (j) => { emHunt(j); j.inv.ouro = 0; }, { status: 'sold', seller_id: 1 }],
    ['Esse anúncio não está mais disponível.', (j) => { j.inv.ouro = 0; }, { status: 'sold', seller_id: 1 }],
    ['Esse anúncio não está mais disponível.', () => {}, { vencido: true }],
    ['Esse anúncio é seu. Para tirar da feira, cancele.', (j) => { j.inv.ouro = 0; }, { seller_id: '1' }],
    ['Ouro insuficiente.', (j) => { j.inv.ouro = 299; encheMochila(j); }, {}],
    ['Mochila cheia.', encheMochila, {}],
  ];
  for (const [texto, prepara, muda] of casos) {
    const jogo = jogoCom({ bau: [] });
    prepara(jogo);
    recusaSemMudar(jogo, () => aplicaCompra(jogo, anuncio(muda), 1, T), texto);
  }
});

test('buying pays the price and puts the item in the first free place', () => {
  const jogo = jogoCom({ ouro: 300, mochila: [novoItem()] });
  const a = anuncio();
  assert.deepEqual(aplicaCompra(jogo, a, 1, T), { item: a.item, preco: 300 });
  assert.equal(jogo.inv.mochila[1], a.item);
  assert.equal(jogo.inv.ouro, 0);
  assert.deepEqual(
    [jogo.mercado.totalGasto, jogo.mercado.comprasFeira, jogo.mercado.historico[0].valor],
    [300, 1, -300],
  );
});

test('withdrawing refuses in order, and falls back to the chest when the backpack is full', () => {
  const casos = [
    ['A feira só funciona em casa.', emHunt, { status: 'sold', seller_id: 9 }],
    ['Anúncio não encontrado.', () => {}, { seller_id: 9, status: 'sold' }],
    ['Esse anúncio já foi vendido ou retirado.', encheMochila, { status: 'cancelled' }],
    ['Mochila e baú cheios.', (j) => { encheMochila(j); j.hideout.chest.fill(novoItem()); }, {}],
  ];
  for (const [texto, prepara, muda] of casos) {
    const jogo = jogoCom();
    prepara(jogo);
    recusaSemMudar(jogo, () => aplicaCancelamento(jogo, anuncio(muda), 2, T), texto);
  }
  recusaSemMudar(jogoCom(), () => aplicaCancelamento(jogoCom(), null, 2, T), 'Anúncio não encontrado.');

  // Backpack full, chest has room: a withdrawn item goes to the chest, a purchase is refused.
  const jogo = jogoCom({ bau: [novoItem()] });
  encheMochila(jogo);
  const a = anuncio({ vencido: true });
  assert.deepEqual(aplicaCancelamento(jogo, a, 2, T), { item: a.item });
  assert.equal(jogo.hideout.chest[1], a.item);
  assert.equal(jogo.mercado.historico[0].texto, `${a.item.nome} retirado da feira`);
  assert.throws(() => aplicaCompra(jogo, anuncio(), 1, T), { message: 'Mochila cheia.' });
});

test('settlement pays sales, returns expired items only at home, and escapes names in the log', () => {
  const nome = `<img src=x onerror="a('&')">`;
  const vendido = anuncio({ id: 1, status: 'sold', price: 161, item: novoItem('Rare', { nome }) });
  const vencido = anuncio({ id: 2, status: 'expired' });
  const passou = anuncio({ id: 3, vencido: true });
  const outros = [anuncio({ id: 4 }), anuncio({ id: 5, status: 'cancelled' })];
  const jogo = jogoCom({ ouro: 0 });
  emHunt(jogo);

  assert.deepEqual(aplicaLiquidacao(jogo, [vendido, vencido, passou, ...outros], T), { vendidos: [1], devolvidos: [], vencidos: [2, 3] });
  assert.equal(jogo.inv.ouro, 153);
  assert.deepEqual(
    [jogo.mercado.totalFeira, jogo.mercado.taxasPagas, jogo.mercado.vendasFeira],
    [153, 8, 1],
  );
  assert.deepEqual(jogo.mercado.historico[0], { t: T, tipo: 'venda', texto: `${nome} vendido na feira`, valor: 153 });
  assert.deepEqual(jogo.log[0], {
    t: T,
    html: '<b class="gold">Feira</b> <span class="dim">&#60;img src=x onerror=&#34;a(&#39;&#38;&#39;)&#34;&#62; vendido &middot; +153 ouro</span>',
  });
  assert.equal(jogo.inv.mochila.filter(Boolean).length, 0);

  // Back home: the expired items come back, to the chest once the backpack is full.
  jogo.hideout.location = 'home';
  // One free place below the bag's capacity.
  for (let i = 1; i < backpackCapacity(jogo.inv); i++) jogo.inv.mochila[i] = novoItem('Common');
  assert.deepEqual(aplicaLiquidacao(jogo, [vencido, passou], T + 1), { vendidos: [], devolvidos: [2, 3], vencidos: [2, 3] });
  assert.equal(jogo.inv.mochila[0], vencido.item);
  assert.equal(jogo.hideout.chest[0], passou.item);
  assert.equal(jogo.log[0].html, `<b class="gold">Feira</b> <span class="dim">${passou.item.nome} expirou e voltou para você</span>`);
  assert.equal(jogo.mercado.historico[0].texto, `${passou.item.nome} expirou e voltou`);

  // No room anywhere: still reported as expired, nothing returned or written.
  jogo.hideout.chest.fill(novoItem('Common'));
  const antes = retrato(jogo);
  assert.deepEqual(aplicaLiquidacao(jogo, [anuncio({ id: 9, status: 'expired' })], T), { vendidos: [], devolvidos: [], vencidos: [9] });
  assert.deepEqual(retrato(jogo), antes);
});

test('a returned or bought item comes back repaired', () => {
  const velho = { ...novoItem('Common'), nome: 'Pendente de Osso' };
  const jogo = jogoCom();
  aplicaCompra(jogo, anuncio({ item: velho }), 1, T);
  assert.equal(jogo.inv.mochila[0].nome, 'Pingente de Osso');
});
