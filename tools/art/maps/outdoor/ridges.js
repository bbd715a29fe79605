// Receding planes: ridge lines from smooth noise, filled down to the picture's foot, and mist
// laid over what is already painted (never over the open sky, which stays transparent).

import { bayer, fractal, hash } from '../../kit/noise.js';
import { mix } from '../../kit/surface.js';

/**
 * The top row of a ridge at each column: `base` raised by up to `rise` pixels of noise with
 * features about `scale` wide.
 */
export function profile(w, { base, rise, scale, seed }) {
  return Array.from({ length: w }, (_, x) => Math.round(base - rise * fractal(x, 0, scale, 3, seed)));
}

/**
 * Fills every column from its ridge row down to `bottom` with `colour(x, y, depth)`, where depth
 * counts rows below the ridge line and `slope` is how the ridge falls to the right there.
 */
export function plane(s, top, colour, bottom = s.h) {
  for (let x = 0; x < s.w; x++) {
    const slope = (top[Math.min(s.w - 1, x + 1)] - top[Math.max(0, x - 1)]) / 2;
    for (let y = Math.max(0, top[x]); y < bottom; y++) s.put(x, y, colour(x, y, y - top[x], slope));
  }
}

/**
 * A band of mist over the painted pixels between rows `y0` and `y1`, thickest at `y1`: painted
 * pixels are pulled towards `colour` in `steps` dithered steps.
 */
export function mist(s, y0, y1, colour, strength, { steps = 3 } = {}) {
  for (let y = Math.max(0, y0); y < Math.min(s.h, y1); y++) {
    const t = (strength * (y - y0)) / (y1 - y0);
    for (let x = 0; x < s.w; x++) {
      if (s.alpha(x, y) !== 255) continue;
      const level = Math.floor(t * steps + bayer(x, y)) / steps;
      if (level <= 0) continue;
      const [r, g, b] = s.get(x, y);
      s.put(x, y, mix([r, g, b], colour, level));
    }
  }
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
