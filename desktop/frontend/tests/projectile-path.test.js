import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arrowOrigin, boltOrigin, escalaDoSprite, projectilePose, spellOrigin } from '../dist/src/game/projectile-path.js';
import { createWorld } from '../dist/src/game/state.js';

const perto = (atual, esperado, nome) => assert.ok(Math.abs(atual - esperado) < 1e-9, `${nome}: ${atual} ≠ ${esperado}`);
const confere = (atual, esperado, nome) => {
  for (const [k, v] of Object.entries(esperado)) perto(atual[k], v, `${nome} ${k}`);
};

const faixa = createWorld();
const arena = { ...createWorld(), chao: 224 };

test('the sprite scale follows the ground line, within 1..4', () => {
  assert.equal(faixa.chao, 176);
  const casos = [[176, 2], [224, 3], [125, 1], [126, 2], [14, 1], [-40, 1], [237, 3], [238, 4], [400, 4]];
  for (const [chao, escala] of casos) assert.equal(escalaDoSprite({ chao }), escala, String(chao));
});

test('shots leave from the weapon, scaled, mirrored and raised by the look\'s height', () => {
  const direita = { x: 151, face: 1 };
  const esquerda = { x: 151, face: -1 };
  // [world, look, spell, bolt, arrow] for a hero facing right; facing left mirrors x about 151.
  const casos = [
    [faixa, undefined, { x: 191, y: 114 }, { x: 197, y: 100 }, { x: 175, y: 92 }],
    [faixa, {}, { x: 191, y: 114 }, { x: 197, y: 100 }, { x: 175, y: 92 }],
    [faixa, { height: 0 }, { x: 191, y: 114 }, { x: 197, y: 102 }, { x: 175, y: 94 }],
    [faixa, { height: 1 }, { x: 191, y: 114 }, { x: 197, y: 100 }, { x: 175, y: 92 }],
    [faixa, { height: 2 }, { x: 191, y: 114 }, { x: 197, y: 98 }, { x: 175, y: 90 }],
    [faixa, null, { x: 191, y: 114 }, { x: 197, y: 100 }, { x: 175, y: 92 }],
    [faixa, { height: '2' }, { x: 191, y: 114 }, { x: 197, y: 100 }, { x: 175, y: 92 }],
    [arena, undefined, { x: 211, y: 131 }, { x: 220, y: 110 }, { x: 187, y: 98 }],
    [arena, { height: 0 }, { x: 211, y: 131 }, { x: 220, y: 113 }, { x: 187, y: 101 }],
    [arena, { height: 1 }, { x: 211, y: 131 }, { x: 220, y: 110 }, { x: 187, y: 98 }],
    [arena, { height: 2 }, { x: 211, y: 131 }, { x: 220, y: 107 }, { x: 187, y: 95 }],
  ];
  for (const [mundo, look, feitico, virote, flecha] of casos) {
    const nome = `chao ${mundo.chao}, look ${JSON.stringify(look)}`;
    assert.deepEqual(spellOrigin(mundo, direita), feitico, `${nome}: spell`);
    assert.deepEqual(boltOrigin(mundo, direita, look), virote, `${nome}: bolt`);
    assert.deepEqual(arrowOrigin(mundo, direita, look), flecha, `${nome}: arrow`);
    assert.deepEqual(spellOrigin(mundo, esquerda), { ...feitico, x: 302 - feitico.x }, `${nome}: spell left`);
    assert.deepEqual(boltOrigin(mundo, esquerda, look), { ...virote, x: 302 - virote.x }, `${nome}: bolt left`);
    assert.deepEqual(arrowOrigin(mundo, esquerda, look), { ...flecha, x: 302 - flecha.x }, `${nome}: arrow left`);
  }
});

test('a projectile flies to its target and glides to the aim height', () => {
  const paraDireita = { x: 200, y: 0, fromX: 100, fromY: 120, aimY: 140, dir: 1, spd: 400, foe: { x: 300 } };
  const paraEsquerda = { x: 300, y: 0, fromX: 400, fromY: 100, aimY: 80, dir: -1, spd: 200, foe: { x: 100 } };
  // [projectile, elapsed, expected pose]
  const casos = [
    [paraDireita, undefined, { x: 200, y: 130, angle: Math.atan2(20, 200) }],
    [paraDireita, 0.1, { x: 240, y: 134 }],
    [paraDireita, 0.25, { x: 300, y: 140 }],
    [paraDireita, 3, { x: 300, y: 140, angle: Math.atan2(20, 200) }],
    [paraDireita, -1, { x: 200, y: 130 }],
    [paraEsquerda, 0, { x: 300, y: 100 - 20 / 3, angle: Math.atan2(-20, -300) }],
    [paraEsquerda, 0.5, { x: 200, y: 100 - 20 * (2 / 3) }],
    [paraEsquerda, 5, { x: 100, y: 80 }],
    // The target slipped behind the projectile: it is held at the target's place, at the aim.
    [{ ...paraDireita, x: 260, foe: { x: 220 } }, 0.1, { x: 220, y: 140 }],
    [{ ...paraEsquerda, x: 150, foe: { x: 180 } }, 0.1, { x: 180, y: 80 }],
    // Not yet given a launch point: it starts from where it is.
    [{ x: 100, y: 90, aimY: 150, dir: 1, spd: 100, foe: { x: 200 } }, 0.5, { x: 150, y: 120 }],
  ];
  for (const [s, elapsed, esperado] of casos) {
    const antes = structuredClone(s);
    confere(projectilePose(s, elapsed), esperado, `${JSON.stringify(s)} after ${elapsed}`);
    assert.deepEqual(s, antes, 'the entry itself is left to the caller');
  }
});

test('without a target it aims 1000 ahead of its launch point; a zero span sits at the aim', () => {
  const livre = { x: 150, y: 0, fromX: 100, fromY: 100, aimY: 200, dir: 1, spd: 500, foe: null };
  confere(projectilePose(livre), { x: 150, y: 105, angle: Math.atan2(100, 1000) }, 'right');
  confere(projectilePose({ ...livre, foe: undefined }, 0.1), { x: 200, y: 110 }, 'undefined foe');
  confere(projectilePose({ ...livre, x: 1050 }, 1), { x: 1100, y: 200 }, 'stops 1000 ahead');
  confere(projectilePose({ ...livre, x: 400, fromX: 500, dir: -1 }), { x: 400, y: 110, angle: Math.atan2(100, -1000) }, 'left');

  // Launched level with its target: it has already covered the span.
  const colado = { x: 300, y: 0, fromX: 300, fromY: 100, aimY: 130, dir: 1, spd: 400, foe: { x: 300 } };
  confere(projectilePose(colado, 0.1), { x: 300, y: 130, angle: Math.atan2(30, 1) }, 'zero span right');
  confere(projectilePose({ ...colado, dir: -1 }, 0.1), { x: 300, y: 130, angle: Math.atan2(30, -1) }, 'zero span left');
  confere(projectilePose({ ...colado, aimY: 100 }), { x: 300, y: 100, angle: 0 }, 'zero span, level aim');
});
