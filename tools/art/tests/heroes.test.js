import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { createCanvas } from '@napi-rs/canvas';
import { CLOTH_DYES, METAL_TINTS, byId } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { isSky, keySky } from '../../../desktop/frontend/dist/src/art/chroma-key.js';
import { RECTANGLES } from '../heroes/barbarian.js';
import { assertSameAsCommitted, generate, isMagenta, opaqueBox, readPicture, recoloured } from './support.js';

const DIR = 'desktop/frontend/dist/assets/characters';
const grey = (r, g, b) => Math.max(r, g, b) - Math.min(r, g, b) < 24 && r > 35;

// Each atlas as the game cuts it: the source rectangles of its frames, how it finds cloth, and
// the divisor of its recolouring.
const HEROES = [
  { name: 'warrior', path: `${DIR}/warrior-knight.png`, size: [1536, 1024], grid: [6, 4], count: 24,
    cloth: (r, g, b) => b > 1.35 * r && b > 1.22 * g, divisor: 32 },
  { name: 'archer', path: `${DIR}/archer-ranger.png`, size: [1254, 1254], grid: [4, 4], count: 16,
    cloth: (r, g, b) => r > 1.65 * g && r > 1.6 * b && g < 85, divisor: 32 },
  { name: 'barbarian', path: `${DIR}/barbarian-axe.png`, size: [1536, 1024], rectangles: RECTANGLES,
    cloth: (r, g, b) => r > 1.6 * g && r > 1.6 * b && g < 85, divisor: 32 },
  { name: 'crossbowman', path: `${DIR}/crossbowman.png`, size: [1448, 1086], trimmed: [4, 3], count: 12,
    cloth: (r, g, b) => b > 1.18 * r && b > 1.02 * g, divisor: 24 },
];

/**
 * The part of the rectangle that belongs to it alone: frame 15's rectangle reaches up into the
 * bottom rows of the run frames above it, whose feet stand there.
 */
function ownPart([x, y, w, h], rects) {
  const above = rects.filter(([ox, oy, ow, oh]) => ox < x + w && ox + ow > x && oy < y && oy + oh > y);
  const top = Math.max(y, ...above.map(([, oy, , oh]) => oy + oh));
  return [x, top, w, y + h - top];
}

/** Source rectangles [x, y, w, h] of every frame, cut as the game cuts the atlas. */
function frames(hero) {
  const [w, h] = hero.size;
  if (hero.rectangles) return hero.rectangles.map(([l, t, r, b]) => [l, t, r - l, b - t]);
  const [cols, rows] = hero.grid ?? hero.trimmed;
  return Array.from({ length: hero.count }, (_, i) => {
    const [c, r] = [i % cols, Math.floor(i / cols)];
    if (hero.grid) return [c * (w / cols), r * (h / rows), w / cols, h / rows];
    const [x0, y0] = [Math.floor((c * w) / cols), Math.floor((r * h) / rows)];
    return [x0, y0, Math.floor(((c + 1) * w) / cols) - x0, Math.floor(((r + 1) * h) / rows) - y0];
  });
}

/** The atlas after the chroma key, as a canvas and as plain pixels. */
function keyed(pic) {
  const canvas = createCanvas(pic.width, pic.height);
  const ctx = canvas.getContext('2d');
  const image = ctx.createImageData(pic.width, pic.height);
  image.data.set(pic.data);
  ctx.putImageData(image, 0, 0);
  keySky(canvas);
  return { canvas, pic: { ...pic, data: ctx.getImageData(0, 0, pic.width, pic.height).data } };
}

/** Draws the source rectangle into a 60 × 56 frame at (x, y, w, h); answers the frame's pixels. */
function frame(canvas, [sx, sy, sw, sh], [x, y, w, h], smooth) {
  const out = createCanvas(60, 56);
  const ctx = out.getContext('2d');
  ctx.imageSmoothingEnabled = smooth;
  ctx.imageSmoothingQuality = 'high';
  ctx.drawImage(canvas, sx, sy, sw, sh, x, y, w, h);
  return { width: 60, height: 56, data: ctx.getImageData(0, 0, 60, 56).data };
}

/** Crossbowman placement: each cell's visible box scaled by one factor, feet centred on column 30. */
function trimmedPlacement(pic, rects) {
  const boxes = rects.map(([x, y, w, h]) => {
    const box = opaqueBox(pic, 129, [x, y, w, h]);
    assert.ok(box, `cell at ${x}, ${y} is empty`);
    const [bw, bh] = [box.right - box.left + 1, box.bottom - box.top + 1];
    const feet = opaqueBox(pic, 129, [x + box.left, y + box.bottom - 16, bw, 17]);
    return { box, bw, bh, anchor: (feet.left + feet.right) / 2 };
  });
  const scale = Math.min(51 / Math.max(...boxes.map((b) => b.bh)),
    28 / Math.max(...boxes.map((b) => Math.max(b.anchor, b.bw - b.anchor))));
  return { scale, boxes };
}

