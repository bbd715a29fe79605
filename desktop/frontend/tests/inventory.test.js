import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  backpackCapacity, createInventory, desequipaIncompativeis, freeIndex,
} from '../dist/src/game/inventory.js';

const peca = (id, slot, classes) => ({ id, slot, rar: { id: 'Rare' }, ...(classes && { classes }) });
const bolsa = (rarId) => ({ id: 'bolsa', slot: 'backpack', rar: { id: rarId } });

test('free places stop at the bag capacity and count surplus items', () => {
  const inv = createInventory();
  assert.equal(backpackCapacity(inv), 8);
  inv.mochila = [peca('a', 'helmet'), null];
  assert.equal(freeIndex(inv), 1);
  assert.equal(inv.mochila.length, 32);
  for (let i = 0; i < 8; i++) inv.mochila[i] = peca(`p${i}`, 'helmet');
  assert.equal(freeIndex(inv), -1);
  inv.equipado.backpack = bolsa('Common');
  assert.equal(freeIndex(inv), 8);
  inv.equipado.backpack = null;
  inv.mochila[3] = null;
  inv.mochila[20] = peca('sobra', 'helmet');
  assert.equal(freeIndex(inv), -1, 'a surplus item beyond the capacity still counts');
});

test('worn items the class can no longer use go to the backpack, or stay worn', () => {
  const inv = createInventory();
  inv.equipado.armor = peca('cota', 'armor', ['warrior']);
  inv.equipado.weapon = peca('arco', 'weapon', ['archer', 'crossbowman']);
  inv.equipado.ringL = peca('anel', 'ringL');
  inv.equipado.helmet = peca('elmo', 'helmet', ['barbaro']);
  inv.mochila[0] = peca('x', 'boots');
  assert.deepEqual(desequipaIncompativeis(inv, 'warrior'), ['helmet', 'weapon']);
  assert.deepEqual(inv.mochila.slice(0, 4).map((i) => i?.id ?? null), ['x', 'elmo', 'arco', null]);
  assert.equal(inv.equipado.helmet, null);
  assert.equal(inv.equipado.armor.id, 'cota');

  const cheio = createInventory();
  for (let i = 0; i < 7; i++) cheio.mochila[i] = peca(`p${i}`, 'boots');
  cheio.equipado.helmet = peca('elmo', 'helmet', ['barbaro']);
  cheio.equipado.weapon = peca('arco', 'weapon', ['archer']);
  assert.deepEqual(desequipaIncompativeis(cheio, 'mage'), ['helmet']);
  assert.equal(cheio.equipado.weapon.id, 'arco', 'no free place: it stays worn');
  const todos = [...Object.values(cheio.equipado), ...cheio.mochila].filter(Boolean).map((i) => i.id);
  assert.equal(todos.length, 9, 'nothing was lost');
});
