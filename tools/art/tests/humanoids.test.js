// What the shared monster atlas test does not look at for the humanoids: hard alpha, the dark
// outline, the direction of the attack, and the fitting's failure when a figure cannot reach
// its height.

import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { createCanvas } from '@napi-rs/canvas';
import { setCanvasFactory } from '../../../desktop/frontend/dist/src/art/canvas.js';
import { HUMANOIDS } from '../foes/humanoids.js';
import { fitted } from '../foes/humanoids/fit.js';
import { circle } from '../kit/shapes.js';

const WINDUP = 4;
const STRIKE = 5;

/** Bounds of the painted pixels and how many of them are half transparent. */
function measure(surface) {
  const box = { left: Infinity, right: -1, top: Infinity, bottom: -1, soft: 0 };
  for (let y = 0; y < surface.h; y++) {
    for (let x = 0; x < surface.w; x++) {
      const a = surface.alpha(x, y);
      if (a === 0) continue;
      if (a !== 255) box.soft++;
      Object.assign(box, { left: Math.min(box.left, x), right: Math.max(box.right, x),
        top: Math.min(box.top, y), bottom: Math.max(box.bottom, y) });
    }
  }
  return box;
}

const luma = ([r, g, b]) => 0.3 * r + 0.59 * g + 0.11 * b;
const SIDES = [[1, 0], [-1, 0], [0, 1], [0, -1]];

describe('humanoid painters', () => {
  let poses;
  before(() => {
    setCanvasFactory(createCanvas);
    poses = Object.fromEntries(Object.entries(HUMANOIDS).map(([id, paint]) => [id, [0, 1, 2, 3, 4, 5].map(paint)]));
  });

  // The game drops every pixel under half alpha: a soft edge would vanish or turn into a fringe.
  test('every pixel is either clear or opaque, and the silhouette is ringed in a dark outline', () => {
    for (const [id, cells] of Object.entries(poses)) {
      cells.forEach((s, pose) => {
        assert.equal(measure(s).soft, 0, `${id}/${pose}: half-transparent pixels`);
        let light = 0;
        for (let y = 0; y < s.h; y++) {
          for (let x = 0; x < s.w; x++) {
            const edge = s.alpha(x, y) && SIDES.some(([dx, dy]) => s.alpha(x + dx, y + dy) === 0);
            if (edge && luma(s.get(x, y)) >= 40) light++;
          }
        }
        assert.equal(light, 0, `${id}/${pose}: light pixels on the silhouette's edge`);
      });
    }
  });

  test('facing left: the strike reaches further left than the idle stance, after a distinct windup', () => {
    for (const [id, cells] of Object.entries(poses)) {
      const [idle, windup, strike] = [cells[0], cells[WINDUP], cells[STRIKE]].map(measure);
      assert.ok(strike.left < idle.left - 3, `${id}: strike reaches ${strike.left}, idle ${idle.left}`);
      assert.notDeepEqual(windup, idle, `${id}: windup`);
    }
  });

  test('fitting fails loudly when no scale brings a figure to its height', () => {
    const draw = (pen) => pen.fill(circle(64, 121, 3), ['#202020', '#808080']);
    assert.equal(fitted(9, draw).length, 6);
    assert.throws(() => fitted(60, (pen) => pen.dot(64, 123, '#808080')), /tallest pose of 60 px/);
  });
});
