import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pixel } from './helpers/node-canvas.js';
import { makeCanvas } from '../dist/src/art/canvas.js';
import { limb, prof } from '../dist/src/art/limb.js';

// Ramps whose red channel is ten times the step, so a pixel tells which step was plotted.
const rampOf = (n) => Array.from({ length: n }, (_, k) => `#${(k * 10).toString(16).padStart(2, '0')}0000`);
const RAMP7 = rampOf(7);

/** Steps plotted on row y, left to right, from the first painted column. */
function stepsOnRow(canvas, y) {
  const steps = [];
  for (let x = 0; x < canvas.width; x++) {
    const [r, , , a] = pixel(canvas, x, y);
    if (a > 0) steps.push(r / 10);
  }
  return steps;
}

function draw(cx, yTop, profile, ramp, options) {
  const { canvas, ctx } = makeCanvas(24, yTop + profile.length + 1);
  limb(ctx, cx, yTop, profile, ramp, options);
  return canvas;
}

test('prof interpolates half-widths through the keys', () => {
  assert.deepEqual(prof(1, [4.3, 4.8]), [4.3]);
  assert.deepEqual(prof(5, [0, 4]), [0, 1, 2, 3, 4]);
  assert.deepEqual(prof(3, [1, 3, 2]), [1, 3, 2]);
  const torso = prof(15, [4.3, 4.8, 4.5, 3.6, 3.9]);
  assert.equal(torso.length, 15);
  assert.equal(torso[0], 4.3);
  assert.equal(torso[7], 4.5);
  assert.ok(Math.abs(torso[14] - 3.9) < 1e-9);
});

test('a row runs from the lit left edge through the shadow core to reflected light', () => {
  const canvas = draw(10, 0, [5], RAMP7);
  assert.deepEqual(stepsOnRow(canvas, 0), [5, 5, 4, 4, 3, 3, 3, 2, 2, 1, 2]);
  assert.equal(pixel(canvas, 4, 0)[3], 0);
  assert.equal(pixel(canvas, 16, 0)[3], 0);
});

test('narrow rows: a single pixel is mid-tone and spans under 3 get no reflected light', () => {
  const cases = [
    [10, 0.5, [3]],
    [10.5, 1, [5, 1]],
    [10, 1, [5, 3, 1]],
    [10.5, 1.5, [5, 4, 2, 2]],
  ];
  for (const [cx, hw, steps] of cases) {
    assert.deepEqual(stepsOnRow(draw(cx, 0, [hw], RAMP7), 0), steps, `half-width ${hw} at ${cx}`);
  }
});

test('rows without width are skipped and the profile runs down from yTop', () => {
  const canvas = draw(10, 2, [0, -1, 1], RAMP7);
  for (const y of [0, 1, 2, 3]) assert.deepEqual(stepsOnRow(canvas, y), [], `row ${y}`);
  assert.deepEqual(stepsOnRow(canvas, 4), [5, 3, 1]);
});

test('top lightens the first row and ao darkens the last', () => {
  const canvas = draw(10, 0, [5, 5, 5], RAMP7, { top: true, ao: true });
  assert.deepEqual(stepsOnRow(canvas, 0), [6, 6, 5, 5, 4, 4, 4, 3, 3, 2, 3]);
  assert.deepEqual(stepsOnRow(canvas, 1), [5, 5, 4, 4, 3, 3, 3, 2, 2, 1, 2]);
  assert.deepEqual(stepsOnRow(canvas, 2), Array(11).fill(0));
});

test('steps past a short ramp clamp to its last colour', () => {
  assert.deepEqual(stepsOnRow(draw(10, 0, [5], rampOf(3), { top: true }), 0), [2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2]);
  assert.deepEqual(stepsOnRow(draw(10, 0, [5], rampOf(3)), 0), [2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2]);
});

test('dither checkers the two tone boundaries on wide rows only', () => {
  const wide = draw(10, 0, [5, 5], RAMP7, { dither: true });
  // Columns 8 (t 0.3) and 11 (t 0.6) step down one where column + row is odd.
  assert.deepEqual(stepsOnRow(wide, 0), [5, 5, 4, 4, 3, 3, 2, 2, 2, 1, 2]);
  assert.deepEqual(stepsOnRow(wide, 1), [5, 5, 4, 3, 3, 3, 3, 2, 2, 1, 2]);
  // Column 10 sits at t 0.33 on an odd sum, but a span of 3 is too narrow to dither.
  assert.deepEqual(stepsOnRow(draw(10.5, 1, [1.5], RAMP7, { dither: true }), 1), [5, 4, 2, 2]);
});
