import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  ARCHER_ROWS, BARBARIAN_ROWS, CASTER_ROWS, CROSSBOWMAN_ROWS, LINHAS_POR_CLASSE, PAPEIS, WARRIOR_ROWS,
  advanceVisualFrame, animationFps, attackRecovery, criaResolveAnim, linhasDe, reconcileVisualFrame,
  resolveAnimDe, setAnim,
} from '../dist/src/game/hero-clips.js';
import { CLASS_IDS, classeDe } from '../dist/src/game/classes.js';
import { TICK, createGame } from '../dist/src/game/state.js';
import { stats } from '../dist/src/game/stats.js';

const perto = (atual, esperado, nome) => assert.ok(Math.abs(atual - esperado) < 1e-9, `${nome}: ${atual} ≠ ${esperado}`);

test('every class has six rows of 4, 6, 6, 6, 6 and 4 frames within its source frames', () => {
  assert.deepEqual(PAPEIS, ['idle', 'walk', 'run', 'run_attack', 'attack1', 'attack2']);
  const quadrosDaFonte = { warrior: 24, archer: 16, barbaro: 24, crossbowman: 12, mage: 6, shaman: 6 };
  assert.deepEqual(Object.keys(LINHAS_POR_CLASSE).sort(), [...CLASS_IDS].sort());
  for (const cls of CLASS_IDS) {
    const rows = linhasDe(cls);
    assert.deepEqual(Object.keys(rows), PAPEIS, cls);
    assert.deepEqual(PAPEIS.map((p) => rows[p].length), [4, 6, 6, 6, 6, 4], cls);
    const indices = PAPEIS.flatMap((p) => rows[p]);
    assert.ok(indices.every((i) => Number.isInteger(i) && i >= 0 && i < quadrosDaFonte[cls]), cls);
    assert.ok(Object.isFrozen(rows) && PAPEIS.every((p) => Object.isFrozen(rows[p])), cls);
  }
  assert.equal(LINHAS_POR_CLASSE.mage, CASTER_ROWS);
  assert.equal(LINHAS_POR_CLASSE.shaman, CASTER_ROWS);
  assert.equal(LINHAS_POR_CLASSE.barbaro, BARBARIAN_ROWS);
  assert.equal(LINHAS_POR_CLASSE.crossbowman, CROSSBOWMAN_ROWS);
  for (const id of ['paladino', 'constructor', '__proto__']) assert.equal(linhasDe(id), WARRIOR_ROWS, id);
});

test('the impact poses sit on the frames the sheets promise', () => {
  // The cut (cell 16) and the thrust (cell 21) of the warrior; the archer's release (cell 14).
  assert.deepEqual([WARRIOR_ROWS.attack1[2], WARRIOR_ROWS.attack2[1]], [16, 21]);
  assert.deepEqual([ARCHER_ROWS.attack1[4], ARCHER_ROWS.attack2[2]], [14, 14]);
  assert.deepEqual(CROSSBOWMAN_ROWS.run, CROSSBOWMAN_ROWS.walk);
  assert.deepEqual(CASTER_ROWS.run, CASTER_ROWS.walk);
});

test('frame rates by class and role', () => {
  const padrao = [6, 10, 12, 14, 14, 12];
  const pesado = [3, 8, 10, 14, 14, 12];
  const casos = {
    warrior: pesado, barbaro: pesado, crossbowman: [2, 5, 7, 6, 6, 5],
    mage: padrao, shaman: padrao, archer: padrao, paladino: padrao, constructor: padrao,
  };
  for (const [cls, fps] of Object.entries(casos)) assert.deepEqual(PAPEIS.map((p) => animationFps(cls, p)), fps, cls);
  for (const role of ['dance', 'constructor', undefined]) {
    assert.equal(animationFps('warrior', role), 6, String(role));
    assert.equal(animationFps('mage', role), 6, String(role));
  }
});

test('each class builds its clips once: same role, same frozen object', () => {
  for (const cls of CLASS_IDS) {
    const resolve = resolveAnimDe(cls);
    assert.equal(resolveAnimDe(cls), resolve, cls);
    for (const role of PAPEIS) {
      const clip = resolve(role);
      assert.equal(resolve(role), clip, `${cls} ${role}`);
      assert.equal(clip.frames, linhasDe(cls)[role], `${cls} ${role}: the row itself`);
      assert.deepEqual([clip.fps, clip.role, clip.once], [animationFps(cls, role), role, role.includes('attack')]);
      assert.ok(Object.isFrozen(clip));
    }
  }
  assert.notEqual(resolveAnimDe('mage')('idle'), resolveAnimDe('shaman')('idle'));
  for (const id of ['paladino', 'constructor', undefined]) assert.equal(resolveAnimDe(id), resolveAnimDe('warrior'));
  assert.equal(resolveAnimDe('archer')('dance'), resolveAnimDe('archer')('idle'), 'unknown role: the first row');
});

