import { test } from 'node:test';
import assert from 'node:assert/strict';
import { CLOTH_DYES, METAL_TINTS, OUTLINE, RAMPS, SKIN_TONES, byId } from '../dist/src/art/palettes.js';
import { hexToRgb } from '../dist/src/art/plot.js';

const luma = (colour) => {
  const { r, g, b } = hexToRgb(colour);
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};

test('every ramp is well-formed colours running darkest to lightest', () => {
  const ramps = [
    ...Object.entries(RAMPS),
    ...[SKIN_TONES, CLOTH_DYES, METAL_TINTS].flat().map((entry) => [entry.id, entry.ramp]),
  ];
  for (const [name, ramp] of ramps) {
    assert.ok(ramp.length === 7 || ramp.length === 8 || name === 'shadow', `${name} has ${ramp.length} steps`);
    for (const colour of ramp) assert.match(colour, /^#[0-9a-f]{6}$/, name);
    ramp.slice(1).forEach((colour, i) => assert.ok(luma(colour) > luma(ramp[i]), `${name} step ${i + 1}`));
  }
  assert.equal(RAMPS.shadow.length, 3);
  assert.match(OUTLINE, /^#[0-9a-f]{6}$/);
});

test('byId finds an entry by its own id and falls back to the first', () => {
  assert.equal(byId(CLOTH_DYES, 'plum').nome, 'Ameixa');
  assert.equal(byId(METAL_TINTS, 'gold').ramp, RAMPS.gold);
  assert.equal(byId(SKIN_TONES, 'warm').ramp, RAMPS.skin);
  for (const id of ['scarlet', '', undefined, 'constructor', '__proto__', 'toString', 'length', '0']) {
    assert.equal(byId(CLOTH_DYES, id).id, 'navy', String(id));
  }
  assert.equal(byId(SKIN_TONES, 'blue').id, 'pale');
  assert.equal(byId(METAL_TINTS, 'blue').id, 'steel');
});

test('the shared tables cannot be changed by a caller', () => {
  assert.throws(() => { RAMPS.steel[0] = '#000000'; }, TypeError);
  assert.throws(() => { CLOTH_DYES[0].ramp = RAMPS.cloth; }, TypeError);
});
