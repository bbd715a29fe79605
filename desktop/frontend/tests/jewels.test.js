import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  itemBrilha, linhasDoItem, nivelDoItem, normalizaAprimoramento, statsDoItem,
} from '../dist/src/game/enhancement.js';
import {
  aplicaJoia, desmontaPack, empacotaJoias, normalizaEstoqueDeJoias, podeAplicar, rolaJoia, tipoJoia,
} from '../dist/src/game/jewels.js';
import { aplicaJoiaNoJogo, desmontaPackNoJogo, empacotaJoiasNoJogo } from '../dist/src/game/jewel-commands.js';
import { createGame } from '../dist/src/game/state.js';
import { peca } from './helpers/pecas.js';
import { roteiro } from './helpers/random.js';

const arma = (nivel, stats = { dmg: 10 }) => peca('arma', 'weapon', { stats, ...(nivel && { nivel }) });

test('each kind raises one level at a time up to its limit', () => {
  const NO_MAXIMO = 'O item já está no +7, o máximo.';
  const ESCURIDAO = 'A Joia da Escuridão só sobe o item até +3. Use a Joia da Bênção.';
  const casos = [
    ['darkness', 0, 1], ['darkness', 2, 3], ['darkness', 3, ESCURIDAO], ['darkness', 6, ESCURIDAO],
    ['darkness', 7, NO_MAXIMO], ['blessing', 0, 1], ['blessing', 3, 4], ['blessing', 6, 7], ['blessing', 7, NO_MAXIMO],
  ];
  for (const [tipo, nivel, esperado] of casos) {
    const item = arma(nivel);
    const estoque = { darkness: 2, blessing: 2 };
    const r = aplicaJoia(estoque, item, tipo);
    const nome = `${tipo} on +${nivel}`;
    if (typeof esperado === 'string') {
      assert.deepEqual(r, { ok: false, erro: esperado }, nome);
      continue;
    }
    assert.deepEqual([r.ok, r.joia, r.nivel, r.restam, item.nivel, estoque[tipo]], [true, tipo, esperado, 1, esperado, 1], nome);
    assert.equal(item.brilho, esperado === 7, nome);
    assert.deepEqual(r.stats, statsDoItem(item), nome);
  }
});

test('only the application that reaches +7 makes the item start glowing', () => {
  const item = arma(5);
  const estoque = { darkness: 0, blessing: 9 };
  const r6 = aplicaJoia(estoque, item, 'blessing');
  assert.deepEqual([r6.brilhando, r6.brilhou, item.brilho], [false, false, false]);
  const r7 = aplicaJoia(estoque, item, 'blessing');
  assert.deepEqual([r7.brilhando, r7.brilhou, item.brilho, r7.restam], [true, true, true, 7]);
});

test('the level an item counts, whatever was stored', () => {
  const casos = [
    [{ slot: 'weapon', nivel: 4 }, 4],
    [{ slot: 'ringL', nivel: 5 }, 0],
    [{ slot: 'backpack', nivel: 2 }, 0],
    [{ nivel: 3 }, 3],
    [{ slot: 'boots', nivel: '3' }, 0],
    [{ slot: 'boots', nivel: 2.5 }, 0],
    [{ slot: 'boots', nivel: 12 }, 7],
    [{ slot: 'boots', nivel: -2 }, 0],
    [{ slot: 'legs' }, 0],
  ];
  for (const [item, nivel] of casos) assert.equal(nivelDoItem(item), nivel, JSON.stringify(item));
  assert.equal(itemBrilha({ slot: 'weapon', nivel: 3, brilho: true }), false);
  assert.equal(itemBrilha({ slot: 'weapon', nivel: 7 }), true);

  assert.deepEqual(normalizaAprimoramento({ slot: 'helmet', nivel: 9, brilho: false }), { slot: 'helmet', nivel: 7, brilho: true });
  assert.deepEqual(normalizaAprimoramento({ slot: 'helmet', nivel: 2, brilho: true }), { slot: 'helmet', nivel: 2, brilho: false });
  assert.deepEqual(normalizaAprimoramento({ slot: 'ringR', nivel: 5, brilho: false }), { slot: 'ringR' });
});

