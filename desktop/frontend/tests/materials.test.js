import { test } from 'node:test';
import assert from 'node:assert/strict';
import { applyArmorMaterial, armorMaterial } from '../dist/src/game/materials.js';
import { scoreDoItem, valorDoItem } from '../dist/src/game/item-value.js';
import { RARITIES } from '../dist/src/game/items.js';

const peito = (arm, extra = {}) => ({
  slot: 'armor',
  nome: 'Tunica da Ruptura',
  icone: 'armor_cloth',
  rar: { ...RARITIES[6] },
  stats: { arm, hp: 20 },
  linhas: [{ nome: 'Defesa', valor: String(arm), k: 'arm', base: true }, { nome: 'Vida maxima', valor: '20', k: 'hp' }],
  ...extra,
});

test('a material multiplies the chest armour once; cloth is always 1', () => {
  const casos = [['cloth', 40, 1], ['metal', 10, 17], ['iron', 10, 13], ['leather', 10, 7], ['leather', 1, 1], ['celeste', 20, 29]];
  for (const [material, arm, esperado] of casos) {
    const it = applyArmorMaterial(peito(arm), material);
    assert.equal(it.stats.arm, esperado, material);
    assert.equal(it.linhas[0].valor, String(esperado), material);
    assert.deepEqual([it.material, it.materialVersion, it.icone], [material, 1, `armor_${material}`]);
    const antes = structuredClone(it);
    applyArmorMaterial(it, material);
    applyArmorMaterial(it, 'metal');
    assert.deepEqual(it, antes, `${material}: second call`);
  }
});

test('a material never touches other slots or unknown materials', () => {
  const anel = { slot: 'ringL', stats: { arm: 5 }, linhas: [] };
  assert.deepEqual(applyArmorMaterial(structuredClone(anel), 'cloth'), anel);
  assert.equal(armorMaterial({ ...anel, material: 'cloth' }), undefined);
  for (const m of ['vidro', 'constructor']) assert.deepEqual(applyArmorMaterial(peito(10), m), peito(10), m);
});

test('a chest scores its material damage; a bag is worth its places', () => {
  const pano = applyArmorMaterial(peito(10), 'cloth');
  assert.equal(scoreDoItem(pano), 1 * 1.5 + 20 * 0.4 + 40);
  assert.equal(scoreDoItem(applyArmorMaterial(peito(10), 'metal')), 17 * 1.5 + 8);
  const bolsa = { slot: 'backpack', rar: { ...RARITIES[3] }, stats: {}, linhas: [], score: 0 };
  assert.equal(scoreDoItem(bolsa), 0);
  assert.equal(valorDoItem(bolsa, 0), 130);
  assert.equal(valorDoItem({ slot: 'helmet', score: 25 }, 2), 47);
  assert.equal(valorDoItem({ slot: 'helmet', score: 15 }, 0), 14);
});
