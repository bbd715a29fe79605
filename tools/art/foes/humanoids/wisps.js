// The smoky lower body of the floating dead: a trunk that narrows into a trailing wisp whose
// tip touches the ground row.

import { blend, capsule } from '../../kit/shapes.js';
import { FEET_ROW } from '../cell.js';

/**
 * A body narrowing from `waist` (its centre, `half` its half width) to a point on the ground,
 * curling `back` px behind (right) and bowing by `sway` in the middle.
 */
export function wispTail(waist, half, back, sway) {
  const steps = 6;
  const at = (t) => [waist[0] + back * t * t + sway * Math.sin(t * Math.PI), waist[1] + (FEET_ROW - 0.6 - waist[1]) * t];
  const width = (t) => half * (1 - t) ** 1.3 + 0.6;
  const parts = [];
  for (let i = 0; i < steps; i++) parts.push(capsule(...at(i / steps), ...at((i + 1) / steps), width(i / steps), width((i + 1) / steps)));
  return blend(2, ...parts);
}