test('a missing role borrows along its fallback chain, then the first non-empty row', () => {
  // [rows the sheet has, role asked, role whose clip answers]
  const casos = [
    [['walk', 'run'], 'idle', 'walk'],
    [['run'], 'idle', 'run'],
    [['run', 'attack1'], 'walk', 'run'],
    [['idle', 'run'], 'walk', 'idle'],
    [['idle', 'walk'], 'run', 'walk'],
    [['idle', 'attack1'], 'run', 'idle'],
    [['attack2'], 'attack1', 'attack2'],
    [['idle', 'run_attack'], 'attack1', 'run_attack'],
    [['idle', 'attack1'], 'attack2', 'attack1'],
    [['idle', 'run_attack'], 'attack2', 'run_attack'],
    [['walk', 'attack1'], 'run_attack', 'walk'],
    [['attack2'], 'idle', 'attack2'],
    [['run', 'attack2'], 'attack1', 'attack2'],
  ];
  for (const [presentes, pedido, esperado] of casos) {
    const rows = Object.fromEntries(PAPEIS.map((p) => [p, presentes.includes(p) ? [0, 1] : []]));
    const resolve = criaResolveAnim(rows, 'archer');
    const clip = resolve(pedido);
    assert.equal(clip?.role, esperado, `${presentes} → ${pedido}`);
    assert.equal(clip, resolve(esperado), 'the borrowed clip is the row\'s own clip');
  }
  const semAtaques = criaResolveAnim({ idle: [0, 1], walk: [2, 3] }, 'warrior')('attack1');
  assert.deepEqual([semAtaques.role, semAtaques.fps, semAtaques.once], ['idle', 3, false]);
  assert.equal(criaResolveAnim({ idle: [] }, 'warrior')('idle'), null);
});

test('setAnim restarts only a different clip', () => {
  const heroi = createGame('barbaro').heroi;
  setAnim(heroi, 'run');
  assert.deepEqual([heroi.anim, heroi.at], [resolveAnimDe('barbaro')('run'), 0]);
  heroi.at = 3.2;
  setAnim(heroi, 'run');
  assert.equal(heroi.at, 3.2, 'same clip keeps playing');
  setAnim(heroi, 'attack2');
  assert.deepEqual([heroi.anim.role, heroi.anim.fps, heroi.at], ['attack2', 12, 0]);
  // A hero read back from the wire carries only the role of its clip.
  const doFio = { ...JSON.parse(JSON.stringify({ ...heroi, anim: null })), animRole: 'attack2', cls: 'paladino', at: 1.5 };
  setAnim(doFio, 'attack2');
  assert.deepEqual([doFio.anim, doFio.at], [resolveAnimDe('warrior')('attack2'), 0]);
});

// The tick's own arithmetic: each tick adds TICK × fps × tempo; the blow lands when the impact
// frame is reached and the swing ends at the frame count.
function balanco(clip, ritmo, hitFrac) {
  const impacto = Math.max(1, Math.floor(clip.frames.length * hitFrac));
  let at = 0;
  let golpe = null;
  for (let tickN = 1; ; tickN++) {
    at += TICK * clip.fps * ritmo;
    if (golpe === null && at >= impacto) golpe = tickN;
    if (at >= clip.frames.length) return { impacto, golpe, fim: tickN };
  }
}

test('a level-1 warrior lands and ends each swing on the expected tick', () => {
  const S = stats(createGame('warrior'));
  perto(S.ritmo, 1.04, 'ritmo');
  perto(S.as, 1.092, 'as');
  const resolve = resolveAnimDe('warrior');
  const casos = [['attack1', 0.728, { impacto: 2, golpe: 3, fim: 9 }], ['attack2', 0.624, { impacto: 1, golpe: 2, fim: 7 }]];
  for (const [role, porTick, esperado] of casos) {
    const clip = resolve(role);
    perto(advanceVisualFrame(0, clip, TICK, S.ritmo), porTick, role);
    assert.deepEqual(balanco(clip, S.ritmo, classeDe('warrior').hitFrac), esperado, role);
    perto(attackRecovery('warrior', clip, S.as), 1 / 1.092, `${role}: pause`);
  }
  // Drawn with the display helper, the same swing holds its last frame instead of running out.
  let at = 0;
  for (let i = 0; i < 12; i++) at = advanceVisualFrame(at, resolve('attack1'), TICK, S.ritmo);
  perto(at, 5.999, 'held');
});

