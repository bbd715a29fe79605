import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { ENEMY_ART } from '../../../desktop/frontend/dist/src/art/enemies.js';
import { assertSameAsCommitted, generate, opaqueBox, readPicture } from './support.js';

const atlasOf = (id) => `desktop/frontend/dist/assets/mobs/rework-final/${id}/atlas.png`;
const CELL = 128;

function cellPixels(pic, pose) {
  const rows = [];
  for (let y = 0; y < CELL; y++) {
    const at = ((Math.floor(pose / 3) * CELL + y) * pic.width + (pose % 3) * CELL) * 4;
    rows.push(Buffer.from(pic.data.buffer, pic.data.byteOffset + at, CELL * 4));
  }
  return Buffer.concat(rows);
}

describe('monster atlases', () => {
  let generated;
  before(() => {
    generated = generate('foes');
  });
  after(() => generated?.remove());

  test('a fresh generation writes one atlas per art id, byte for byte as committed', () => {
    assertSameAsCommitted(generated.out, Object.keys(ENEMY_ART).map(atlasOf));
  });

  // The strip scales every pose by height / (tallest baseline − top): painted one pixel per world
  // pixel, the tallest pose measures exactly `height` and the creature is drawn unscaled.
  test('six poses per creature, on transparency, feet on row 124, tallest pose exactly its height', async () => {
    for (const [id, { height }] of Object.entries(ENEMY_ART)) {
      const pic = await readPicture(atlasOf(id));
      assert.deepEqual([pic.width, pic.height], [384, 256], id);
      assert.equal(pic.data[3], 0, `${id}: the background is transparent`);
      const boxes = Array.from({ length: 6 }, (_, pose) =>
        opaqueBox(pic, (pose % 3) * CELL, Math.floor(pose / 3) * CELL, CELL, CELL));
      boxes.forEach((box, pose) => {
        assert.ok(box, `${id}/${pose} is empty`);
        assert.equal(box.bottom, 124, `${id}/${pose}: feet row`);
        assert.ok(box.left > 0 && box.right < CELL - 1 && box.top > 0, `${id}/${pose}: inside its cell`);
      });
      assert.equal(Math.max(...boxes.map((b) => 125 - b.top)), height, `${id}: tallest pose`);
      // Idle breathes, walk steps, the attack moves: each pair of poses must differ.
      for (const [a, b] of [[0, 1], [2, 3], [4, 5], [0, 5]]) {
        assert.ok(!cellPixels(pic, a).equals(cellPixels(pic, b)), `${id}: poses ${a} and ${b} are the same`);
      }
    }
  });
});
