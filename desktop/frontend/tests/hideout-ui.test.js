import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHideout } from '../dist/src/game/hideout.js';
import { createInventory } from '../dist/src/game/inventory.js';
import { podeGuardarMochila } from '../dist/src/ui/hideout.js';

const item = (id) => ({ id, nome: 'Espada Curta', rar: { id: 'Common', nome: 'Comum', cor: '#ece7f2' } });

test('"Guardar mochila no baú" needs an item in the backpack and an empty place in the chest', () => {
  const casa = createHideout();
  const inv = createInventory();
  assert.equal(podeGuardarMochila(inv, casa), false, 'empty backpack');
  inv.mochila[5] = item('m');
  assert.equal(podeGuardarMochila(inv, casa), true);
  casa.chest = casa.chest.map((_, i) => item(`b${i}`));
  assert.equal(podeGuardarMochila(inv, casa), false, 'chest with 60 items');
  // Items kept past the 60th place do not open a place inside the chest.
  casa.chest[59] = null;
  assert.equal(podeGuardarMochila(inv, casa), true);
  casa.chest = [...casa.chest.slice(0, 59), item('x'), null];
  assert.equal(podeGuardarMochila(inv, casa), false);
});
