// Rock in two styles, both cut into irregular cells lit on the side facing the top-left light:
// faceted cave rock over a shape, and blocky rock given as a tone (for walls, floors and roofs
// painted band by band). Also the flowstone formations that grow in caves.

import { fractal } from '../../kit/noise.js';
import { fill } from '../../kit/shade.js';
import { blend, capsule, polygon } from '../../kit/shapes.js';
import { grain } from '../../kit/texture.js';
import { step } from '../../kit/tone.js';
import { cellAt } from './cells.js';

// Cracks open along some cell borders only, so the rock never looks laid like paving.
const cracked = (x, y, scale, threshold, seed) => fractal(x, y, scale, 1, seed) > threshold;

/**
 * Faceted rock over `shape`: cells about `size` wide, each lit on its upper left, some split
 * from the next by a dark crack; `contrast` below 1 flattens distant rock. `tone(x, y)` adds to
 * the brightness (depth falloff, wet patches).
 */
export function rock(s, shape, ramp, { size = 12, squash = 1.4, seed = 0, contrast = 1, tone = () => 0 } = {}) {
  const [x0, y0, x1, y1] = shape.box.map(Math.round);
  for (let y = Math.max(0, y0); y <= Math.min(s.h - 1, y1); y++) {
    for (let x = Math.max(0, x0); x <= Math.min(s.w - 1, x1); x++) {
      if (shape.d(x + 0.5, y + 0.5) >= 0) continue;
      const c = cellAt(x, y, size, squash, seed);
      const gap = c.d2 - c.d1;
      let t = 0.4 + (c.id * 0.16 - 0.08 - ((c.dx + c.dy * squash) / size) * 0.4) * contrast + tone(x, y);
      if (gap < 0.9 && cracked(x, y, 10, 0.45, seed + 9)) t = 0.4 - 0.36 * contrast + tone(x, y);
      else if (gap < 2 && c.dx + c.dy < 0) t += 0.12 * contrast;
      s.put(x, y, step(ramp, t, x, y, 0.7));
    }
  }
}

/**
 * Tone of blocky rock at (x, y), about `base`: blocks `w` × `h`, each shaded by its id, lit on
 * the rim facing the top left and dark in the cracks.
 */
export function rockTone(x, y, { w = 12, h = 8, seed = 0, base = 0.45, spread = 0.25, rim = 0.22 } = {}) {
  const c = cellAt(x, y, w, w / h, seed);
  // Distance to the block's edge, in pixels of its shorter side.
  const edge = ((c.d2 - c.d1) / 2) * (Math.min(w, h) / w);
  const open = cracked(x, y, 9, 0.42, seed + 11);
  if (edge < 0.6 && open) return base - 0.35;
  let t = base + (c.id - 0.5) * spread + (fractal(x, y, 5, 2, seed + 7) - 0.5) * 0.14 + (fractal(x, y, 40, 2, seed + 3) - 0.5) * 0.35;
  if (edge < 2 && open) t += -c.dx / w - c.dy / h > 0 ? rim : -rim * 0.6;
  return t;
}

/** Paints blocky rock between rows top(x) and bottom(x) (exclusive) for columns [x0, x1). */
export function rockBand(s, x0, x1, top, bottom, colours, options = {}) {
  const { shade = () => 0 } = options;
  for (let x = Math.max(0, x0); x < Math.min(s.w, x1); x++) {
    const [y0, y1] = [Math.max(0, Math.round(top(x))), Math.min(s.h, Math.round(bottom(x)))];
    for (let y = y0; y < y1; y++) {
      const edge = y === y0 ? 0.12 : 0;
      s.put(x, y, step(colours, rockTone(x, y, options) + shade(x, y) + edge, x, y));
    }
  }
}

/** A stalactite hanging from row `top` at column `x`, `width` across its root and `length` long. */
export const stalactite = (x, top, width, length) => polygon([
  [x - width / 2, top - 1], [x + width / 2, top - 1], [x + width * 0.18, top + length * 0.7], [x + 0.5, top + length],
  [x - width * 0.2, top + length * 0.55],
]);

/** A stalagmite rising from row `foot`. */
export const stalagmite = (x, foot, width, length) => polygon([
  [x - width / 2, foot + 1], [x - width * 0.2, foot - length * 0.6], [x, foot - length],
  [x + width * 0.25, foot - length * 0.5], [x + width / 2, foot + 1],
]);

/** A pillar where a stalactite met a stalagmite: wide at both ends, pinched in the middle. */
export const pillar = (x, top, foot, width) => blend(width * 0.6,
  capsule(x, top - 2, x + width * 0.08, foot, width * 0.45, width * 0.3),
  stalactite(x, top, width * 1.8, (foot - top) * 0.45),
  stalagmite(x, foot, width * 2, (foot - top) * 0.4));

/** Flowstone: smooth shaded rock with vertical drip streaks. */
export function flowstone(s, shape, ramp, seed = 0) {
  const streaks = grain(seed, 8, 0.45, { stretch: [4, 0.15] });
  fill(s, shape, ramp, { relief: 4, base: 0.42, contrast: 1.1, gradient: 0.18, dither: 0.7, tone: streaks });
}
