import { test } from 'node:test';
import assert from 'node:assert/strict';
import './helpers/node-canvas.js';
import { peca } from './helpers/pecas.js';
import { gravaNivel, linhasDoItem } from '../dist/src/game/enhancement.js';
import { RARITIES } from '../dist/src/game/items.js';
import { botaoDeCompra, filtroDosCampos, linhasDoAnuncio, textoSemAnuncios } from '../dist/src/ui/market-listings.js';
import { linhasDoResumo, textoDaFeira } from '../dist/src/ui/market-sell.js';
import { efeitoDaPocao, lotesDaPocao } from '../dist/src/ui/market-shop.js';
import { deveConsultar, rotuloDaAba } from '../dist/src/ui/market-ui.js';

test('the filter sent: the search trimmed, empty choices as empty text; the empty list tells a filter from no listings', () => {
  const filtro = filtroDosCampos({ busca: '  espada  ', slot: '', raridade: 'Rare', ordem: 'preco', meus: false });
  assert.deepEqual(filtro, { busca: 'espada', slot: '', raridade: 'Rare', ordem: 'preco', meus: false });

  const semAnuncios = 'Nenhum item à venda agora. Seja o primeiro: clique em "Anunciar item".';
  const casos = [
    [{}, semAnuncios],
    [{ busca: '', slot: '', raridade: '', ordem: 'vence', meus: false }, semAnuncios],
    [{ busca: 'x' }, 'Nenhum anúncio com esse filtro.'],
    [{ slot: 'boots' }, 'Nenhum anúncio com esse filtro.'],
    [{ raridade: 'Cosmic' }, 'Nenhum anúncio com esse filtro.'],
    [{ meus: true }, 'Nenhum anúncio com esse filtro.'],
  ];
  for (const [f, texto] of casos) assert.equal(textoSemAnuncios(f), texto, JSON.stringify(f));
});

test('a row shows the first three stored lines, not the values a jewel raised', () => {
  const item = peca('lamina', 'weapon', { stats: { Dano: 40, Critico: 3, Vida: 20, Mana: 9 }, rar: RARITIES[3] });
  gravaNivel(item, 5);
  assert.notEqual(linhasDoItem(item)[0].valor, '40', 'the fixture is enhanced');
  assert.deepEqual(linhasDoAnuncio(item), ['Dano +40', 'Critico +3', 'Vida +20']);
  assert.deepEqual(linhasDoAnuncio({ nome: 'sem linhas' }), []);
});

test('the buy button follows the gold and stays off while its request is out', () => {
  const casos = [
    [[300, 299, false], { desabilitado: true, titulo: 'Ouro insuficiente' }],
    [[300, 300, false], { desabilitado: false, titulo: null }],
    [[300, 5000, true], { desabilitado: true, titulo: null }],
    [[300, undefined, false], { desabilitado: true, titulo: 'Ouro insuficiente' }],
  ];
  for (const [args, esperado] of casos) assert.deepEqual(botaoDeCompra(...args), esperado, JSON.stringify(args));
});

test('the potion lots: with 1 200 gold the Superior x5 (1.900) is out of reach, x1 (380) is not', () => {
  assert.deepEqual(lotesDaPocao('superior', 1200), [
    { qtd: 1, total: 380, rotulo: 'x1 · 380', desabilitado: false },
    { qtd: 5, total: 1900, rotulo: 'x5 · 1.900', desabilitado: true },
    { qtd: 10, total: 3800, rotulo: 'x10 · 3.800', desabilitado: true },
  ]);
  assert.deepEqual(lotesDaPocao('elixir', 25_000).map((l) => [l.rotulo, l.desabilitado]), [
    ['x1 · 2.500', false],
    ['x5 · 12.5k', false],
    ['x10 · 25.0k', false],
  ]);
  assert.equal(efeitoDaPocao('minor'), 'Cura 50 HP');
  assert.equal(efeitoDaPocao('superior'), 'Cura 40% da vida maxima');
  assert.equal(efeitoDaPocao('elixir'), 'Cura 100% da vida maxima');
});

test('the sell detail and summary: reference, suggestion and its net; missing totals as 0', () => {
  assert.equal(textoDaFeira({ rar: RARITIES[0], score: 100 }), 'Referência 175 ouro. Sugerido 161 (você recebe 153).');
  assert.equal(textoDaFeira({ rar: RARITIES[10], score: 10_000 }), 'Referência 78.1k ouro. Sugerido 71.9k (você recebe 68.3k).');
  assert.deepEqual(linhasDoResumo({ totalNPC: 12_345, taxasPagas: 8 }), [
    ['Vendido ao NPC', '12.3k'],
    ['Vendido na feira', '0'],
    ['Gasto comprando', '0'],
    ['Taxas pagas', '8'],
  ]);
});

test('the listings tab counts own listings only when there are some, and asks again only when due', () => {
  assert.equal(rotuloDaAba('anuncios', 'Anúncios de itens', { meus: 0, limite: 10 }), 'Anúncios de itens');
  assert.equal(rotuloDaAba('anuncios', 'Anúncios de itens', { meus: 10, limite: 10 }), 'Anúncios de itens 10/10');
  assert.equal(rotuloDaAba('vender', 'Vender', { meus: 3, limite: 10 }), 'Vender');

  const casos = [
    [{ aba: 'anuncios', visivel: true, agora: 10_001, ultima: 5000 }, true],
    [{ aba: 'anuncios', visivel: true, agora: 10_000, ultima: 5000 }, false],
    [{ aba: 'anuncios', visivel: false, agora: 60_000, ultima: 0 }, false],
    [{ aba: 'vender', visivel: true, agora: 60_000, ultima: 0 }, false],
    [{ aba: 'anuncios', visivel: true, agora: 0, ultima: -Infinity }, true],
  ];
  for (const [situacao, esperado] of casos) assert.equal(deveConsultar(situacao), esperado, JSON.stringify(situacao));
});
