// Still water: the rows above mirrored into it, broken by ripples and pulled towards the
// water's own colour, with a bright line where it meets the far bank.

import { hash } from '../../kit/noise.js';
import { mix } from '../../kit/surface.js';

/** A pool from row `top` to `bottom` reflecting what is painted above it, tinted by `tint`. */
export function pool(s, top, bottom, tint, { strength = 0.5, shine } = {}) {
  for (let y = top; y < Math.min(s.h, bottom); y++) {
    const depth = (y - top) / (bottom - top);
    const from = top - 1 - Math.floor((y - top) * 1.4);
    for (let x = 0; x < s.w; x++) {
      // Ripples shift whole runs sideways, more so further from the bank.
      const ripple = Math.round(Math.sin(y * 1.7 + Math.floor(x / 7) * 0.9) * (1 + depth * 2));
      const [r, g, b] = s.get(Math.min(s.w - 1, Math.max(0, x + ripple)), Math.max(0, from));
      s.put(x, y, mix([r, g, b], tint, strength + depth * 0.2));
      if (shine && (y === top || (hash(Math.floor(x / 5), y) > 0.93 && y % 3 === 0))) s.put(x, y, shine);
    }
  }
}
