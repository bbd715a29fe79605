// Points, joints and limbs for posing bodies. Angles are radians in screen coordinates: 0 points
// right, π/2 down, π left.

import { blend, capsule } from '../kit/shapes.js';

/** The point `dist` from `p` along `angle`, `side` to its right-hand normal. */
export function ray(p, angle, dist, side = 0) {
  const [c, s] = [Math.cos(angle), Math.sin(angle)];
  return [p[0] + c * dist - s * side, p[1] + s * dist + c * side];
}

/**
 * The middle joint of a two-bone limb from `a` reaching for `b` with bones `l1` and `l2`, and
 * where the limb ends (`b`, or as far towards it as the bones go). `bend` 1 puts the joint on
 * the left of a downward limb, −1 on its right.
 */
export function twoBone(a, b, l1, l2, bend) {
  const dx = b[0] - a[0];
  const dy = b[1] - a[1];
  const far = Math.hypot(dx, dy) || 1e-6;
  const d = Math.min(far, l1 + l2 - 1e-3);
  const [ux, uy] = [dx / far, dy / far];
  const along = (l1 * l1 - l2 * l2 + d * d) / (2 * d);
  const h = Math.sqrt(Math.max(0, l1 * l1 - along * along));
  return {
    joint: [a[0] + ux * along - uy * h * bend, a[1] + uy * along + ux * h * bend],
    end: [a[0] + ux * d, a[1] + uy * d],
  };
}

/**
 * A two-bone limb from `from` through `joint` to `to`, tapering from radius ra at its root
 * through rj at the joint to rb at its end, the joint rounded over `smooth` px.
 */
export const limb = (from, joint, to, [ra, rj, rb], smooth = 1.5) =>
  blend(smooth, capsule(...from, ...joint, ra, rj), capsule(...joint, ...to, rj, rb));
