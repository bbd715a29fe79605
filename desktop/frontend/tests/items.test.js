import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  AFFIXES, afixoCabeEm, BASES, baseStatDe, PAPERDOLL, podeEquipar, RARITIES, scoreOf, SLOT_IDS, slotType,
} from '../dist/src/game/items.js';
import {
  bagCapacity, chanceDaSegundaResistencia, faixaPercentual, optionLimit,
} from '../dist/src/game/item-limits.js';

const item = (slot, nome, extra = {}) => ({ slot, nome, ...BASES[slot].find((b) => b.nome === nome), ...extra });

test('slots, the paperdoll and ring aliases', () => {
  assert.deepEqual(PAPERDOLL.flat(), SLOT_IDS);
  assert.equal(slotType('ringL'), 'ring');
  assert.equal(slotType('ringR'), 'ring');
  assert.equal(slotType('helmet'), 'helmet');
  assert.equal(slotType('constructor'), 'constructor');
  assert.equal(BASES.ringL, BASES.ringR);
});

test('the catalogue has 89 distinct base names and every base class exists', () => {
  const nomes = new Set(Object.values(BASES).flat().map((b) => b.nome));
  assert.equal(nomes.size, 89);
  const classes = new Set(['warrior', 'barbaro', 'archer', 'crossbowman', 'mage', 'shaman']);
  for (const base of Object.values(BASES).flat()) {
    for (const c of base.classes ?? []) assert.ok(classes.has(c), `${base.nome}: ${c}`);
  }
});

test('class restrictions come from the base', () => {
  const casos = [
    [item('ammo', 'Flechas'), 'mage', false],
    [item('ammo', 'Flechas'), 'archer', true],
    [item('ringL', 'Anel Selado'), 'mage', true],
    [item('armor', 'Cota de Malha'), 'barbaro', false],
    [item('armor', 'Cota de Malha'), 'warrior', true],
    [item('offhand', 'Adaga de Apoio'), 'barbaro', true],
  ];
  for (const [it, cls, esperado] of casos) assert.equal(podeEquipar(it, cls), esperado, `${it.nome} / ${cls}`);
});

test('option pools per slot leave out the base key', () => {
  const r = ['resFogo', 'resGelo', 'resMagico', 'resVeneno'];
  const pools = {
    weapon: ['fogo', 'terra', 'pen', 'armorPen', 'armorIgnore', 'sang', 'hp', 'mana', 'cc', 'cd', 'as', 'ls'],
    offhand: ['dmg', 'sang', 'hp', 'mana', 'cc', 'cd', 'as', 'ls', 'blk', ...r],
    helmet: ['hp', 'mana', 'cc', 'cd', 'as', 'ls', 'blk', ...r],
    armor: ['hp', 'cc', 'cd', 'as', 'ls', 'blk', ...r],
    gloves: ['fogo', 'pen', 'armorPen', 'sang', 'hp', 'cc', 'cd', 'as', 'ls', 'blk', ...r],
    legs: ['terra', 'hp', 'cc', 'cd', 'as', 'ls', ...r],
    boots: ['terra', 'hp', 'cc', 'cd', 'as', 'ls', 'ms', ...r],
    cape: ['hp', 'cc', 'cd', 'as', 'ls', 'ms', ...r],
    belt: ['terra', 'sang', 'hp', 'mana', 'cc', 'cd', 'as', 'ls', 'gf', ...r],
    amulet: ['dmg', 'fogo', 'hp', 'mana', 'cc', 'cd', 'as', 'ls', 'gf', ...r],
    ringL: ['dmg', 'fogo', 'pen', 'armorIgnore', 'hp', 'mana', 'cc', 'cd', 'as', 'ls', 'gf', ...r],
    earring: ['hp', 'mana', 'cc', 'cd', 'as', 'ls'],
    ammo: ['hp', 'cc', 'cd', 'as', 'ls'],
  };
  for (const [slot, esperado] of Object.entries(pools)) {
    const pool = AFFIXES.filter((a) => afixoCabeEm(a, slot) && a.k !== baseStatDe(slot)?.k).map((a) => a.k);
    assert.deepEqual(pool, esperado, slot);
  }
});

test('option limits, percent bands and the second-resistance chance', () => {
  const limites = { backpack: 0, ringL: 2, ringR: 2, amulet: 2, earring: 2, belt: 2, weapon: 3, helmet: 3, ammo: 3 };
  for (const [slot, n] of Object.entries(limites)) assert.equal(optionLimit(slot), n, slot);

  const bandas = [
    ['Common', [1, 1], 0.1], ['Fine', [1, 1.5], 0.19], ['Rare', [1.5, 2.5], 0.37], ['Arcana', [3, 4], 0.64],
    ['Cosmic', [5, 6], 1], ['Mythic', [1, 1], 0.1], ['constructor', [1, 1], 0.1],
  ];
  for (const [id, banda, chance] of bandas) {
    assert.deepEqual(faixaPercentual({ id }), banda, id);
    assert.equal(chanceDaSegundaResistencia({ id }), chance, id);
  }
  assert.deepEqual(faixaPercentual(undefined), [1, 1]);
});

test('bag places by rarity; no bag gives 8', () => {
  const bolsa = (id) => ({ slot: 'backpack', rar: { id } });
  const casos = [
    [bolsa('Common'), 12], [bolsa('Rare'), 26], [bolsa('Legendary'), 30], [bolsa('Immortal'), 32],
    [bolsa('Cosmic'), 32], [bolsa('Mythic'), 12], [bolsa('__proto__'), 12], [{ slot: 'helmet', rar: RARITIES[3] }, 8],
    [null, 8], [undefined, 8],
  ];
  for (const [it, n] of casos) assert.equal(bagCapacity(it), n, JSON.stringify(it));
});

test('score weights', () => {
  assert.equal(scoreOf({}), 0);
  assert.equal(scoreOf({ cc: 0.05 }), 13);
  assert.equal(scoreOf({ dmg: 10, arm: 4, resFogo: 0.02, resVeneno: 0.02, dmgBonus: 0.4, mana: 2, nada: 9 }), 73);
});
