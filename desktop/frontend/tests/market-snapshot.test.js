import { test } from 'node:test';
import assert from 'node:assert/strict';
import { criaFeira } from '../dist/src/engine/feira.js';
import { RARITIES } from '../dist/src/game/items.js';
import { createGame } from '../dist/src/game/state.js';
import {
  anunciar, cancelarAnuncio, comprar, resumoMercado, venderAoNPC, venderTudoAoNPC,
} from '../dist/src/game/market/index.js';

// A request function whose replies the test releases in any order.
function pedidos() {
  const abertos = [];
  const pede = (filtro) => new Promise((responde) => abertos.push({ filtro, responde }));
  return { pede, abertos };
}

const LOCAL = Date.parse('2026-01-01T12:00:00Z');
const resposta = (anuncios, extra = {}) => ({
  anuncios, meus: 1, limite: 10, aReceber: 2, moedas: { gold: 'Ouro' }, duracaoHoras: 48,
  agora: '2026-01-01T13:00:00Z', ...extra,
});

test('a reply to an older filter that arrives after the newer one changes nothing', async () => {
  const { pede, abertos } = pedidos();
  const feira = criaFeira({ pede, agora: () => LOCAL });
  const vistos = [];
  feira.ouvir((e) => vistos.push(e.anuncios.map((a) => a.id)));

  const velho = feira.atualizar({ busca: 'espada' });
  const novo = feira.atualizar({ busca: 'elmo' });
  assert.equal(feira.estado.carregando, true);
  abertos[1].responde(resposta([{ id: 'novo' }]));
  await novo;
  const depois = structuredClone(feira.estado);
  abertos[0].responde(resposta([{ id: 'velho' }], { meus: 9, agora: '2030-01-01T00:00:00Z' }));
  await velho;

  assert.deepEqual(feira.estado, depois);
  assert.deepEqual(vistos, [['novo']]);
  assert.deepEqual(feira.estado.filtro, { busca: 'elmo' });
  assert.equal(feira.estado.versao, 1);
  assert.equal(feira.estado.carregando, false);
  // A stale failure is dropped too.
  const a = feira.atualizar();
  const b = feira.atualizar();
  abertos[3].responde(resposta([{ id: 'ultimo' }]));
  abertos[2].responde({ erro: 'Sem conexão com a feira.' });
  await Promise.all([a, b]);
  assert.equal(feira.estado.erro, '');
  assert.deepEqual(abertos[3].filtro, { busca: 'elmo' });
});

test('replies set the fields and the server clock; failures keep the listings', async () => {
  const { pede, abertos } = pedidos();
  let local = LOCAL;
  const feira = criaFeira({ pede, agora: () => local });
  assert.deepEqual(
    [feira.estado.carregado, feira.estado.limite, feira.estado.duracaoHoras, feira.estado.moedas],
    [false, 10, 48, { gold: 'Ouro' }],
  );
  const anuncio = { id: 1, expiraEm: '2026-01-01T14:00:00Z' };
  let p = feira.atualizar({ ordem: 'preco' });
  abertos[0].responde(resposta([anuncio]));
  await p;
  assert.equal(feira.estado.carregado, true);
  assert.equal(feira.estado.aReceber, 2);
  assert.equal(feira.estado.desvio, 3_600_000);
  // The server says 13:00, so one hour is left whatever the local clock says.
  assert.equal(feira.restante(anuncio), 3600);
  local += 30_000;
  assert.equal(feira.restante(anuncio), 3570);
  local += 10 * 3_600_000;
  assert.equal(feira.restante(anuncio), 0);

  p = feira.atualizar();
  abertos[1].responde({ erro: 'Falha ao carregar a feira.' });
  await p;
  assert.equal(feira.estado.erro, 'Falha ao carregar a feira.');
  assert.deepEqual(feira.estado.anuncios, [anuncio]);
  assert.equal(feira.estado.versao, 2);
  assert.deepEqual(abertos[1].filtro, { ordem: 'preco' });

  const pare = feira.ouvir(assert.fail);
  pare();
  p = feira.atualizar();
  abertos[2].responde(resposta([]));
  await p;
  assert.equal(feira.estado.erro, '');
});

test('commands go through the channel with their wire forms', async () => {
  const enviados = [];
  const jogo = { command: (acao, args) => { enviados.push([acao, args]); return Promise.resolve({ ok: acao }); } };
  assert.deepEqual(await venderAoNPC(null, jogo, 3), { ok: 'sell' });
  await venderTudoAoNPC(null, jogo);
  await anunciar(jogo, { origem: 'bau', index: 2, preco: 50, itemId: 'x' });
  await comprar(jogo, 7);
  await cancelarAnuncio(jogo, 8);
  assert.deepEqual(enviados, [
    ['sell', { index: 3 }],
    ['sellAll', undefined],
    ['marketList', { origem: 'bau', index: 2, itemId: 'x', price: 50, currency: 'gold' }],
    ['marketBuy', { id: 7 }],
    ['marketCancel', { id: 8 }],
  ]);
});

test('without a channel the merchant sells locally and refusals come back as erro', async () => {
  const jogo = createGame('warrior');
  const mercado = { historico: [], totalNPC: 5 };
  jogo.inv.mochila[0] = { nome: 'X', rar: { id: 'Mythic' }, score: 1 };
  jogo.inv.mochila[1] = { nome: 'Y', rar: RARITIES[0], score: 100 };
  let redesenhos = 0;
  jogo.aoMudarInventario = () => { redesenhos++; };
  assert.deepEqual(await venderAoNPC(mercado, jogo, 0), { erro: 'Item invalido para venda ao mercador.' });
  assert.deepEqual(await venderAoNPC(mercado, jogo, 1), { preco: 70 });
  assert.deepEqual(await venderTudoAoNPC(mercado, jogo), { n: 0, total: 0 });
  assert.equal(jogo.mercado, mercado);
  assert.equal(mercado.totalNPC, 75);
  assert.equal(jogo.inv.ouro, 70);
  assert.equal(redesenhos, 2);
});

test('the summary counts missing totals as 0', () => {
  assert.deepEqual(resumoMercado({ totalNPC: 100, totalFeira: 50, totalGasto: 30, taxasPagas: 5, vendasFeira: 2 }), {
    npc: 100, feira: 50, gasto: 30, taxas: 5, vendas: 2, compras: 0, saldo: 115, comissao: 0.05,
  });
});
