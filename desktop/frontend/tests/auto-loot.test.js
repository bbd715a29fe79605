import { test } from 'node:test';
import assert from 'node:assert/strict';
import { autoLoot } from '../dist/src/game/auto-loot.js';
import { createInventory } from '../dist/src/game/inventory.js';
import { bolsa, peca } from './helpers/pecas.js';

const cheia = (inv, valores) => {
  valores.forEach((valor, i) => {
    inv.mochila[i] = peca(`p${i}`, 'boots', { valor });
  });
  return inv;
};

test('a looted item is worn only when its score is strictly above the best worn one', () => {
  const inv = createInventory();
  inv.equipado.helmet = peca('velho', 'helmet', { score: 40 });
  assert.equal(autoLoot(inv, peca('igual', 'helmet', { score: 40 }), true).acao, 'guardou');
  assert.equal(autoLoot(inv, peca('melhor', 'helmet', { score: 41 }), false).acao, 'guardou', 'auto-equip off');
  const feito = autoLoot(inv, peca('melhor', 'helmet', { score: 41 }), true);
  assert.deepEqual([feito.acao, feito.slot, feito.trocado.id], ['equipou', 'helmet', 'velho']);
  assert.equal(inv.mochila[2].id, 'velho');
});

test('a new ring must beat the better ring even with a ring slot empty', () => {
  const inv = createInventory();
  inv.equipado.ringR = peca('bom', 'ringR', { score: 50 });
  assert.equal(autoLoot(inv, peca('a', 'ringL', { score: 45 }), true).acao, 'guardou');
  const feito = autoLoot(inv, peca('b', 'ringL', { score: 55 }), true);
  assert.deepEqual([feito.acao, feito.slot, feito.trocado], ['equipou', 'ringL', null]);
  inv.equipado.ringL.score = 50;
  assert.equal(autoLoot(inv, peca('c', 'ringR', { score: 60 }), true).slot, 'ringL', 'ties: the first ring slot');
});

test('the checks that keep an item from being worn by itself', () => {
  const metal = () => peca('placas', 'armor', { material: 'metal', score: 10 });
  const casos = [
    ['a chest of another material', peca('pano', 'armor', { material: 'cloth', rar: { id: 'Cosmic' }, score: 999 }),
      (inv) => { inv.equipado.armor = metal(); }, 'guardou'],
    ['a chest of the same material', peca('metal2', 'armor', { material: 'metal', score: 11 }),
      (inv) => { inv.equipado.armor = metal(); }, 'equipou'],
    ['a chest with none worn', peca('pano', 'armor', { material: 'cloth', score: 1 }), () => {}, 'equipou'],
    ['another class', peca('arco', 'weapon', { classes: ['archer'], score: 5 }), () => {}, 'guardou', 'mage'],
    ['the class not given', peca('arco', 'weapon', { classes: ['archer'], score: 5 }), () => {}, 'equipou'],
    ['a requirement not met', peca('elmo', 'helmet', { req: { forca: 11 }, score: 5 }), () => {}, 'guardou', 'mage', {}],
    ['a requirement met', peca('elmo', 'helmet', { req: { forca: 11 }, score: 5 }), () => {}, 'equipou', 'mage', { forca: 11 }],
    // A rolled bag scores 0 and never wins; these carry a score to reach the capacity check.
    ['a bag too small for what is carried', { ...bolsa('nova', 'Common'), score: 1 }, (inv) => {
      inv.equipado.backpack = bolsa('velha', 'Immortal');
      cheia(inv, new Array(12).fill(1));
    }, 'guardou'],
    ['a bag that holds everything', { ...bolsa('nova', 'Common'), score: 1 }, (inv) => {
      inv.equipado.backpack = bolsa('velha', 'Immortal');
      cheia(inv, new Array(10).fill(1));
    }, 'equipou'],
  ];
  for (const [nome, item, prepara, acao, cls, attr] of casos) {
    const inv = createInventory();
    prepara(inv);
    assert.equal(autoLoot(inv, item, true, cls, attr).acao, acao, nome);
  }
});

test('a full backpack sells: the replaced worn item, the cheapest cheaper item, or the loot itself', () => {
  const inv = cheia(createInventory(), new Array(8).fill(5));
  inv.equipado.boots = peca('botas', 'boots', { score: 1, valor: 7 });
  const trocou = autoLoot(inv, peca('novas', 'boots', { score: 2, valor: 9 }), true);
  assert.deepEqual([trocou.acao, trocou.trocado.id, inv.ouro], ['equipou', 'botas', 7]);

  const loja = cheia(createInventory(), [60, 30, 20, 70, 20, 55, 90, 50]);
  const feito = autoLoot(loja, peca('novo', 'helmet', { valor: 50 }), false);
  assert.deepEqual([feito.acao, feito.vendido.id, loja.ouro, loja.mochila[2].id], ['trocou', 'p2', 20, 'novo']);

  const cara = cheia(createInventory(), [50, 60, 50, 70, 80, 55, 90, 50]);
  assert.deepEqual(autoLoot(cara, peca('novo', 'helmet', { valor: 50 }), false).acao, 'vendeu');
  assert.equal(cara.ouro, 50);
  assert.deepEqual(cara.mochila.slice(0, 8).map((i) => i.valor), [50, 60, 50, 70, 80, 55, 90, 50]);
});