describe('hero atlases', () => {
  let generated;
  const atlases = new Map();
  before(async () => {
    generated = generate('heroes');
    for (const hero of HEROES) atlases.set(hero.name, await readPicture(hero.path));
  });
  after(() => generated.remove());

  test('a fresh generation writes exactly the committed files, byte for byte', () => {
    assertSameAsCommitted(generated.out, HEROES.map((h) => h.path));
  });

  test('each atlas has its size; pixels are flat magenta or opaque figure colours the key keeps', () => {
    for (const hero of HEROES) {
      const pic = atlases.get(hero.name);
      assert.deepEqual([pic.width, pic.height], hero.size, hero.name);
      const { data } = pic;
      for (let o = 0; o < data.length; o += 4) {
        const [r, g, b, a] = data.subarray(o, o + 4);
        assert.ok(a === 255 && isMagenta(r, g, b, a) === isSky(r, g, b), `${hero.name}: pixel ${o / 4} is ${[r, g, b, a]}`);
      }
    }
  });

  test('cut as the game cuts them, every frame holds a whole figure standing on the frame\'s feet row', () => {
    for (const hero of HEROES) {
      const { canvas, pic } = keyed(atlases.get(hero.name));
      const rects = frames(hero);
      const placed = hero.trimmed && trimmedPlacement(pic, rects);
      if (placed) assert.equal(placed.scale, 0.2, 'crossbowman scale');
      rects.forEach((rect, i) => {
        let [x, y, w, h] = rect;
        const where = `${hero.name} frame ${i}`;
        // Nothing touches the cell's edges: the figure, weapon included, is not cut off.
        const [ox, oy, ow, oh] = ownPart(rect, rects);
        const box = opaqueBox(pic, 1, [ox, oy, ow, oh]);
        assert.ok(box, `${where} is empty`);
        const [cw, ch] = [Math.floor(ox + ow) - Math.floor(ox), Math.floor(oy + oh) - Math.floor(oy)];
        assert.ok(box.left > 0 && box.top > 0 && box.right < cw - 1, `${where} touches its edge: ${JSON.stringify(box)}`);
        let target;
        if (hero.grid) target = [3, 1, 54, 54];
        else if (hero.rectangles) {
          const pelvis = RECTANGLES[i][4];
          target = [25 + (x - pelvis) * 0.19, 54 - h * 0.19, w * 0.19, h * 0.19];
          assert.equal(box.bottom, ch - 1, `${where}: feet on the rectangle's bottom`);
        } else {
          const { box: b, bw, bh, anchor } = placed.boxes[i];
          target = [Math.round(30 - anchor * 0.2), Math.round(54 - bh * 0.2), Math.round(bw * 0.2), Math.round(bh * 0.2)];
          assert.ok(target[0] >= 0 && target[0] + target[2] <= 60 && target[1] >= 0, `${where} leaves the frame`);
          [x, y, w, h] = [x + b.left, y + b.top, bw, bh];
        }
        const drawn = opaqueBox(frame(canvas, [x, y, w, h], target, !hero.trimmed), 128, [0, 0, 60, 56]);
        assert.ok(drawn.bottom >= 53 && drawn.bottom <= 54, `${where}: feet on frame row ${drawn.bottom}`);
        const middle = (drawn.left + drawn.right) / 2;
        assert.ok(Math.abs(middle - 30) < 14, `${where}: figure centred on column ${middle}`);
      });
    }
  });

  test('every frame shows dyeable cloth and grey metal, and a new dye and metal repaint much of it', () => {
    const forest = byId(CLOTH_DYES, 'forest').ramp;
    const gold = byId(METAL_TINTS, 'gold').ramp;
    for (const hero of HEROES) {
      const pic = atlases.get(hero.name);
      frames(hero).forEach(([x0, y0, w, h], i) => {
        const counts = { figure: 0, cloth: 0, metal: 0, changed: 0 };
        for (let y = Math.floor(y0); y < y0 + h; y++) {
          for (let x = Math.floor(x0); x < x0 + w; x++) {
            const o = (y * pic.width + x) * 4;
            const [r, g, b] = pic.data.subarray(o, o + 3);
            if (isMagenta(r, g, b, 255)) continue;
            counts.figure++;
            const material = hero.cloth(r, g, b) ? 'cloth' : grey(r, g, b) ? 'metal' : null;
            if (!material) continue;
            counts[material]++;
            const now = material === 'cloth' ? recoloured([r, g, b], forest, hero.divisor) : recoloured([r, g, b], gold);
            if (now.some((c, k) => c !== [r, g, b][k])) counts.changed++;
          }
        }
        const where = `${hero.name} frame ${i}: ${JSON.stringify(counts)}`;
        assert.ok(counts.cloth > 0.1 * counts.figure && counts.metal > 0.04 * counts.figure, where);
        assert.ok(counts.changed >= 0.2 * counts.figure, where);
      });
    }
  });
});
