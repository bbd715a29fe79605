// Colour ramps and picking their steps through an ordered dither, so gradients band cleanly into
// a few flat colours instead of smearing.

import { bayer } from './noise.js';
import { mix } from './surface.js';

/** A ramp written as one string of colours, darkest first: '#1e140d #2e2016 …'. */
export const rampOf = (colours) => colours.split(' ');

/** `n` colours from the first stop to the last, evenly through the stops between. */
export function ramp(stops, n) {
  return Array.from({ length: n }, (_, i) => {
    const t = (i / (n - 1)) * (stops.length - 1);
    const k = Math.min(stops.length - 2, Math.floor(t));
    return mix(stops[k], stops[k + 1], t - k);
  });
}

/** The ramp pulled towards `haze` by `k`: distant planes fade into the horizon. */
export const hazed = (colours, haze, k) => colours.map((c) => mix(c, haze, k));

/**
 * The ramp's step for tone `t` (0 darkest, 1 lightest) at (x, y), dithered between neighbouring
 * steps by `dither` (0 for hard bands).
 */
export function step(colours, t, x, y, dither = 1) {
  const last = colours.length - 1;
  const k = Math.floor(t * last + (bayer(x, y) - 0.5) * dither + 0.5);
  return colours[Math.min(last, Math.max(0, k))];
}
