// Still water and polished stone: rows that mirror what stands above their top edge, rippled
// sideways, either tinted as a pool or laid thinly over the floor already painted there.

import { fractal, hash } from '../../kit/noise.js';
import { mix } from '../../kit/surface.js';

/**
 * Mirrors the picture about row `top` into rows [top, bottom), the image stretched `stretch`
 * times downwards, each pixel taken `shift(x, y, depth)` columns aside; calls
 * `paint(x, y, [r, g, b, a], depth)` for each, depth running from 0 at the top edge towards 1.
 */
function mirror(s, top, bottom, { stretch = 1, shift, inside = () => true }, paint) {
  for (let y = top; y < Math.min(s.h, bottom); y++) {
    const source = top - 1 - Math.floor((y - top) * stretch);
    if (source < 0) break;
    const depth = (y - top) / (bottom - top);
    for (let x = 0; x < s.w; x++) {
      if (!inside(x, y)) continue;
      const from = Math.min(s.w - 1, Math.max(0, x + shift(x, y, depth)));
      paint(x, y, s.get(from, source), depth);
    }
  }
}

/**
 * A pool from row `top` to `bottom` reflecting what is painted above it, pulled towards `tint`
 * more with depth, with a bright line where it meets the far bank and glints on the ripples.
 */
export function pool(s, top, bottom, tint, { strength = 0.5, shine } = {}) {
  // Ripples shift whole runs sideways, more so further from the bank.
  const shift = (x, y, depth) => Math.round(Math.sin(y * 1.7 + Math.floor(x / 7) * 0.9) * (1 + depth * 2));
  mirror(s, top, bottom, { stretch: 1.4, shift }, (x, y, colour, depth) => {
    s.put(x, y, mix(colour, tint, strength + depth * 0.2));
    if (shine && (y === top || (hash(Math.floor(x / 5), y) > 0.93 && y % 3 === 0))) s.put(x, y, shine);
  });
}

/**
 * A thin reflection over rows [top, bottom) of columns where `inside(x, y)` holds, at
 * `strength` fading out downwards, each row shifted sideways by up to `ripple` pixels.
 */
export function reflect(s, top, bottom, { strength = 0.35, ripple = 1.5, seed = 0, inside } = {}) {
  const shift = (x, y) => Math.round((fractal(x, y * 4, 6, 1, seed) - 0.5) * 2 * ripple);
  mirror(s, top, bottom, { shift, inside }, (x, y, colour, depth) => s.put(x, y, colour, strength * (1 - depth)));
}
