// Painted light: a lamp's pool on the walls around it, added in a few dithered bands so it reads
// as pixel art rather than an airbrushed blur. The game adds its own flame and flicker on top.

import { bayer } from '../../kit/noise.js';
import { rgb } from '../../kit/surface.js';

/** Adds `colour` round (x, y), strongest (by `strength`) at the centre, gone at `radius`. */
export function glow(s, x, y, radius, colour, strength = 0.5, bands = 4) {
  const [r, g, b] = rgb(colour);
  for (let j = Math.floor(y - radius); j <= y + radius; j++) {
    for (let i = Math.floor(x - radius); i <= x + radius; i++) {
      if (!s.has(i, j)) continue;
      const d = Math.hypot(i + 0.5 - x, (j + 0.5 - y) * 1.15) / radius;
      if (d >= 1) continue;
      const f = Math.floor(((1 - d) ** 1.6) * bands + bayer(i, j) * 0.9) / bands;
      if (f <= 0) continue;
      const o = (j * s.w + i) * 4;
      const k = f * strength;
      s.data[o] += r * k;
      s.data[o + 1] += g * k;
      s.data[o + 2] += b * k;
    }
  }
}

/** Adds `colour` along row `y`, fading out `reach` rows above and below: light off a channel. */
export function glowLine(s, y, reach, colour, strength = 0.4, bands = 4) {
  const [r, g, b] = rgb(colour);
  for (let j = Math.max(0, Math.floor(y - reach)); j <= Math.min(s.h - 1, y + reach); j++) {
    for (let i = 0; i < s.w; i++) {
      const f = Math.floor((1 - Math.abs(j + 0.5 - y) / reach) ** 1.8 * bands + bayer(i, j) * 0.9) / bands;
      if (f <= 0) continue;
      const o = (j * s.w + i) * 4;
      s.data[o] += r * f * strength;
      s.data[o + 1] += g * f * strength;
      s.data[o + 2] += b * f * strength;
    }
  }
}
