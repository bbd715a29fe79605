// Strokes along curves: points sampled along a path and tubes of capsules through them that
// taper from one end to the other (roots, flame tongues, straps, cords, bow limbs).

import { capsule, union } from './shapes.js';

/** `n + 1` points of f(t) for t from 0 to 1. */
export const along = (n, f) => Array.from({ length: n + 1 }, (_, i) => f(i / n));

/** Point at t on the quadratic curve from a through the pull of b to c. */
export const bend = (a, b, c, t) => [0, 1].map((i) => (1 - t) ** 2 * a[i] + 2 * (1 - t) * t * b[i] + t * t * c[i]);

/** Radius at point i of n + 1 points, going evenly from r0 at the first to r1 at the last. */
export const taper = (r0, r1, n) => (i) => r0 + ((r1 - r0) * i) / n;

/** A tube through the points (at least two), its radius going from r0 at the first to r1 at the last. */
export function tube(points, r0, r1 = r0) {
  const radius = taper(r0, r1, points.length - 1);
  return union(...points.slice(1).map((p, i) => capsule(...points[i], ...p, radius(i), radius(i + 1))));
}
