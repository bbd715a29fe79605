// Shaded body parts. Light comes from the top left, so each row of a part runs from a lit left
// edge through a shadow core to one step of reflected light on the outermost right pixel.

import { P, clamp, interpolate } from './plot.js';

/**
 * n half-widths interpolated linearly through `keys` (at least two), first row on keys[0],
 * last row on the last key.
 * @returns {number[]}
 */
export const prof = (n, keys) => interpolate(n, keys);

// Ramp step by position across the row, lit left (high) to shadow core (low).
function stepAt(t) {
  if (t < 0.14) return 5;
  if (t < 0.34) return 4;
  if (t < 0.62) return 3;
  if (t < 0.84) return 2;
  return 1;
}

// The two tone boundaries where the checker dither mixes neighbouring steps.
const onToneBoundary = (t) => (t > 0.28 && t < 0.36) || (t > 0.56 && t < 0.66);

/**
 * Rasterises a vertical part centred on column `cx`, one row per `profile` half-width from row
 * `yTop` down; rows with no width are skipped.
 * @param {{dither?: boolean, top?: boolean, ao?: boolean}} [options] `dither` checkers the tone
 *   boundaries, `top` lightens the first row, `ao` darkens the last row where the next part joins
 */
export function limb(ctx, cx, yTop, profile, ramp, { dither = false, top = false, ao = false } = {}) {
  const lastStep = ramp.length - 1;
  profile.forEach((hw, i) => {
    if (!(hw > 0)) return;
    const y = yTop + i;
    const a = Math.round(cx - hw);
    const b = Math.round(cx + hw - 0.01);
    const span = b - a;
    const occluded = ao && i === profile.length - 1;
    for (let x = a; x <= b; x++) {
      const t = span === 0 ? 0.35 : (x - a) / span;
      let k = stepAt(t);
      if (x === b && span >= 3) k = 2;
      if (top && i === 0) k = Math.min(k + 1, lastStep);
      if (dither && span >= 5 && (x + y) % 2 !== 0 && onToneBoundary(t)) k = Math.max(0, k - 1);
      P(ctx, x, y, ramp[occluded ? 0 : clamp(k, 0, lastStep)]);
    }
  });
}
