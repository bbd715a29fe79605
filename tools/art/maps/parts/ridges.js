// Skylines: ridge lines from smooth noise and rows of rounded crowns, and the receding planes
// filled down from them to the picture's foot.

import { fractal, hash } from '../../kit/noise.js';

/** A rising outline: at column x, `base` raised by up to `rise` pixels of noise with features about `scale` wide. */
export const ridge = ({ base, rise, scale, seed }) => (x) => base - rise * fractal(x, 0, scale, 3, seed);

/** The ridge's top row at each column of a picture `w` wide. */
export function profile(w, options) {
  const line = ridge(options);
  return Array.from({ length: w }, (_, x) => Math.round(line(x)));
}

/**
 * A skyline of rounded crowns: overlapping domes about `size` wide on row `base`, every column's
 * top the highest dome over it.
 */
export function crowns(w, { base, size, seed }) {
  const top = new Array(w).fill(Infinity);
  for (let k = -1; k * size * 0.6 < w + size; k++) {
    const cx = k * size * 0.6 + (hash(seed, k) - 0.5) * size * 0.4;
    const r = size * (0.45 + hash(seed, k, 1) * 0.35);
    const cy = base + (hash(seed, k, 2) - 0.5) * size * 0.5;
    for (let x = Math.max(0, Math.floor(cx - r)); x <= Math.min(w - 1, cx + r); x++) {
      top[x] = Math.min(top[x], Math.round(cy - Math.sqrt(Math.max(0, r * r - (x - cx) ** 2)) * 0.8));
    }
  }
  return top;
}

/**
 * Fills every column from its row in `top` down to `bottom` with `colour(x, y, depth, slope)`,
 * where depth counts rows below the line and `slope` is how the line falls to the right there.
 */
export function fillBelow(s, top, colour, bottom = s.h) {
  for (let x = 0; x < s.w; x++) {
    const slope = (top[Math.min(s.w - 1, x + 1)] - top[Math.max(0, x - 1)]) / 2;
    for (let y = Math.max(0, top[x]); y < bottom; y++) s.put(x, y, colour(x, y, y - top[x], slope));
  }
}
