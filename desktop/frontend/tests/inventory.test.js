import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  addToBackpack, backpackCapacity, createInventory, desequipa, desequipaIncompativeis, equipa, equipFromBackpack,
  freeIndex, slotsFor, unequip,
} from '../dist/src/game/inventory.js';
import { autoLoot } from '../dist/src/game/auto-loot.js';
import { rollItem } from '../dist/src/game/item-gen.js';
import { SLOT_IDS } from '../dist/src/game/items.js';
import { CLASS_IDS } from '../dist/src/game/classes.js';
import { bolsa, idsNoInventario, peca } from './helpers/pecas.js';
import { semeado } from './helpers/random.js';

const ids = (lista) => lista.map((i) => i?.id ?? null);
const comItens = (inv, n, prefixo = 'p') => {
  for (let i = 0; i < n; i++) inv.mochila[i] = peca(`${prefixo}${i}`, 'boots');
  return inv;
};

test('free places stop at the bag capacity and count surplus items', () => {
  const inv = createInventory();
  assert.equal(backpackCapacity(inv), 8);
  inv.mochila = [peca('a', 'helmet'), null];
  assert.equal(freeIndex(inv), 1);
  assert.equal(inv.mochila.length, 32);
  comItens(inv, 8);
  assert.equal(freeIndex(inv), -1);
  assert.equal(addToBackpack(inv, peca('x', 'helmet')), false);
  inv.equipado.backpack = bolsa('bolsa', 'Common');
  assert.equal(freeIndex(inv), 8);
  assert.equal(addToBackpack(inv, peca('x', 'helmet')), true);
  assert.equal(inv.mochila[8].id, 'x');
  inv.equipado.backpack = null;
  inv.mochila[3] = null;
  inv.mochila[8] = null;
  inv.mochila[20] = peca('sobra', 'helmet');
  assert.equal(freeIndex(inv), -1, 'a surplus item beyond the capacity still counts');
});

test('slots of an item follow its type in slot order', () => {
  assert.deepEqual(slotsFor(peca('a', 'ringR')), ['ringL', 'ringR']);
  assert.deepEqual(slotsFor(peca('e', 'earring')), ['earring']);
  assert.deepEqual(slotsFor(peca('x', 'constructor')), []);
});

test('equipping moves the item and leaves the previous one at exactly its index', () => {
  const inv = createInventory();
  const velho = peca('velho', 'helmet', { score: 5 });
  const novo = peca('novo', 'helmet', { score: 1 });
  inv.mochila[5] = velho;
  assert.equal(equipFromBackpack(inv, 5), null, 'an empty slot: null, which is a success');
  assert.equal(inv.equipado.helmet, velho);
  assert.equal(inv.mochila[5], null);
  inv.mochila[6] = novo;
  assert.deepEqual(equipa(inv, 6), { ok: true, slot: 'helmet', item: novo, trocado: velho });
  assert.equal(inv.equipado.helmet, novo);
  assert.equal(inv.mochila[6], velho);
  assert.equal(equipFromBackpack(inv, 20), undefined, 'an empty place is a refusal, not null');
});

test('rings go to the first empty ring slot, else replace the lower score, the left one on ties', () => {
  const inv = createInventory();
  inv.equipado.ringR = peca('fraco', 'ringR', { score: 1 });
  inv.mochila[0] = peca('a', 'ringL', { score: 50 });
  assert.equal(equipa(inv, 0).slot, 'ringL');
  inv.mochila[0] = peca('b', 'ringL', { score: 60 });
  assert.equal(equipa(inv, 0).slot, 'ringR', 'both full: the lower-scored ring leaves');
  assert.equal(inv.mochila[0].id, 'fraco');
  inv.equipado.ringL.score = 60;
  inv.mochila[1] = peca('c', 'ringR', { score: 10 });
  assert.equal(equipa(inv, 1).slot, 'ringL', 'equal scores: the first candidate');
  delete inv.equipado.ringR.score;
  inv.mochila[2] = peca('d', 'ringR');
  assert.equal(equipa(inv, 2).slot, 'ringR', 'a missing score counts 0');
});

test('a bag change checks the capacity and packs the backpack to the front', () => {
  const inv = createInventory();
  inv.equipado.backpack = bolsa('grande', 'Immortal');
  for (let i = 0; i < 11; i++) inv.mochila[2 * i + 1] = peca(`p${i}`, 'boots');
  inv.mochila[30] = bolsa('pequena', 'Common');
  const antes = ids(inv.mochila.filter(Boolean));
  const feito = equipa(inv, 30);
  assert.equal(feito.ok, true, '11 items and the old bag fit in 12 places');
  assert.equal(feito.trocado.id, 'grande');
  assert.equal(inv.equipado.backpack.id, 'pequena');
  const esperado = antes.map((id) => (id === 'pequena' ? 'grande' : id));
  assert.deepEqual(ids(inv.mochila), [...esperado, ...new Array(20).fill(null)]);

  assert.equal(desequipa(inv, 'backpack').ok, false, '12 carried + the bag > 8');
  for (let i = 7; i < 12; i++) inv.mochila[i] = null;
  inv.mochila.push(null, null, null);
  assert.deepEqual(desequipa(inv, 'backpack'), { ok: true, slot: 'backpack', item: inv.mochila[7], index: 7 });
  assert.equal(inv.mochila[7].id, 'pequena');
  assert.equal(inv.mochila.length, 32, 'compacted to at least 32 places');
  assert.equal(inv.equipado.backpack, null);
});

