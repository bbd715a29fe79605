// Cave rock: walls of faceted stone, flowstone stalactites and pillars, and the warm pools of
// light that torches throw on them.

import { fractal } from '../../kit/noise.js';
import { fill } from '../../kit/shade.js';
import { blend, capsule, polygon } from '../../kit/shapes.js';
import { mix } from '../../kit/surface.js';
import { cellAt } from './cells.js';
import { step } from './tone.js';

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
      // Cracks open along some cell borders only, so the rock never looks laid like paving.
      if (gap < 0.9 && fractal(x, y, 10, 1, seed + 9) > 0.45) t = 0.4 - 0.36 * contrast + tone(x, y);
      else if (gap < 2 && c.dx + c.dy < 0) t += 0.12 * contrast;
      s.put(x, y, step(ramp, t, x, y, 0.7));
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
  const streaks = (x, y, t) => t + (fractal(x * 4, y * 0.15, 8, 2, seed) - 0.5) * 0.45;
  fill(s, shape, ramp, { relief: 4, base: 0.42, contrast: 1.1, gradient: 0.18, dither: 0.7, tone: streaks });
}

/**
 * Light thrown on painted walls around (x, y): pixels are pulled towards `colour` in dithered
 * steps, strongest at the centre and gone at `radius`.
 */
export function glow(s, x, y, radius, colour, strength = 0.5) {
  const steps = 6;
  for (let j = Math.floor(y - radius); j <= y + radius; j++) {
    for (let i = Math.floor(x - radius); i <= x + radius; i++) {
      if (!s.has(i, j)) continue;
      const d = Math.hypot(i - x, (j - y) * 1.15) / radius;
      if (d >= 1) continue;
      // Fractions of a step fill a checkerboard, so the fringe stays an even pattern.
      const f = (1 - d) ** 2 * strength * steps;
      const level = (Math.floor(f) + (f % 1 > ((i + j) & 1 ? 0.7 : 0.4) ? 1 : 0)) / steps;
      if (level <= 0) continue;
      const [r, g, b] = s.get(i, j);
      s.put(i, j, mix([r, g, b], colour, Math.min(1, level)));
    }
  }
}

