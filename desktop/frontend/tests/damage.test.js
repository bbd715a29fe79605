import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  chanceCritica, comArmadura, comResistencia, danoRecebido, mitigacaoPorTipo, normalizaMix, registraRecebido,
  rolaPacote, rotuloResistencia,
} from '../dist/src/game/damage.js';
import { roteiro } from './helpers/random.js';

const perto = (atual, esperado, nome = '') =>
  assert.ok(Math.abs(atual - esperado) < 1e-9, `${nome}: ${atual} ≠ ${esperado}`);

test('armour: a / (a + 40), penetration, ignore and the fixed cut, never more than 90 %', () => {
  const casos = [
    // [arguments, result]
    [[100, 40], 50],
    [[100, 40, 0.5], 100 * (1 - 20 / 60)], // 66.67: half the armour
    [[100, 40, 0, 0.5], 75], // half passes: 0.5 × 0.5 + 0.5
    [[100, 0, 0, 0, 0.12], 88],
    [[100, 40, 0, 0.5, 0.12], 100 * (0.5 * (1 - 0.62) + 0.5 * 0.88)], // the ignored half still meets the cut
    [[100, 1000, 0, 0, 0.5], 10], // 0.96 + 0.5, held at 0.9
    [[100, 1e6, 0, 1, 0.95], 10], // all ignored, the cut alone held at 0.9
    [[100, 40, 2], 100], // fractions clamped to 0..1
    [[100, 40, -1, -1, -1], 50],
    [[100, NaN, 'x', null, undefined], 100], // non-numbers count as 0
    [[NaN, 40], 0],
    [[-50, 40], 0],
  ];
  for (const [args, esperado] of casos) perto(comArmadura(...args), esperado, `comArmadura(${args})`);
});

test('resistance: whole damage, penetration lowers only a resistance, at least 1, at most 90 % cut', () => {
  const casos = [
    [[100, 'fisico', { fisico: 0.3 }, 0.1], 80],
    [[100, 'fisico', { fisico: 0.3 }, 0.5], 100], // penetration stops at 0
    [[100, 'fogo', { fogo: -0.45 }, 0.5], 145], // a weakness is untouched by penetration
    [[100, 'terra', { terra: 2 }], 10],
    [[0.4, 'fisico', { fisico: 0 }], 1],
    [[100, 'gelo', null], 100],
    [[100, 'gelo', { fisico: 0.5 }], 100],
    [[10.5, 'fisico', {}], 11],
  ];
  for (const [args, esperado] of casos) assert.equal(comResistencia(...args), esperado, `comResistencia(${args})`);
});

test('critical chance against a profile, and the profile label', () => {
  perto(chanceCritica(0.3, { crit: -0.2 }), 0.5); // the Sombra is easy to crit
  perto(chanceCritica(0.3, { crit: 0.25 }), 0.05);
  assert.equal(chanceCritica(0.1, { crit: 0.25 }), 0);
  assert.equal(chanceCritica(0.2, null), 0.2);
  assert.equal(rotuloResistencia({ fisico: 0.25, fogo: -0.2, terra: 0, sangue: 0.5, crit: 0.1, magico: 0.005 }),
    'FIS +25% · FOG -20% · MAG +1%');
  assert.equal(rotuloResistencia(null), '');
});

test('a blow mix keeps the four blow types with positive shares, summing to 1', () => {
  assert.deepEqual(normalizaMix({ fisico: 2, fogo: 2, terra: 5, gelo: -1, magico: NaN }), { fisico: 0.5, fogo: 0.5 });
  assert.deepEqual(normalizaMix({}), { fisico: 1 });
  assert.deepEqual(normalizaMix(null), { fisico: 1 });
  assert.deepEqual(normalizaMix({ gelo: Infinity, magico: 1 }), { magico: 1 });
});

// Armour 40: physical parts lose 40 / 80, elemental parts meet 20 armour (a third off) and then
// the resistance of their type (fire 0.5; magic 0.9 held at 0.75).
const HEROI = { arm: 40, reducaoExtra: 0, resFogo: 0.5, resGelo: 0, resMagico: 0.9, resVeneno: 0 };

test('damage taken: each part of the mix through its own defence', () => {
  const r = danoRecebido(100, { fisico: 0.5, fogo: 0.5 }, HEROI);
  perto(r.partes.fisico, 25);
  perto(r.partes.fogo, (50 * 2) / 3 / 2); // 16.67
  perto(r.total, 25 + 50 / 3);
  // The attacker's armour penetration halves both armours: 50 × 2/3 and 50 × 0.8 × 0.5.
  perto(danoRecebido(100, { fisico: 0.5, fogo: 0.5 }, HEROI, { armorPen: 0.5 }).total, 100 / 3 + 20);
  perto(danoRecebido(100, { magico: 1 }, HEROI).total, (200 / 3) * 0.25);
  perto(danoRecebido(100, null, HEROI).total, 50, 'no mix is all physical');
  assert.deepEqual(danoRecebido(-5, { fisico: 1 }, HEROI), { total: 0, partes: { fisico: 0 } });

  const corte = mitigacaoPorTipo(HEROI);
  perto(corte.fisico, 0.5);
  perto(corte.fogo, 2 / 3);
  perto(corte.gelo, 1 / 3);
  perto(corte.magico, 5 / 6);
});

test('damage really taken is split in proportion to the parts', () => {
  const hunt = {};
  registraRecebido(hunt, { fisico: 30, fogo: 10 }, 8);
  registraRecebido(hunt, { fisico: 1 }, 4);
  assert.deepEqual(hunt.recebidoPorTipo, { fisico: 10, fogo: 2 });
  registraRecebido(hunt, { fisico: 1 }, 0);
  registraRecebido(hunt, { fisico: 0 }, 5);
  registraRecebido(hunt, null, 5);
  assert.deepEqual(hunt.recebidoPorTipo, { fisico: 10, fogo: 2 });
});

test("the hero's packet: a critical draw, then the spread, and the class's type gets the base damage", () => {
  const S = { cc: 0.3, cd: 0.5, dmg: 20, fogo: 4, terra: 0, tipoDano: 'fisico' };
  // Critical (0.2 < 0.3); spread 0.9 + 0.5 × 0.22 = 1.01; × 1.5 × the multiplier 2 = 3.03.
  let random = roteiro([0.2, 0.5]);
  let r = rolaPacote(S, { res: { crit: 0 } }, 2, random);
  assert.equal(r.crit, true);
  perto(r.pacote.fisico, 60.6);
  perto(r.pacote.fogo, 12.12);
  assert.equal(random.restantes(), 0);
  // The same draw against a foe resisting 0.3 of critical chance is a plain blow.
  r = rolaPacote(S, { res: { crit: 0.3 } }, 1, roteiro([0.2, 0.5]));
  assert.equal(r.crit, false);
  perto(r.pacote.fisico, 20.2);
  // A mage's blow is magic; its keys keep the order physical, fire, earth, then its own type.
  r = rolaPacote({ ...S, tipoDano: 'magico' }, null, 1, roteiro([0.9, 0]));
  assert.deepEqual(Object.keys(r.pacote), ['fisico', 'fogo', 'terra', 'magico']);
  perto(r.pacote.magico, 18);
  assert.equal(r.pacote.fisico, 0);
});
