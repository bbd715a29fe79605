import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { CLOTH_DYES, METAL_TINTS, byId } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { assertSameAsCommitted, cellRows, generate, isMagenta, opaqueBox, readPicture, recoloured, share } from './support.js';

const DIR = 'desktop/frontend/dist/assets/characters/casters';
const MAGE = `${DIR}/mage/atlas.png`;
const SHAMAN = `${DIR}/shaman/atlas.png`;
const SPELLS = `${DIR}/spells/atlas.png`;
const CELL = 128;

// The game's recolouring tests: which pixels are cloth for each caster, and which are trims.
const CLOTH = {
  [MAGE]: (r, g, b) => b > 1.25 * r && b > 1.15 * g,
  [SHAMAN]: (r, g, b) => g > 1.12 * r && g > 1.2 * b,
};
const warm = (cloth) => (r, g, b) => !cloth(r, g, b) && r >= g && g > 1.75 * b && r > 70;

/** Every pixel of cell `i` with alpha ≥ 128, as [r, g, b]. */
function figure(pic, i) {
  const found = [];
  for (let y = 0; y < CELL; y++) {
    for (let x = 0; x < CELL; x++) {
      const o = ((Math.floor(i / 3) * CELL + y) * pic.width + (i % 3) * CELL + x) * 4;
      if (pic.data[o + 3] >= 128) found.push([pic.data[o], pic.data[o + 1], pic.data[o + 2]]);
    }
  }
  return found;
}

describe('caster atlases', () => {
  let generated;
  before(() => {
    generated = generate('casters');
  });
  after(() => generated?.remove());

  test('a fresh generation writes exactly the committed atlases, byte for byte', () => {
    assertSameAsCommitted(generated.out, [MAGE, SHAMAN, SPELLS]);
  });

  test('each atlas is six 128 cells on real alpha, every drawing standing on row 124, pairs animating', async () => {
    for (const path of [MAGE, SHAMAN, SPELLS]) {
      const pic = await readPicture(path);
      assert.deepEqual([pic.width, pic.height], [384, 256], path);
      assert.ok(share(pic, (r, g, b, a) => a === 0) > 0.3, `${path}: transparent background`);
      assert.equal(share(pic, isMagenta), 0, `${path}: no magenta backdrop`);
      for (let i = 0; i < 6; i++) {
        const box = opaqueBox(pic, 128, [(i % 3) * CELL, Math.floor(i / 3) * CELL, CELL, CELL]);
        assert.ok(box, `${path} cell ${i} is empty`);
        assert.equal(box.bottom, 124, `${path} cell ${i}: lowest row`);
        assert.ok(box.top > 0 && box.left > 0 && box.right < CELL - 1, `${path} cell ${i}: inside its cell`);
      }
      // Idle breathes, walk steps, the cast winds up and lets go; the totem wakes, the roots grow.
      for (const [a, b] of [[0, 1], [2, 3], [4, 5]]) {
        assert.ok(!cellRows(pic, a).equals(cellRows(pic, b)), `${path}: cells ${a} and ${b} are the same`);
      }
    }
  });

  // A dye or metal the player picks must visibly change the hero in every pose.
  test('every caster pose has cloth and trims, and a new dye and metal change much of it', async () => {
    const crimson = byId(CLOTH_DYES, 'crimson').ramp;
    const steel = byId(METAL_TINTS, 'steel').ramp;
    for (const path of [MAGE, SHAMAN]) {
      const pic = await readPicture(path);
      const cloth = CLOTH[path];
      const metal = warm(cloth);
      for (let i = 0; i < 6; i++) {
        const pixels = figure(pic, i);
        const clothShare = pixels.filter((p) => cloth(...p)).length / pixels.length;
        const metalShare = pixels.filter((p) => metal(...p)).length / pixels.length;
        assert.ok(clothShare > 0.25, `${path} cell ${i}: ${clothShare} cloth`);
        assert.ok(metalShare > 0.02, `${path} cell ${i}: ${metalShare} metal`);
        const changed = pixels.filter((p) => {
          const ramp = cloth(...p) ? crimson : metal(...p) ? steel : null;
          return ramp && recoloured(p, ramp).some((c, k) => c !== p[k]);
        }).length / pixels.length;
        assert.ok(changed >= 0.2, `${path} cell ${i}: only ${changed} recoloured`);
      }
    }
  });

  test('the spells stand in the proportions the game draws them', async () => {
    const pic = await readPicture(SPELLS);
    // Totem 32 × 57, roots 54 × 27, fireball 38 × 27, impact 42 × 42.
    const aspect = [32 / 57, 32 / 57, 54 / 27, 54 / 27, 38 / 27, 1];
    aspect.forEach((want, i) => {
      const box = opaqueBox(pic, 128, [(i % 3) * CELL, Math.floor(i / 3) * CELL, CELL, CELL]);
      const [w, h] = [box.right - box.left + 1, box.bottom - box.top + 1];
      assert.ok(Math.abs(w / h / want - 1) < 0.15, `spell ${i}: ${w} × ${h}`);
      assert.ok(Math.max(w, h) > 100, `spell ${i} fills its cell: ${w} × ${h}`);
    });
  });
});
