// The shared two-legged body: a skeleton posed per atlas cell (legs and arms solved from where
// the feet and hands go) and the shapes of limbs, feet and trunk built on it. Creatures face
// left: the far side of the body is towards the left edge, the near side towards the viewer on
// the right, and knees bend forward while elbows bend back.

import { blend, capsule, ellipse, rotated } from '../../kit/shapes.js';
import { FEET_ROW } from '../cell.js';
import { limb, twoBone } from '../geometry.js';

const add = (p, dx, dy) => [p[0] + dx, p[1] + dy];

/**
 * How the body moves in each pose, before a creature's own changes: `breath` lifts the chest,
 * `sink` lowers the hips, `shift` moves them sideways, `lean` tips the trunk forward (radians),
 * `near`/`far` are each foot's [forward offset from the hip, lift].
 */
export function gait(stride) {
  return [
    { near: [1, 0], far: [-2, 0] },
    { near: [1, 0], far: [-2, 0], breath: 1 },
    { near: [stride, 0], far: [-stride, 2], sink: 1, lean: 0.06 },
    { near: [-stride, 2], far: [stride, 0], sink: 1, lean: 0.06 },
    { near: [stride * 0.8, 0], far: [-stride * 0.6, 0], sink: 2, lean: -0.14, shift: 2 },
    { near: [stride * 1.1, 0], far: [-stride * 1.3, 0], sink: 4, lean: 0.28, shift: -3 },
  ].map((m) => ({ breath: 0, sink: 0, shift: 0, lean: 0, ...m }));
}

/**
 * Joint positions of `build` in `motion`. A build gives, in pixels: x (hip centre), hip (hip
 * height), hipW (half the hip width), thigh, shin, ankle (ankle height), torso (hip to neck),
 * shoulderW (half the shoulder width), drop (neck to shoulder), upper, fore (arm bones), neck,
 * headR; motion also carries `hands.near`/`hands.far`: where each hand goes from its shoulder.
 */
export function skeleton(b, motion) {
  const m = motion;
  const hip = [b.x - m.shift, FEET_ROW - b.hip + m.sink];
  const [sn, cs] = [Math.sin(m.lean), Math.cos(m.lean)];
  const along = (from, dist, side = 0) => [from[0] - dist * sn + side * cs, from[1] - dist * cs - side * sn];
  const neck = add(along(hip, b.torso), 0, -m.breath);
  const shoulder = (side) => add(along(hip, b.torso - b.drop, side), 0, -m.breath);
  const foot = ([forward, lift], side) => [hip[0] + side - forward, FEET_ROW - b.ankle - lift];
  const legs = {};
  const arms = {};
  for (const [name, side] of [['near', 1], ['far', -1]]) {
    const root = add(hip, side * b.hipW, 0);
    const leg = twoBone(root, foot(m[name], side * b.hipW), b.thigh, b.shin, 1);
    legs[name] = { hip: root, knee: leg.joint, ankle: leg.end };
    const top = shoulder(side * b.shoulderW);
    const hand = m.hands?.[name] ?? [0, b.upper + b.fore];
    const arm = twoBone(top, add(top, hand[0], hand[1]), b.upper, b.fore, -1);
    arms[name] = { shoulder: top, elbow: arm.joint, hand: arm.end };
  }
  const head = along(neck, b.neck + b.headR, -1);
  return { build: b, hip, neck, head, legs, arms, lean: m.lean, along };
}

/** A leg or an arm with radii `r`: [at the hip or shoulder, at the knee or elbow, at the end]. */
export const legShape = (leg, r) => limb(leg.hip, leg.knee, leg.ankle, r);
export const armShape = (arm, r) => limb(arm.shoulder, arm.elbow, arm.hand, r);

/** A foot or boot from the ankle forward, `length` to the toe, its sole `drop` below the ankle. */
export function footShape(ankle, length, drop) {
  const r = drop / 2 + 0.5;
  const mid = ankle[1] + drop - r;
  return blend(2, capsule(ankle[0] + 1.5, mid, ankle[0] - length + r, mid, r, r * 0.8),
    capsule(...ankle, ankle[0], mid, 2));
}

/** An ellipse centred `dist` up the trunk, tipped with it. */
export function trunkEllipse(skel, dist, rx, ry, side = 0) {
  const [cx, cy] = skel.along(skel.hip, dist, side);
  return rotated(ellipse(cx, cy, rx, ry), -skel.lean, cx, cy);
}

/**
 * The skeleton of a body holding a shaft in both hands: the near hand goes to `near` from its
 * shoulder, the far hand grips `lower` px back down the shaft, which points along `angle`.
 */
export function twoHanded(b, motion, near, angle, lower) {
  const loose = skeleton(b, { ...motion, hands: { near } });
  const lead = loose.arms.near.hand;
  const grip = [lead[0] - Math.cos(angle) * lower, lead[1] - Math.sin(angle) * lower];
  const shoulder = loose.arms.far.shoulder;
  return skeleton(b, { ...motion, hands: { near, far: [grip[0] - shoulder[0], grip[1] - shoulder[1]] } });
}