test('attackRecovery: the pause, the crossbowman correction and the floor of 0.1 s', () => {
  const besta = resolveAnimDe('crossbowman');
  const casos = [
    ['warrior', resolveAnimDe('warrior')('attack1'), 2, 0.5],
    ['warrior', resolveAnimDe('warrior')('attack1'), 25, 0.1],
    ['archer', null, 0.8, 1.25],
    ['crossbowman', besta('attack1'), 0.72 * 1.04, 1 / (0.72 * 1.04) + 6 / 14 - 6 / 6],
    ['crossbowman', besta('attack2'), 0.5, 2 + 4 / 12 - 4 / 5],
    ['crossbowman', { frames: [0, 1, 2, 3, 4, 5], fps: 6 }, 0.5, 2 + 6 / 14 - 1],
    ['crossbowman', null, 0.5, 2],
    ['crossbowman', besta('attack1'), 2, 0.1],
    ['crossbowman', besta('attack2'), 4, 0.1],
    ['crossbowman', besta('attack1'), NaN, 1 + 6 / 14 - 1],
  ];
  for (const [cls, anim, as, esperado] of casos) perto(attackRecovery(cls, anim, as), esperado, `${cls} ${anim?.role} ${as}`);
  for (const as of [0, -1, NaN, Infinity, undefined, null]) {
    assert.equal(attackRecovery('warrior', resolveAnimDe('warrior')('attack1'), as), 1, String(as));
  }
});

test('advanceVisualFrame moves forward only and holds a play-once clip on its last frame', () => {
  const resolve = resolveAnimDe('warrior');
  const parado = resolve('idle');
  const ataque = resolve('attack2');
  const casos = [
    [0, parado, 0.5, 1, 1.5],
    [3.9, parado, 1, 1, 6.9],
    [1, parado, 0.5, 2, 4],
    [2, parado, -1, 1, 2],
    [2, parado, NaN, 1, 2],
    [2, parado, 0.1, NaN, 2],
    [undefined, parado, 1, 1, 3],
    [NaN, parado, 1, 1, 3],
    [1, ataque, 0.1, 1, 2.2],
    [3.5, ataque, 1, 1, 3.999],
    [1.5, null, 1, 1, 1.5],
    [undefined, null, 1, 1, 0],
  ];
  for (const [at, anim, dt, speed, esperado] of casos) {
    perto(advanceVisualFrame(at, anim, dt, speed), esperado, `${at} ${anim?.role} ${dt} ${speed}`);
  }
  assert.equal(advanceVisualFrame(1, parado, 0.5), 2.5, 'speed 1 by default');
});

test('reconcileVisualFrame keeps a clip steady between states', () => {
  const resolve = resolveAnimDe('warrior');
  const parado = resolve('idle');
  const golpe = resolve('attack1');
  const antes = (anim, at, attackSequence = 4) => ({ anim, at, attackSequence });
  const chega = (at, attackSequence = 4) => ({ animRole: 'x', at, attackSequence });
  // [previous, incoming, clip, same class, expected, why]
  const casos = [
    [null, chega(1.2), parado, true, 1.2, 'first state'],
    [antes(null, 3), chega(1.2), parado, true, 1.2, 'no earlier clip'],
    [antes(parado, 3), chega(1.2), parado, false, 1.2, 'class changed'],
    [antes(parado, 3), chega(1.2), golpe, true, 1.2, 'role changed'],
    [antes(parado, 3.4), chega(2.1), parado, true, 3.4, 'a loop never runs back'],
    [antes(parado, 2.1), chega(3.4), parado, true, 3.4, 'a loop catches up'],
    [antes(parado, 3.4), chega(2.1, 5), parado, true, 3.4, 'the attack count is no matter for a loop'],
    [antes(golpe, 4.2), chega(3.0), golpe, true, 4.2, 'same swing never runs back'],
    [antes(golpe, 6.5), chega(3.0), golpe, true, 5.999, 'held on the last frame'],
    [antes(golpe, 4.2), chega(0.7, 5), golpe, true, 0.7, 'a new swing starts over'],
    [antes(golpe, 4.2), { at: 0.7 }, golpe, true, 0.7, 'a count that vanished is a new swing'],
    [antes(parado, 2), chega(undefined), parado, true, 2, 'no incoming position counts as 0'],
    [antes(parado, 2), chega(undefined), golpe, true, 0, 'a fresh clip without a position starts at 0'],
    [antes(parado, NaN), chega(1.1), parado, true, 1.1, 'a broken earlier position gives way'],
    [antes(parado, 2), chega(1.1), null, true, 1.1, 'no clip resolved'],
  ];
  for (const [anterior, novo, anim, mesmaClasse, esperado, porque] of casos) {
    perto(reconcileVisualFrame(anterior, novo, anim, mesmaClasse), esperado, porque);
  }
  assert.equal(reconcileVisualFrame(antes(parado, 3.4), chega(2.1), parado), 3.4, 'same class by default');
});
