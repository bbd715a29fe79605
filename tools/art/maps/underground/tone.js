// Colour ramps built from a few stops, and picking their steps through an ordered dither so
// gradients band cleanly instead of smearing.

import { bayer } from '../../kit/noise.js';
import { mix } from '../../kit/surface.js';

/** `n` colours from the first stop to the last, evenly through the stops between. */
export function ramp(stops, n) {
  return Array.from({ length: n }, (_, i) => {
    const t = (i / (n - 1)) * (stops.length - 1);
    const k = Math.min(stops.length - 2, Math.floor(t));
    return mix(stops[k], stops[k + 1], t - k);
  });
}

/** The ramp's step for tone `t` (0..1) at (x, y), dithered between neighbouring steps. */
export function step(colours, t, x, y, dither = 1) {
  const last = colours.length - 1;
  const k = Math.floor(t * last + (bayer(x, y) - 0.5) * dither + 0.5);
  return colours[Math.max(0, Math.min(last, k))];
}
