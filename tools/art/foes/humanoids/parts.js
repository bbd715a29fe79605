// Painting the body parts every humanoid shares on its skeleton. The far limbs are painted first
// and darker so the near ones read in front of them.

import { noise } from '../../kit/noise.js';
import { circle, polygon, union } from '../../kit/shapes.js';
import { FEET_ROW } from '../cell.js';
import { armShape, footShape, legShape } from './biped.js';

/** Shading of limbs on the far side of the body. */
const FAR = { base: 0.3, contrast: 0.7 };

/** One leg with its foot: `r` the thigh, knee and ankle radii, `foot` [length, ramp]. */
export function leg(pen, skel, side, { ramp, r, foot: [length, boot], shade = {} }) {
  const l = skel.legs[side];
  const look = side === 'far' ? { ...shade, ...FAR } : shade;
  pen.fill(legShape(l, r), ramp, look);
  pen.fill(footShape(l.ankle, length, skel.build.ankle), boot, look);
}

/** One arm: `r` the shoulder, elbow and wrist radii. */
export function arm(pen, skel, side, { ramp, r, shade = {} }) {
  const look = side === 'far' ? { ...shade, ...FAR } : shade;
  pen.fill(armShape(skel.arms[side], r), ramp, look);
}

/**
 * Cloth hanging from the shoulders behind the body: its top reaches `width` px behind the near
 * shoulder, its hem `hem` px above the ground and `flare` px behind the hips, blown by `stir`
 * and torn `tatters` px deep.
 */
export function cape(pen, skel, ramp, { hem, flare, stir = 0, tatters: tatterDepth = 0, seed = 0, width = 3 }) {
  const { neck, arms } = skel;
  const top = [[arms.far.shoulder[0] + 1, neck[1] + 1], [neck[0], neck[1] - 1], [arms.near.shoulder[0] + width, arms.near.shoulder[1]]];
  const backX = skel.hip[0] + flare + stir;
  const frontX = skel.hip[0] - 4 + stir / 2;
  const hemY = FEET_ROW - hem;
  const hemPoints = tatters([backX, hemY - tatterDepth], [frontX, hemY + 1 - tatterDepth], 3, tatterDepth, 0, seed);
  pen.fill(polygon([...top, [backX - 2, (neck[1] + hemY) / 2], ...hemPoints]), ramp, { relief: 5, base: 0.35, gradient: 0.2 });
}

/** A round shoulder plate of radius `r` with a spike rising `spike` px up and back. */
export function pauldronShape([x, y], r, spike) {
  return union(circle(x, y, r), polygon([[x - r * 0.6, y - r * 0.4], [x + 3, y - r - spike], [x + r * 0.75, y - r * 0.25]]));
}

/**
 * Points of a ragged hem from `a` to `b`: `count` tongues hanging up to `length` px, their tips
 * blown `sway` px sideways. Append them to a polygon's outline.
 */
export function tatters(a, b, count, length, sway, seed) {
  const points = [a];
  for (let k = 0; k < count; k++) {
    const mid = (k + 0.5) / count;
    const end = (k + 1) / count;
    const long = length * (0.55 + 0.45 * noise(k * 3, seed, 1, 5));
    points.push([a[0] + (b[0] - a[0]) * mid + sway, a[1] + (b[1] - a[1]) * mid + long],
      [a[0] + (b[0] - a[0]) * end, a[1] + (b[1] - a[1]) * end]);
  }
  return points;
}