test('enhanced stats: base, options, the 6 % ceiling and what never grows', () => {
  const casos = [
    ['base 10 at +1 gains the floor of 1', arma(1), { dmg: 11 }],
    ['base 100 at +7 gains 4 % a level', arma(7, { dmg: 100 }), { dmg: 128 }],
    ['5.8 % critical chance stops at 6 %', arma(7, { dmg: 10, cc: 0.058 }), { dmg: 17, cc: 0.06 }],
    ['an old 6.5 % option is not cut', arma(7, { dmg: 10, cc: 0.065 }), { dmg: 17, cc: 0.065 }],
    ['flat options grow 1 % a level, not rounded', arma(3, { dmg: 10, hp: 50 }), { dmg: 13, hp: 51.5 }],
    ['own resistance and projectile protection keep their values',
      peca('egide', 'armor', { nivel: 7, stats: { arm: 80, resMagico: 0.05, resProjetil: 0.3 }, unicos: ['resMagico', 'resProjetil'] }),
      { arm: 102, resMagico: 0.05, resProjetil: 0.3 }],
    ['a cloth chest keeps its 1 point of defence',
      peca('pano', 'armor', { material: 'cloth', nivel: 5, stats: { arm: 1, hp: 100 } }), { arm: 1, hp: 105 }],
    ['an option on the base key grows as the base', peca('velho', 'helmet', {
      nivel: 1, stats: { arm: 20 }, linhas: [{ k: 'arm', base: true }, { k: 'arm' }],
    }), { arm: 21 }],
    ['an option on an own-resistance key stays with the resistance', peca('velho', 'boots', {
      nivel: 7, stats: { arm: 20, resGelo: 0.03 }, linhas: [{ k: 'arm', base: true }, { k: 'resGelo', unico: true }, { k: 'resGelo' }],
    }), { arm: 27, resGelo: 0.03 }],
    ['values that are not numbers are copied', arma(2, { dmg: 10, marca: 'x' }), { dmg: 12, marca: 'x' }],
    ['level 0 gives the stored stats', arma(0, { dmg: 10, cc: 0.02 }), { dmg: 10, cc: 0.02 }],
    ['a ring with a stored level gains nothing', peca('anel', 'ringL', { nivel: 5, stats: { arm: 4, cc: 0.02 } }),
      { arm: 4, cc: 0.02 }],
  ];
  for (const [nome, item, esperado] of casos) {
    const antes = structuredClone(item);
    const efetivos = statsDoItem(item);
    assert.deepEqual(Object.keys(efetivos), Object.keys(esperado), nome);
    for (const k of Object.keys(esperado)) {
      if (typeof esperado[k] === 'number') assert.ok(Math.abs(efetivos[k] - esperado[k]) < 1e-12, `${nome}: ${k} ${efetivos[k]}`);
      else assert.equal(efetivos[k], esperado[k], nome);
    }
    assert.notEqual(efetivos, item.stats, nome);
    assert.deepEqual(item, antes, `${nome}: the item is not changed`);
  }
});

test('enhanced lines print the effective values', () => {
  const item = peca('arma', 'weapon', { nivel: 7, stats: { dmg: 100, cc: 0.058, hp: 50 } });
  item.linhas.push({ nome: 'Protecao contra projeteis', valor: '30%', k: 'resProjetil', unico: true }, { nome: 'nota' });
  item.stats.resProjetil = 0.3;
  assert.deepEqual(linhasDoItem(item).map((l) => l.valor), ['128', '6.0%', '54', '30%', undefined]);
  assert.equal(item.linhas[0].valor, '100', 'stored lines stay');
  const simples = arma(0);
  assert.equal(linhasDoItem(simples), simples.linhas, 'level 0: the stored lines');
  const vitrine = { slot: 'weapon', nivel: 3, linhas: [{ nome: 'Dano', valor: '40', k: 'dmg', base: true }] };
  assert.equal(linhasDoItem(vitrine), vitrine.linhas, 'a showcase piece comes already enhanced');
});

