// Crystals as faceted prisms: the face turned to the light in a high step of the ramp, the other
// in a low one and a bright ridge between them, flat steps so they read as cut stone rather
// than rounded volumes.

import { capsule, polygon } from '../../kit/shapes.js';
import { flatly } from './figure.js';

const LIGHT = [-0.6, -0.8];

/**
 * A prism from a to b, `wa` wide at a and `wb` at b (0 for a point). `light` shifts both faces
 * up or down the ramp.
 */
export function prism([ax, ay], [bx, by], wa, wb, ramp, light = 0) {
  const l = Math.hypot(bx - ax, by - ay) || 1;
  const [px, py] = [-(by - ay) / l, (bx - ax) / l];
  const edge = (s) => [[ax + px * s * wa / 2, ay + py * s * wa / 2], [bx + px * s * wb / 2, by + py * s * wb / 2]];
  const [lit, dark] = px * LIGHT[0] + py * LIGHT[1] > 0 ? [1, -1] : [-1, 1];
  const step = (k) => ramp[Math.min(ramp.length - 1, Math.max(0, ramp.length - 1 + k + light))];
  const mid = [[ax, ay], [bx, by]];
  const [e1, e2] = [edge(lit), edge(dark)];
  return [
    flatly(polygon([e1[0], e1[1], mid[1], mid[0]]), step(-1)),
    flatly(polygon([mid[0], mid[1], e2[1], e2[0]]), step(-3)),
    flatly(capsule(ax + px * lit * 0.6, ay + py * lit * 0.6, bx + (ax - bx) * 0.1, by + (ay - by) * 0.1, 0.45), step(0)),
  ];
}

/** A pointed shard growing from `base` for `length` pixels, leaning `lean` radians from upright. */
export const shard = ([bx, by], length, width, lean, ramp, light = 0) =>
  prism([bx, by], [bx + Math.sin(lean) * length, by - Math.cos(lean) * length], width, 0, ramp, light);
