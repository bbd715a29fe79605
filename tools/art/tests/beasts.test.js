import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { createCanvas } from '@napi-rs/canvas';
import { setCanvasFactory } from '../../../desktop/frontend/dist/src/art/canvas.js';
import { BEASTS } from '../foes/beasts.js';
import { POSE } from '../foes/beasts/frame.js';

const POSES = 6;
const FEET_BAND = [112, 125];

/** Whether two surfaces differ anywhere in rows [from, to). */
function differ(a, b, [from, to] = [0, a.h]) {
  for (let y = from; y < to; y++) {
    for (let x = 0; x < a.w; x++) if (a.get(x, y).join() !== b.get(x, y).join()) return true;
  }
  return false;
}

/** Leftmost column holding a painted pixel. */
function leftmost(surface) {
  for (let x = 0; x < surface.w; x++) {
    for (let y = 0; y < surface.h; y++) if (surface.alpha(x, y) > 0) return x;
  }
  return -1;
}

// The game keys out every pixel below half alpha, so a half-painted glow would vanish or fringe;
// and each silhouette must end in its dark outline against any backdrop.
describe('beast painters', () => {
  let painted;
  before(() => {
    setCanvasFactory(createCanvas);
    painted = Object.fromEntries(Object.entries(BEASTS).map(([id, paint]) =>
      [id, Array.from({ length: POSES }, (_, pose) => paint(pose))]));
  });

  test('every pixel is clear or opaque, and the silhouette ends in a dark outline', () => {
    for (const [id, poses] of Object.entries(painted)) {
      poses.forEach((s, pose) => {
        for (let y = 0; y < s.h; y++) {
          for (let x = 0; x < s.w; x++) {
            const [r, g, b, a] = s.get(x, y);
            assert.ok(a === 0 || a === 255, `${id}/${pose}: alpha ${a} at ${x},${y}`);
            const edge = a && [[1, 0], [-1, 0], [0, 1], [0, -1]].some(([dx, dy]) => s.alpha(x + dx, y + dy) === 0);
            if (edge) assert.ok(Math.max(r, g, b) < 40, `${id}/${pose}: light edge pixel at ${x},${y}`);
          }
        }
      });
    }
  });

  test('the strike lunges further left than the idle stance: they all face left', () => {
    for (const [id, poses] of Object.entries(painted)) {
      assert.ok(leftmost(poses[POSE.STRIKE]) < leftmost(poses[POSE.IDLE_A]), id);
    }
  });

  test('the idle pair breathes and the walk pair steps: each pair differs, the walk near the ground', () => {
    for (const [id, poses] of Object.entries(painted)) {
      assert.ok(differ(poses[POSE.IDLE_A], poses[POSE.IDLE_B]), `${id}: idle`);
      assert.ok(differ(poses[POSE.WALK_A], poses[POSE.WALK_B], FEET_BAND), `${id}: walk`);
    }
  });
});
