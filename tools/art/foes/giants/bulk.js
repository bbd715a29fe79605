// The frame of a massive biped facing left: how its body moves in each pose, where knees and
// elbows fall between the ends of a limb, and the heavy limbs themselves. Each giant dresses
// this frame in its own materials and adds its head, torso and weapon.

import { noise } from '../../kit/noise.js';
import { blend, box, circle, ellipse, union } from '../../kit/shapes.js';
import { STRIKE, WALK_A, WALK_B, WINDUP } from '../cell.js';
import { limb, twoBone } from '../geometry.js';
import { inked, shaded } from './figure.js';

/** The line the soles stand on, in the creatures' own coordinates; the fit moves it to the feet row. */
export const GROUND = 123.5;

/**
 * How the body moves in a pose: `rise` lifts chest, shoulders and head (breath); `stride` puts
 * the near leg forward (+1) or back (−1); `lean` moves the upper body right (+, coiling) or
 * left (−, lunging); `crouch` lowers the hips.
 */
export function motion(pose) {
  return [
    { rise: 0, stride: 0, lean: 0, crouch: 0 },
    { rise: 1.4, stride: 0, lean: 0, crouch: 0 },
    { rise: 0, stride: 1, lean: -1, crouch: 1 },
    { rise: 0, stride: -1, lean: -1, crouch: 1 },
    { rise: 0, stride: 0, lean: 4, crouch: 4 },
    { rise: 0, stride: 0.6, lean: -7, crouch: 3 },
  ][pose];
}

/**
 * Where the body is in a pose, from where it is at rest (`hip`, `belly`, `back`, `near` and
 * `far` shoulders, `head`): the breath lifts the upper body, the lean carries it (the head
 * furthest), the crouch lowers all of it, and the strike drops the head into the blow.
 */
export function frame(pose, rest) {
  const m = motion(pose);
  const at = ([x, y], lean, rise) => [x + m.lean * lean, y + m.crouch - m.rise * rise];
  const head = at(rest.head, 1.15, 1);
  return {
    ...rest,
    m,
    hip: at(rest.hip, 0.3, 0),
    belly: at(rest.belly, 0.8, 0.5),
    back: at(rest.back, 1, 1),
    near: at(rest.near, 1, 1),
    far: at(rest.far, 1, 1),
    head: [head[0], head[1] + (pose === STRIKE ? 3 : 0)],
  };
}

/**
 * A heavy leg from the hip to a foot planted at `foot` (its heel end; the toes point left),
 * the knee bent forward.
 * @param {{hip: number[], foot: number[], thigh: number, shin: number, lengths: number[], toe: number}} o
 */
function leg({ hip, foot, thigh, shin, lengths, toe }) {
  const ankle = [foot[0], foot[1] - shin * 1.1];
  const knee = twoBone(hip, ankle, lengths[0], lengths[1], 1).joint;
  return {
    hip,
    knee,
    ankle,
    limb: limb(hip, knee, ankle, [thigh, shin * 1.1, shin * 0.9], 3),
    foot: box(foot[0] - toe, foot[1] - shin * 1.5, foot[0] + shin * 0.7, foot[1], shin * 0.7),
  };
}

/**
 * A heavy arm from the shoulder to the hand, the elbow bent outwards: for an arm hanging down,
 * `side` 1 puts it to the right and −1 to the left.
 * @param {{shoulder: number[], hand: number[], upper: number, fore: number, lengths: number[], fist: number, side?: number}} o
 */
export function arm({ shoulder, hand, upper, fore, lengths, fist, side = 1 }) {
  const elbow = twoBone(shoulder, hand, lengths[0], lengths[1], -side).joint;
  return {
    elbow,
    hand,
    limb: limb(shoulder, elbow, hand, [upper, fore * 1.1, fore * 0.85], 3),
    fist: circle(...hand, fist),
  };
}

/** The point a fraction `t` of the way from a to b. */
export const between = ([ax, ay], [bx, by], t) => [ax + (bx - ax) * t, ay + (by - ay) * t];