test('stock: kinds by own key, normalised counts, packs of ten', () => {
  assert.equal(tipoJoia('constructor'), null);
  assert.equal(tipoJoia('blessing').nome, 'Joia da Bênção');
  assert.deepEqual(normalizaEstoqueDeJoias({ darkness: -2, blessing: 3.5, constructor: 4 }), { darkness: 0, blessing: 0 });
  assert.deepEqual(normalizaEstoqueDeJoias(undefined), { darkness: 0, blessing: 0 });
  assert.deepEqual(normalizaEstoqueDeJoias({ darkness: 4, blessing: 2 ** 53 }), { darkness: 4, blessing: 0 });

  const estoque = { darkness: 23, blessing: 0 };
  const packs = { darkness: 0, blessing: 0 };
  assert.deepEqual(empacotaJoias(estoque, packs, 'darkness'), { ok: true, joia: 'darkness', soltas: 13, packs: 1 });
  assert.deepEqual(desmontaPack(estoque, packs, 'darkness'), { ok: true, joia: 'darkness', soltas: 23, packs: 0 });
  assert.deepEqual(podeAplicar(estoque, arma(0), 'darkness'), { ok: true });
});

test('the jewel commands on a record without a stock or packs yet', () => {
  const jogo = createGame();
  jogo.joias = { darkness: 10, blessing: -1 };
  assert.deepEqual(empacotaJoiasNoJogo(jogo, 'darkness'), { ok: true, joia: 'darkness', soltas: 0, packs: 1 });
  assert.deepEqual([jogo.joias, jogo.packsDeJoias], [{ darkness: 0, blessing: 0 }, { darkness: 1, blessing: 0 }]);
  delete jogo.joias;
  assert.deepEqual(desmontaPackNoJogo(jogo, 'darkness'), { ok: true, joia: 'darkness', soltas: 10, packs: 0 });
  assert.deepEqual(jogo.joias, { darkness: 10, blessing: 0 });

  jogo.inv.equipado.boots = peca('botas', 'boots', { stats: { arm: 5 } });
  jogo.inv.mochila[3] = peca('elmo', 'helmet', { stats: { arm: 5 } });
  assert.equal(aplicaJoiaNoJogo(jogo, { tipo: 'darkness', origem: 'equipado', slot: 'boots' }).nivel, 1);
  assert.equal(aplicaJoiaNoJogo(jogo, { tipo: 'darkness', origem: 'mochila', index: 3 }).restam, 8);
  assert.deepEqual([jogo.inv.equipado.boots.nivel, jogo.inv.mochila[3].nivel], [1, 1]);
});

test('a kill gives a jewel on one draw in a hundred, Blessing on a quarter of those', () => {
  const casos = [[[0.0099, 0.2499], 'blessing'], [[0, 0.25], 'darkness'], [[0.01], null], [[0.5], null]];
  for (const [sorteios, esperado] of casos) {
    for (const [tier, chefe] of [[1, false], [10, true]]) {
      const random = roteiro(sorteios);
      assert.equal(rolaJoia(tier, chefe, random), esperado, String(sorteios));
      assert.equal(random.restantes(), 0);
    }
  }
});

test('a jewel move on a stock or packs it cannot write is refused and changes nothing', () => {
  const INVALIDO = 'Estoque de joias inválido.';
  const doze = () => ({ darkness: 12, blessing: 0 });
  const umPack = () => ({ darkness: 1, blessing: 0 });
  const casos = [
    ['pack without a packs map', empacotaJoias, doze(), undefined, INVALIDO],
    ['pack into packs that are not a map', empacotaJoias, doze(), 'x', INVALIDO],
    ['pack into frozen packs', empacotaJoias, doze(), Object.freeze({ darkness: 0, blessing: 0 }), INVALIDO],
    ['too few loose is told first', empacotaJoias, { darkness: 9, blessing: 0 }, undefined,
      'Precisa de 10 Joia da Escuridão soltas para fazer um pack.'],
    ['unpack without a stock', desmontaPack, undefined, umPack(), INVALIDO],
    ['unpack into a null stock', desmontaPack, null, umPack(), INVALIDO],
    ['unpack into a frozen stock', desmontaPack, Object.freeze({ darkness: 3, blessing: 0 }), umPack(), INVALIDO],
  ];
  for (const [nome, operacao, estoque, packs, erro] of casos) {
    const antes = structuredClone([estoque, packs]);
    assert.deepEqual(operacao(estoque, packs, 'darkness'), { ok: false, erro }, nome);
    assert.deepEqual([estoque, packs], antes, nome);
  }

  const item = arma(2);
  assert.deepEqual(aplicaJoia(Object.freeze({ darkness: 2, blessing: 0 }), item, 'darkness'), { ok: false, erro: INVALIDO });
  assert.deepEqual(item, arma(2), 'the item keeps its level');
});
