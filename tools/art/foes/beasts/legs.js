// Jointed legs for the arthropods: hip, knee(s) and foot joined by tapering capsules, so one
// description serves a spider's eight legs and a scorpion's pincer arms alike.

import { capsule, union } from '../../kit/shapes.js';

/**
 * A leg through `points` ([x, y] from hip to foot), `thick` at the hip thinning to `thin` at
 * the foot.
 */
export function jointedLeg(points, thick, thin) {
  const radius = (i) => thick + ((thin - thick) * i) / (points.length - 1);
  const parts = [];
  for (let i = 0; i + 1 < points.length; i++) {
    const [[ax, ay], [bx, by]] = [points[i], points[i + 1]];
    parts.push(capsule(ax, ay, bx, by, radius(i), radius(i + 1)));
  }
  return union(...parts);
}

/**
 * Joints of a leg with a raised knee: from `hip` up to a knee `rise` above it, down to a foot on
 * the `ground` row `span` from the hip (negative spans point left).
 */
export function kneeLeg(hip, span, rise, ground) {
  const [hx, hy] = hip;
  const knee = [hx + span * 0.45, hy - rise];
  const ankle = [hx + span * 0.85, ground - 3];
  return [hip, knee, ankle, [hx + span, ground]];
}
