// Painted light: pools round lamps and torches and bands along glowing channels, laid in a few
// dithered levels so they read as pixel art rather than an airbrushed blur. The game adds its
// own flames and flicker on top.

import { bayer } from '../../kit/noise.js';
import { mix, rgb } from '../../kit/surface.js';

/** Calls `each(i, j, reach)` for the pixels within `radius` of (x, y); reach is 1 at the centre, 0 at the edge. */
function pool(s, x, y, radius, each) {
  for (let j = Math.floor(y - radius); j <= y + radius; j++) {
    for (let i = Math.floor(x - radius); i <= x + radius; i++) {
      if (!s.has(i, j)) continue;
      // Squashed a little vertically: light spreads further along a wall than up it.
      const d = Math.hypot(i + 0.5 - x, (j + 0.5 - y) * 1.15) / radius;
      if (d < 1) each(i, j, 1 - d);
    }
  }
}

// `amount` (0..1) cut into `bands` levels through the ordered dither at (i, j).
const banded = (amount, bands, i, j) => Math.floor(amount * bands + bayer(i, j) * 0.9) / bands;

// Adds `k` of the colour [r, g, b] to the pixel at (i, j).
function add(s, i, j, [r, g, b], k) {
  const o = (j * s.w + i) * 4;
  s.data[o] += r * k;
  s.data[o + 1] += g * k;
  s.data[o + 2] += b * k;
}

/** Adds `colour` round (x, y), strongest (by `strength`) at the centre, gone at `radius`. */
export function glow(s, x, y, radius, colour, strength = 0.5, bands = 4) {
  const c = rgb(colour);
  pool(s, x, y, radius, (i, j, reach) => {
    const f = banded(reach ** 1.6, bands, i, j);
    if (f > 0) add(s, i, j, c, f * strength);
  });
}

/** Adds `colour` along row `y`, fading out `reach` rows above and below: light off a channel. */
export function glowLine(s, y, reach, colour, strength = 0.4, bands = 4) {
  const c = rgb(colour);
  for (let j = Math.max(0, Math.floor(y - reach)); j <= Math.min(s.h - 1, y + reach); j++) {
    for (let i = 0; i < s.w; i++) {
      const f = banded((1 - Math.abs(j + 0.5 - y) / reach) ** 1.8, bands, i, j);
      if (f > 0) add(s, i, j, c, f * strength);
    }
  }
}

/**
 * Pulls the painted pixels round (x, y) towards `colour` in six steps, strongest (by `strength`)
 * at the centre: firelight on stone, which takes the flame's hue rather than brightening.
 */
export function castLight(s, x, y, radius, colour, strength = 0.5) {
  const steps = 6;
  pool(s, x, y, radius, (i, j, reach) => {
    // Fractions of a step fill a checkerboard, so the fringe stays an even pattern.
    const f = reach ** 2 * strength * steps;
    const level = (Math.floor(f) + (f % 1 > ((i + j) & 1 ? 0.7 : 0.4) ? 1 : 0)) / steps;
    if (level > 0) s.put(i, j, mix(s.get(i, j), colour, Math.min(1, level)));
  });
}
