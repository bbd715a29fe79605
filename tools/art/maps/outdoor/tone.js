// Colour steps for painted backdrops: ramps faded into the haze and ordered-dither picks, so
// every gradient bands cleanly into a few flat colours instead of smearing.

import { bayer } from '../../kit/noise.js';
import { mix } from '../../kit/surface.js';

/** A ramp pulled towards `haze` by `k`: distant planes fade into the horizon. */
export const hazed = (ramp, haze, k) => ramp.map((c) => mix(c, haze, k));

/** The ramp step for tone `t` (0 darkest, 1 lightest) at (x, y) through the ordered dither. */
export function step(ramp, t, x, y, dither = 1) {
  const k = Math.floor(t * (ramp.length - 1) + (bayer(x, y) - 0.5) * dither + 0.5);
  return ramp[Math.min(ramp.length - 1, Math.max(0, k))];
}
