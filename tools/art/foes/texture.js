// Surface textures as tone adjustments for `fill`: grain for rough skins, stone and smoke, hair
// flecks, the seams between body plates.

import { fractal, hash } from '../kit/noise.js';

/**
 * Mottled tone: smooth noise of `scale` pixels shifting the tone by up to ±amount / 2, its
 * blotches drawn out by `stretch` ([x, y] factors) and moved up `rise` pixels, so smoke or fire
 * can drift between poses.
 */
export const grain = (seed, scale, amount, { stretch: [sx, sy] = [1, 1], rise = 0 } = {}) => (x, y, t) =>
  t + (fractal(x * sx, (y + rise) * sy, scale, 2, seed) - 0.5) * amount;

/** Hair: a scatter of darker and lighter single flecks, `share` of the pixels each way. */
export const bristle = (seed, share, amount) => (x, y, t) => {
  const h = hash(x, y, seed);
  if (h < share) return t - amount;
  if (h > 1 - share) return t + amount;
  return t;
};

/** Seams one pixel wide every `spacing` columns from `from` on, `amount` darker. */
export const seams = (from, spacing, amount) => (x, _y, t) =>
  (x >= from && (x - from) % spacing < 1 ? t - amount : t);
