// Curved tapering strokes (roots, flame tongues) as chains of capsules along a quadratic curve.

import { capsule, union } from '../kit/shapes.js';

/** Point at t on the quadratic curve from a through the pull of b to c. */
export const bend = (a, b, c, t) => [0, 1].map((i) => (1 - t) ** 2 * a[i] + 2 * (1 - t) * t * b[i] + t * t * c[i]);

/**
 * The curve from `from` bent towards `pull` to `to`, its radius running from r0 to r1; answers
 * the shape and its points (steps + 1 of them) for decorating along it.
 */
export function stroke(from, pull, to, r0, r1, steps = 10) {
  const points = Array.from({ length: steps + 1 }, (_, k) => bend(from, pull, to, k / steps));
  const radius = (k) => r0 + ((r1 - r0) * k) / steps;
  const shape = union(...points.slice(1).map((p, k) => capsule(...points[k], ...p, radius(k), radius(k + 1))));
  return { shape, points, radius };
}
