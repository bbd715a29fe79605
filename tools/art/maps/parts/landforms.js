// Landforms as painted in pixel art: peaks with a ragged silhouette, the face left of the crest
// in the light and the other in shadow, diagonal gullies and snow above a torn snowline; and
// flat-topped mesas of banded rock on their scree.

import { fractal, noise } from '../../kit/noise.js';
import { step } from '../../kit/tone.js';

/**
 * Paints one peak with its apex at (x, y), flanks reaching `left` and `right` columns out at row
 * `foot`. `snow` is the share of its height under snow (0 for bare rock). `rock` and `ice` are
 * ramps, darkest first: their lower half shades the right face, their upper half lights the left.
 */
export function peak(s, { x, y, left, right, foot, snow = 0, seed = 0 }, { rock, ice }) {
  const height = foot - y;
  for (let c = Math.floor(x - left); c <= Math.ceil(x + right); c++) {
    const t = c < x ? (x - c) / left : (c - x) / right;
    const jag = (fractal(c, 0, 7, 3, seed) - 0.5) * 10 * Math.min(1, t * 4);
    const top = Math.round(y + height * t ** 0.85 + jag);
    const snowline = y + height * snow + (fractal(c, 0, 9, 2, seed + 7) - 0.5) * 14;
    for (let r = Math.max(0, top); r < Math.min(s.h, foot); r++) {
      // The crest wanders down from the apex, leaning right so the lit face is the wider.
      const crest = x + (r - y) * 0.32 + (noise(0, r, 6, seed + 3) - 0.5) * 6;
      const lit = c < crest;
      const gully = fractal(c * 0.7 + r * (lit ? -0.9 : 0.9), r * 0.3, 5, 2, seed + 11);
      const edge = r - top < 1 && lit;
      const snowy = snow > 0 && (r < snowline || (gully > 0.62 && r < snowline + height * 0.25));
      const ramp = snowy ? ice : rock;
      const half = ramp.length / 2;
      let t0 = lit ? half + (gully - 0.3) * half : (gully - 0.2) * half;
      if (edge) t0 += 1.5;
      s.put(c, r, step(ramp, Math.max(0, t0) / (ramp.length - 1), c, r, 0.8));
    }
  }
}

/**
 * A mesa between columns `x0` and `x1` with its flat top on row `top`: sheer banded cliffs for
 * the upper part, then scree spreading to row `foot`. `ramp` runs darkest first.
 */
export function mesa(s, { x0, x1, top, foot, seed = 0 }, ramp) {
  const cliff = top + (foot - top) * 0.6;
  const spread = (foot - top) * 0.9;
  for (let r = Math.max(0, top); r < Math.min(s.h, foot); r++) {
    const out = r < cliff ? (r - top) * 0.08 : (cliff - top) * 0.08 + ((r - cliff) / (foot - cliff)) ** 1.6 * spread;
    const jagL = (noise(0, r, 3, seed) - 0.5) * 3;
    const jagR = (noise(0, r, 3, seed + 1) - 0.5) * 3;
    const left = Math.round(x0 - out + jagL);
    const right = Math.round(x1 + out + jagR);
    // Rock bands of alternating hardness run along the cliff.
    const strata = (fractal(0, r, 5, 2, seed + 2) - 0.5) * 0.5 + (r % 6 < 2 ? 0.08 : 0);
    for (let c = left; c <= right; c++) {
      const u = (c - left) / Math.max(1, right - left);
      let t = u < 0.3 ? 0.72 - u * 0.4 : 0.35 - (u - 0.3) * 0.25;
      if (r < cliff) t += strata;
      else t += (fractal(c, r * 2, 6, 2, seed + 3) - 0.5) * 0.3;
      if (r === top || c === left) t += 0.2;
      // Erosion grooves run down the cliff here and there.
      if (r < cliff && (c - left) % 7 === 3 && fractal(c, r, 6, 1, seed + 4) > 0.55) t -= 0.15;
      s.put(c, r, step(ramp, t, c, r, 0.8));
    }
  }
}
