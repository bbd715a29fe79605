import { test } from 'node:test';
import assert from 'node:assert/strict';
import { HUNTS } from '../dist/src/game/hunts.js';
import { createHideout } from '../dist/src/game/hideout.js';

const rotulo = (h) => `${h.id}/${h.stage}`;

test('the hunt table follows the unlock order of tiers, stages and steps', () => {
  assert.equal(HUNTS.length, 98);
  assert.deepEqual(HUNTS.slice(0, 18).map(rotulo), [
    'rainwood/1', 'sunscar/2', 'frostpass/3', 'ashforge-t1/4', 'sporemire-t1/5', 'saltcrypt-t1/6',
    'prismdeep-t1/7', 'eclipsecitadel-t1/8',
    'rainwood-t2/3', 'sunscar-t2/4', 'templo/4', 'frostpass-t2/5', 'carvena/5', 'ashforge-t2/6',
    'sporemire-t2/7', 'saltcrypt-t2/8', 'prismdeep-t2/9', 'eclipsecitadel-t2/10',
  ]);
  assert.deepEqual(HUNTS.slice(18, 28).map(rotulo), [
    'rainwood-t3/5', 'sunscar-t3/6', 'templo-t3/6', 'frostpass-t3/7', 'carvena-t3/7', 'ashforge-t3/8',
    'sporemire-t3/9', 'saltcrypt-t3/10', 'prismdeep-t3/11', 'eclipsecitadel-t3/12',
  ]);
  assert.deepEqual(HUNTS.slice(53, 58).map(rotulo), [
    'ashforge/14', 'sporemire/15', 'saltcrypt/16', 'prismdeep/17', 'eclipsecitadel/18',
  ]);
  assert.deepEqual(HUNTS[97], {
    id: 'eclipsecitadel-t10', mapa: 'eclipsecitadel', name: 'Cidadela do Eclipse', tier: 10, stage: 26,
    degrau: 17, advanced: true,
  });
  assert.equal(new Set(HUNTS.map((h) => h.id)).size, 98);
});

test('a new hideout is at home with every hunt uncompleted and an empty chest', () => {
  const casa = createHideout();
  assert.equal(casa.completed.length, HUNTS.length);
  assert.ok(casa.completed.every((n) => n === 0));
  assert.equal(casa.chest.length, 60);
  assert.ok(casa.chest.every((c) => c === null));
  assert.deepEqual(
    [casa.location, casa.huntIndex, casa.unlocked, casa.autoNext, casa.huntsVersao, casa.furniture],
    ['home', 0, 0, true, 3, { chest: 1, bed: 3, fire: 5 }],
  );
});
