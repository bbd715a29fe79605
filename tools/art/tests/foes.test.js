import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { ENEMY_ART } from '../../../desktop/frontend/dist/src/art/enemies.js';
import { CELL, FEET_ROW, IDLE_A, IDLE_B, POSES, STRIKE, WALK_A, WALK_B, WINDUP } from '../foes/cell.js';
import { scaleFor } from '../foes/fit.js';
import { assertSameAsCommitted, cellRows, generate, opaqueBox, readPicture } from './support.js';

const atlasOf = (id) => `desktop/frontend/dist/assets/mobs/rework-final/${id}/atlas.png`;
const SIDES = [[1, 0], [-1, 0], [0, 1], [0, -1]];

/** One pose of an atlas: its pixels, clear outside the cell, and its bounds. */
function cellOf(pic, pose) {
  const [ox, oy] = [(pose % 3) * CELL, Math.floor(pose / 3) * CELL];
  const inside = (x, y) => x >= 0 && y >= 0 && x < CELL && y < CELL;
  const at = (x, y) => ((oy + y) * pic.width + ox + x) * 4;
  return {
    rgba: (x, y) => (inside(x, y) ? [...pic.data.subarray(at(x, y), at(x, y) + 4)] : [0, 0, 0, 0]),
    /** Rows [from, to) as bytes, to compare poses. */
    rows: (from, to) => cellRows(pic, pose, from, to),
    box: opaqueBox(pic, 1, [ox, oy, CELL, CELL]),
  };
}

describe('monster atlases', () => {
  let generated;
  let atlases;
  before(async () => {
    generated = generate('foes');
    atlases = Object.fromEntries(await Promise.all(Object.keys(ENEMY_ART).map(async (id) => {
      const pic = await readPicture(atlasOf(id));
      return [id, { pic, cells: Array.from({ length: POSES }, (_, pose) => cellOf(pic, pose)) }];
    })));
  });
  after(() => generated?.remove());

  test('a fresh generation writes one atlas per art id, byte for byte as committed', () => {
    assertSameAsCommitted(generated.out, Object.keys(ENEMY_ART).map(atlasOf));
  });

  // The strip scales every pose by height / (tallest baseline − top): painted one pixel per world
  // pixel, the tallest pose measures exactly `height` and the creature is drawn unscaled.
  test('six poses per creature, on transparency, feet on row 124, tallest pose exactly its height', () => {
    for (const [id, { height }] of Object.entries(ENEMY_ART)) {
      const { pic, cells } = atlases[id];
      assert.deepEqual([pic.width, pic.height], [CELL * 3, CELL * 2], id);
      assert.equal(pic.data[3], 0, `${id}: the background is transparent`);
      cells.forEach(({ box }, pose) => {
        assert.ok(box, `${id}/${pose} is empty`);
        assert.equal(box.bottom, FEET_ROW, `${id}/${pose}: feet row`);
        assert.ok(box.left > 0 && box.right < CELL - 1 && box.top > 0, `${id}/${pose}: inside its cell`);
      });
      assert.equal(Math.max(...cells.map(({ box }) => FEET_ROW + 1 - box.top)), height, `${id}: tallest pose`);
    }
  });

  // The game drops every pixel under half alpha: a soft edge would vanish or turn into a fringe.
  // And the figure must stand out against any backdrop in its dark outline.
  test('every pixel is clear or opaque, and every silhouette edge is dark', () => {
    for (const [id, { cells }] of Object.entries(atlases)) {
      cells.forEach(({ rgba }, pose) => {
        for (let y = 0; y < CELL; y++) {
          for (let x = 0; x < CELL; x++) {
            const [r, g, b, a] = rgba(x, y);
            assert.ok(a === 0 || a === 255, `${id}/${pose}: alpha ${a} at ${x},${y}`);
            const edge = a && SIDES.some(([dx, dy]) => rgba(x + dx, y + dy)[3] === 0);
            if (edge) assert.ok(Math.max(r, g, b) < 48, `${id}/${pose}: light edge pixel ${[r, g, b]} at ${x},${y}`);
          }
        }
      });
    }
  });

  test('facing left: the strike reaches at least 4 px further left than the idle, after a windup drawn back', () => {
    for (const [id, { cells }] of Object.entries(atlases)) {
      const [idle, windup, strike] = [IDLE_A, WINDUP, STRIKE].map((pose) => cells[pose].box);
      assert.ok(strike.left <= idle.left - 4, `${id}: strike reaches ${strike.left}, idle ${idle.left}`);
      assert.ok(windup.left > strike.left + 8, `${id}: windup ${windup.left} vs strike ${strike.left}`);
      assert.notDeepEqual(windup, idle, `${id}: the windup keeps the idle's bounds`);
    }
  });

  test('idle breathes, the walk steps near the ground and the attack moves: each pair of poses differs', () => {
    const FEET_BAND = [FEET_ROW - 12, FEET_ROW + 1];
    for (const [id, { cells }] of Object.entries(atlases)) {
      for (const [a, b] of [[IDLE_A, IDLE_B], [WALK_A, WALK_B], [WINDUP, STRIKE], [IDLE_A, STRIKE]]) {
        assert.ok(!cells[a].rows().equals(cells[b].rows()), `${id}: poses ${a} and ${b} are the same`);
      }
      assert.ok(!cells[WALK_A].rows(...FEET_BAND).equals(cells[WALK_B].rows(...FEET_BAND)), `${id}: the feet stay put in the walk`);
    }
  });
});

describe('fitting to a height', () => {
  test('finds a scale giving exactly the height, and fails loudly when none does', () => {
    const proportional = (u) => Math.round(50 * u) + 2;
    assert.equal(proportional(scaleFor(61, proportional)), 61);
    for (const [why, tallestAt] of [
      ['the figure does not grow', () => 3],
      ['every scale skips the height', (u) => 2 * Math.round(30 * u)],
      ['the height is out of reach', (u) => Math.round(20 * u)],
    ]) {
      assert.throws(() => scaleFor(61, tallestAt), /no scale gives a tallest pose of 61 px/, why);
    }
  });
});
