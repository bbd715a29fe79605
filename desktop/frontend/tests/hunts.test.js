import { test } from 'node:test';
import assert from 'node:assert/strict';
import { HUNTS, huntAtual, mapaDaHunt, tierAtual, tierDoMapa } from '../dist/src/game/hunts.js';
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

test('a hunt id names its map and tier; any other id is its own map at tier 1', () => {
  const casos = [
    // [id, map, tier]
    ['rainwood', 'rainwood', 1],
    ['rainwood-t4', 'rainwood', 4],
    ['templo', 'templo', 2],
    ['carvena-t3', 'carvena', 3],
    // the bare endgame id is the tier-6 hunt, not the map's first (tier-1) hunt
    ['ashforge', 'ashforge', 6],
    ['ashforge-t1', 'ashforge', 1],
    ['eclipsecitadel-t10', 'eclipsecitadel', 10],
    ['templo-t1', 'templo-t1', 1],
    ['constructor', 'constructor', 1],
    ['__proto__', '__proto__', 1],
    [undefined, undefined, 1],
  ];
  for (const [id, mapa, tier] of casos) {
    assert.equal(mapaDaHunt(id), mapa, String(id));
    assert.equal(tierDoMapa(id), tier, String(id));
  }
});

test('the current hunt is the selected one only while its map is the one being played', () => {
  const indice = (id) => HUNTS.findIndex((h) => h.id === id);
  const jogo = (huntIndex, mapId) => ({ hideout: { huntIndex }, mapId });
  const casos = [
    // [game, hunt id or null, tier]
    [jogo(indice('rainwood-t3'), 'rainwood'), 'rainwood-t3', 3],
    [jogo(indice('sporemire-t2'), 'sporemire'), 'sporemire-t2', 2],
    // a stale index falls back to the hunt named by mapId
    [jogo(indice('rainwood-t3'), 'templo'), 'templo', 2],
    [jogo(0, 'carvena-t4'), 'carvena-t4', 4],
    [jogo(0, 'ashforge'), 'ashforge', 6],
    [jogo(500, 'rainwood'), 'rainwood', 1],
    [jogo(1.5, 'sunscar'), 'sunscar', 1],
    [jogo('length', 'frostpass'), 'frostpass', 1],
    [{ mapId: 'frostpass-t5' }, 'frostpass-t5', 5],
    // no hunt at all: the tier of the map, which is 1 for an unknown one
    [jogo(0, 'nowhere'), null, 1],
    [jogo(0, undefined), null, 1],
  ];
  for (const [game, id, tier] of casos) {
    const hunt = huntAtual(game);
    assert.equal(hunt === null ? null : hunt.id, id, JSON.stringify(game));
    assert.equal(tierAtual(game), tier, JSON.stringify(game));
  }
});
