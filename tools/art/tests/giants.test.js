import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { createCanvas } from '@napi-rs/canvas';
import { setCanvasFactory } from '../../../desktop/frontend/dist/src/art/canvas.js';
import { OUTLINE } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { rgb } from '../kit/surface.js';
import { GIANTS } from '../foes/giants.js';

const [IDLE_A, IDLE_B, WALK_A, WALK_B, WINDUP, STRIKE] = [0, 1, 2, 3, 4, 5];

/** Leftmost and rightmost opaque columns of a painted pose. */
function span(surface) {
  let [left, right] = [Infinity, -Infinity];
  for (let y = 0; y < surface.h; y++) {
    for (let x = 0; x < surface.w; x++) {
      if (surface.alpha(x, y)) [left, right] = [Math.min(left, x), Math.max(right, x)];
    }
  }
  return { left, right };
}

const same = (a, b) => a.data.every((v, i) => v === b.data[i]);

describe('giant monsters', () => {
  let poses;
  before(() => {
    setCanvasFactory(createCanvas);
    poses = Object.fromEntries(Object.entries(GIANTS).map(([id, paint]) => [id, Array.from({ length: 6 }, (_, p) => paint(p))]));
  });

  // The game drops pixels under half alpha, so a soft edge would eat into the outline.
  test('every pixel is either clear or opaque, and the figure is ringed by the dark outline', () => {
    const ink = rgb(OUTLINE);
    for (const [id, surfaces] of Object.entries(poses)) {
      surfaces.forEach((s, pose) => {
        for (let y = 0; y < s.h; y++) {
          for (let x = 0; x < s.w; x++) {
            const [r, g, b, a] = s.get(x, y);
            assert.ok(a === 0 || a === 255, `${id}/${pose}: alpha ${a} at ${x},${y}`);
            const edge = a && [[1, 0], [-1, 0], [0, 1], [0, -1]].some(([dx, dy]) => !s.alpha(x + dx, y + dy));
            if (edge) assert.deepEqual([r, g, b], ink, `${id}/${pose}: edge pixel ${x},${y} is not the outline`);
          }
        }
      });
    }
  });

  test('faces left: the strike reaches further left than the idle and the windup draws back', () => {
    for (const [id, surfaces] of Object.entries(poses)) {
      const [idle, windup, strike] = [IDLE_A, WINDUP, STRIKE].map((p) => span(surfaces[p]));
      assert.ok(strike.left < idle.left - 4, `${id}: strike ${strike.left} vs idle ${idle.left}`);
      assert.ok(windup.left > strike.left + 8, `${id}: windup ${windup.left} vs strike ${strike.left}`);
    }
  });

  test('breathes and steps: the idle poses differ and so do the walk poses', () => {
    for (const [id, surfaces] of Object.entries(poses)) {
      assert.ok(!same(surfaces[IDLE_A], surfaces[IDLE_B]), `${id}: idle`);
      assert.ok(!same(surfaces[WALK_A], surfaces[WALK_B]), `${id}: walk`);
    }
  });
});
