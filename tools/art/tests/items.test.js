import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { createCanvas } from '@napi-rs/canvas';
import { setCanvasFactory } from '../../../desktop/frontend/dist/src/art/canvas.js';
import { CASTER_ITEM_ART_NAMES, ITEM_ART_NAMES } from '../../../desktop/frontend/dist/src/art/item-art.js';
import { BASES, UNICOS } from '../../../desktop/frontend/dist/src/game/items.js';
import { icon } from '../items/frame.js';
import { ROOT, assertSameAsCommitted, generate, opaqueBox, pngColourType, readPicture } from './support.js';

const DIR = 'desktop/frontend/dist/assets/items';
const PAGE = { w: 1374, h: 1145, cols: 6, rows: 5, scale: 7 };
const ATLASES = [
  { path: `${DIR}/equipment-1.png`, ...PAGE, names: ITEM_ART_NAMES.slice(0, 30) },
  { path: `${DIR}/equipment-2.png`, ...PAGE, names: ITEM_ART_NAMES.slice(30, 60) },
  { path: `${DIR}/equipment-3.png`, ...PAGE, names: ITEM_ART_NAMES.slice(60) },
  { path: `${DIR}/equipment-casters.png`, w: 1774, h: 887, cols: 4, rows: 2, scale: 14, names: CASTER_ITEM_ART_NAMES },
];

// The game's cut of cell c, written out here rather than taken from the generator.
function cell({ w, h, cols, rows }, c) {
  const [col, row] = [c % cols, Math.floor(c / cols)];
  const left = Math.floor((col * w) / cols);
  const top = Math.floor((row * h) / rows);
  return { left, top, width: Math.floor(((col + 1) * w) / cols) - left, height: Math.floor(((row + 1) * h) / rows) - top };
}

const alphaAt = (pic, x, y) => pic.data[(y * pic.width + x) * 4 + 3];

/** Digest of the RGBA bytes inside the box, for telling cells apart. */
function digest(pic, { left, top, right, bottom }) {
  const hash = createHash('sha256');
  for (let y = top; y <= bottom; y++) hash.update(pic.data.subarray((y * pic.width + left) * 4, (y * pic.width + right + 1) * 4));
  return hash.digest('hex');
}

describe('item atlases', () => {
  let generated;
  const pictures = new Map();
  before(async () => {
    generated = generate('items');
    for (const { path } of ATLASES) pictures.set(path, await readPicture(path));
  });
  after(() => generated.remove());

  test('a fresh generation writes exactly the committed files, byte for byte', () => {
    assertSameAsCommitted(generated.out, ATLASES.map((a) => a.path));
  });

  test('the atlases have their sizes and real alpha: RGBA, only clear or opaque pixels', () => {
    for (const { path, w, h } of ATLASES) {
      const pic = pictures.get(path);
      assert.deepEqual([pic.width, pic.height], [w, h], path);
      assert.equal(pngColourType(readFileSync(join(ROOT, path))), 6, `${path}: RGBA`);
      let clear = 0;
      for (let o = 3; o < pic.data.length; o += 4) {
        assert.ok(pic.data[o] === 0 || pic.data[o] === 255, `${path}: alpha ${pic.data[o]}`);
        if (pic.data[o] === 0) clear++;
      }
      assert.ok(clear / (w * h) > 0.3, `${path}: background is transparent`);
      assert.equal(alphaAt(pic, 0, 0), 0, `${path}: corner`);
    }
  });

  test('the name lists cover exactly the base names, once each, and leave out the unique piece', () => {
    const named = [...ITEM_ART_NAMES, ...CASTER_ITEM_ART_NAMES];
    assert.equal(new Set(named).size, named.length, 'no name twice');
    const bases = new Set(Object.values(BASES).flat().map((b) => b.nome));
    for (const { nome } of UNICOS) bases.delete(nome);
    assert.deepEqual([...named].sort(), [...bases].sort());
  });

  test('each named cell cuts to a distinct icon whose larger side shrinks back to 29 whole pixels', () => {
    const seen = new Map();
    for (const atlas of ATLASES) {
      const pic = pictures.get(atlas.path);
      atlas.names.forEach((name, c) => {
        const { left, top, width, height } = cell(atlas, c);
        const box = opaqueBox(pic, 100, [left, top, width, height]);
        assert.ok(box, `${name}: empty cell`);
        const [bw, bh] = [box.right - box.left + 1, box.bottom - box.top + 1];
        // The game scales the box so its larger side is 29 and centres it on a 32-pixel frame.
        assert.equal(Math.max(bw, bh), 29 * atlas.scale, `${name}: ${bw} × ${bh}`);
        assert.ok(Math.min(bw, bh) % atlas.scale === 0 && Math.min(bw, bh) <= 32 * atlas.scale, `${name}: ${bw} × ${bh}`);
        // Whole blocks of the scale, so the high-quality shrink gives each icon pixel back.
        for (let y = 0; y < bh; y++) {
          for (let x = 0; x < bw; x++) {
            const [px, py] = [left + box.left + x, top + box.top + y];
            const [bx, by] = [px - (x % atlas.scale), py - (y % atlas.scale)];
            const [o, b] = [(py * pic.width + px) * 4, (by * pic.width + bx) * 4];
            if ([0, 1, 2, 3].some((i) => pic.data[o + i] !== pic.data[b + i])) {
              assert.fail(`${name}: pixel (${x}, ${y}) breaks its ${atlas.scale}-pixel block`);
            }
          }
        }
        const key = digest(pic, { left: left + box.left, top: top + box.top, right: left + box.right, bottom: top + box.bottom });
        assert.ok(!seen.has(key), `${name} looks exactly like ${seen.get(key)}`);
        seen.set(key, name);
      });
    }
  });

  test('the nine cells past the last name of page 3 are empty', () => {
    const atlas = ATLASES[2];
    const pic = pictures.get(atlas.path);
    assert.equal(atlas.names.length, 21);
    for (let c = 21; c < 30; c++) {
      const { left, top, width, height } = cell(atlas, c);
      assert.equal(opaqueBox(pic, 1, [left, top, width, height]), null, `cell ${c}`);
    }
  });

  test('an icon with nothing painted is refused', () => {
    setCanvasFactory(createCanvas);
    assert.throws(() => icon(() => {}, 'Nada'), /Nada: nothing painted/);
  });
});
