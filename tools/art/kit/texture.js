// Tone textures: each answers a `tone` option for `fill` (see shade.js).

import { fractal } from './noise.js';

/**
 * Mottled tone for rough skins, leather, stone, bark and smoke: smooth noise of `scale` pixels
 * and `octaves` shifting the tone by up to ±amount / 2, its blotches drawn out by `stretch`
 * ([x, y] factors: a large x and small y make streaks down a pole) and moved up `rise` pixels,
 * so smoke or fire can drift between poses.
 */
export const grain = (seed, scale, amount, { stretch: [sx, sy] = [1, 1], rise = 0, octaves = 2 } = {}) => (x, y, t) =>
  t + (fractal(x * sx, (y + rise) * sy, scale, octaves, seed) - 0.5) * amount;
