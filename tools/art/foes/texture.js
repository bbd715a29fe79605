// Surface textures of the monsters as tone adjustments for `fill`: hair flecks and the seams
// between body plates (their grain is the kit's, see kit/texture.js).

import { hash } from '../kit/noise.js';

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