test('unequipping puts the item at the first free place', () => {
  const inv = comItens(createInventory(), 3);
  inv.mochila[1] = null;
  inv.equipado.helmet = peca('elmo', 'helmet');
  assert.equal(unequip(inv, 'helmet'), true);
  assert.equal(inv.mochila[1].id, 'elmo');
  assert.equal(inv.equipado.helmet, null);
  assert.equal(unequip(inv, 'helmet'), false);
});

test('worn items the class can no longer use go to the backpack, or stay worn', () => {
  const inv = createInventory();
  inv.equipado.armor = peca('cota', 'armor', { classes: ['warrior'] });
  inv.equipado.weapon = peca('arco', 'weapon', { classes: ['archer', 'crossbowman'] });
  inv.equipado.ringL = peca('anel', 'ringL');
  inv.equipado.helmet = peca('elmo', 'helmet', { classes: ['barbaro'] });
  inv.mochila[0] = peca('x', 'boots');
  assert.deepEqual(desequipaIncompativeis(inv, 'warrior'), ['helmet', 'weapon']);
  assert.deepEqual(ids(inv.mochila.slice(0, 4)), ['x', 'elmo', 'arco', null]);
  assert.equal(inv.equipado.helmet, null);
  assert.equal(inv.equipado.armor.id, 'cota');

  const cheio = comItens(createInventory(), 7);
  cheio.equipado.helmet = peca('elmo', 'helmet', { classes: ['barbaro'] });
  cheio.equipado.weapon = peca('arco', 'weapon', { classes: ['archer'] });
  assert.deepEqual(desequipaIncompativeis(cheio, 'mage'), ['helmet']);
  assert.equal(cheio.equipado.weapon.id, 'arco', 'no free place: it stays worn');
  assert.equal(idsNoInventario(cheio).length, 9, 'nothing was lost');
});

// Random moves, loot included, over many seeds: every item is in exactly one place, gold
// grows by exactly what was sold, the backpack never holds more than the bag allows, and a
// refused move changes nothing.
test('no move duplicates or loses an item', () => {
  for (let semente = 1; semente <= 60; semente++) {
    const random = semeado(semente);
    const cls = CLASS_IDS[semente % CLASS_IDS.length];
    const attr = { forca: 10 + Math.floor(random() * 25), agilidade: 10 + Math.floor(random() * 25), energia: 20 };
    const inv = createInventory();
    const esperados = new Set();
    let novos = 0;
    const novoItem = () => {
      const item = rollItem(1 + Math.floor(random() * 8), cls, undefined, { random, id: `i${novos++}` });
      esperados.add(item.id);
      return item;
    };
    for (let passo = 0; passo < 80; passo++) {
      const antes = structuredClone(inv);
      const sorteio = random();
      let recusado = false;
      const vendidos = [];
      if (sorteio < 0.3) {
        recusado = !equipa(inv, Math.floor(random() * 34) - 1, cls, attr).ok;
      } else if (sorteio < 0.5) {
        recusado = !desequipa(inv, SLOT_IDS[Math.floor(random() * SLOT_IDS.length)]).ok;
      } else if (sorteio < 0.6) {
        const item = novoItem();
        if (!addToBackpack(inv, item)) esperados.delete(item.id);
      } else {
        const r = autoLoot(inv, novoItem(), random() < 0.8, cls, attr);
        if (r.acao === 'vendeu') vendidos.push(r.item);
        if (r.acao === 'trocou') vendidos.push(r.vendido);
        if (r.acao === 'equipou' && r.trocado && !idsNoInventario(inv).includes(r.trocado.id)) vendidos.push(r.trocado);
      }
      const onde = `seed ${semente}, step ${passo}`;
      if (recusado) assert.deepEqual(inv, antes, onde);
      for (const v of vendidos) esperados.delete(v.id);
      assert.equal(inv.ouro - antes.ouro, vendidos.reduce((t, v) => t + v.valor, 0), onde);
      assert.deepEqual(idsNoInventario(inv), [...esperados].sort(), onde);
      const capacidade = backpackCapacity(inv);
      assert.ok(inv.mochila.length >= 32, onde);
      assert.ok(inv.mochila.every((item, i) => !item || i < capacidade), `${onde}: an item past the capacity`);
    }
  }
});