/**
 * The two legs of a giant under hips at `hip`, feet on `ground` spread by `stance`; `stride`
 * (from `motion`) moves the near foot forward by `step` and the far one back, or the reverse.
 */
export function legs({ hip, ground = GROUND, stance, stride, step, ...limb }) {
  const at = (side) => leg({
    hip: [hip[0] + side * stance * 0.3, hip[1]],
    foot: [hip[0] + side * (stance * 0.5 + stride * step), ground],
    ...limb,
  });
  return { near: at(-1), far: at(1) };
}

/**
 * The weapon hand and the weapon's direction (radians) in each pose, for an arm that hangs
 * `hang` below the shoulder: resting on the ground, swaying in the walk, drawn back behind the
 * shoulder in the windup (the elbow dropped behind, clear of the face) and brought down in
 * front in the strike. `side` is the way the elbow bends, as for `arm`.
 */
export function heft(pose, [sx, sy], hang) {
  if (pose === WINDUP) return { hand: [sx + 0.4 * hang, sy - 0.32 * hang], angle: -0.3, side: -1 };
  if (pose === STRIKE) return { hand: [sx - 0.53 * hang, sy + 0.46 * hang], angle: 2.2, side: 1 };
  const sway = pose === WALK_A ? -2 : pose === WALK_B ? 2 : 0;
  return { hand: [sx - 5 + sway, sy + hang], angle: pose < WALK_A ? 1.72 : 1.95, side: 1 };
}

/**
 * The posed body of a giant: legs, a torso blended from belly, back, yoke and pelvis masses
 * (radii in `proportions`), the far arm hanging and the near arm holding its weapon.
 * @param {number} pose
 * @param {{rest: object, legs: object, belly: number[], back: number[], yoke: number[], pelvis: number[], arm: object, hang: number}} proportions
 */
export function body(pose, proportions) {
  const f = frame(pose, proportions.rest);
  const stride = legs({ hip: f.hip, stride: f.m.stride, ...proportions.legs });
  const torso = blend(7,
    ellipse(...f.belly, ...proportions.belly),
    ellipse(...f.back, ...proportions.back),
    ellipse(f.near[0] + 2, f.near[1] - 2, ...proportions.yoke),
    ellipse(f.hip[0], f.hip[1] - 3, ...proportions.pelvis));
  const farArm = arm({ ...proportions.arm, shoulder: f.far, hand: [f.far[0] - 4 + f.m.stride * 3, f.far[1] + proportions.hang] });
  const { hand, angle, side } = heft(pose, f.near, proportions.hang);
  const nearArm = arm({ ...proportions.arm, shoulder: f.near, hand, side, upper: proportions.arm.upper + 1, fore: proportions.arm.fore + 0.5 });
  return { f, stride, torso, farArm, nearArm, hand, angle };
}

/**
 * Layers of a limb in `ramp`, darker when it is on the far side of the body; a near limb is
 * inked round in the ramp's darkest colour so it stands out against the body behind it.
 */
export const limbLayers = (parts, ramp, far, o = {}) => [
  ...(far ? [] : [inked(union(...parts), ramp[0])]),
  ...parts.map((s) => shaded(s, ramp, { relief: 4, base: far ? 0.32 : 0.5, ...o })),
];

/** Fur texture: locks of hair hanging down, each lit on its left and shaded on its right. */
export const strands = (seed, depth = 0.2) => (x, y, t) => {
  const lock = (x + Math.sin(y * 0.3 + seed) * 1.5 + noise(x, y, 6, seed) * 3) / 3.5;
  return t + depth * (0.5 - (lock - Math.floor(lock)));
};

/**
 * The shape with a ragged edge of `amp` pixels: tufts of fur or fungus hanging down, from noise
 * stretched tall so the tufts read as locks.
 */
export const shaggy = (s, amp, seed) => ({
  d: (x, y) => s.d(x, y) + amp * (noise(x, y * 0.35, 2.2, seed) - 0.5) * 2,
  box: [s.box[0] - amp, s.box[1] - amp, s.box[2] + amp, s.box[3] + amp],
});
