// Still water and polished stone: rows that mirror what stands above their top edge, rippled and
// laid thinly over the surface already painted there.

import { fractal } from '../../kit/noise.js';

/**
 * Mirrors the picture about row `y0` into rows [y0, y1) of columns where `inside(x, y)` holds,
 * at `strength`, each row shifted sideways by up to `ripple` pixels.
 */
export function reflect(s, y0, y1, { strength = 0.35, ripple = 1.5, seed = 0, inside = () => true } = {}) {
  for (let y = y0; y < Math.min(s.h, y1); y++) {
    const source = 2 * y0 - y - 1;
    if (source < 0) break;
    const fadeOut = strength * (1 - (y - y0) / (y1 - y0));
    for (let x = 0; x < s.w; x++) {
      if (!inside(x, y)) continue;
      const shift = Math.round((fractal(x, y * 4, 6, 1, seed) - 0.5) * 2 * ripple);
      const [r, g, b] = s.get(Math.min(s.w - 1, Math.max(0, x + shift)), source);
      s.put(x, y, [r, g, b], fadeOut);
    }
  }
}
