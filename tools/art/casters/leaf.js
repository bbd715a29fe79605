// A pointed leaf: two overlapping circles leave a lens with tips at both ends.

import { circle, intersect, rotated } from '../kit/shapes.js';

/** A leaf `length` long centred at (x, y), turned `angle` radians from pointing right. */
export function leaf(x, y, length, angle) {
  const half = length / 2;
  // Circles of radius r whose centres sit `off` either side give a lens `length` long, a third as wide.
  const r = half * 1.7;
  const off = Math.sqrt(r * r - half * half);
  return rotated(intersect(circle(x, y - off, r), circle(x, y + off, r)), angle, x, y);
}
