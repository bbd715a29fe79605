// Sombra: a living shadow of dark violet smoke, two glowing eyes in a hooded head, long clawed
// arms, and a wisp of smoke where its legs should be.

import { blend, capsule, ellipse } from '../../kit/shapes.js';
import { IDLE_B, STRIKE, WINDUP } from '../cell.js';
import { grain } from '../../kit/texture.js';
import { gait, skeleton, trunkEllipse } from './biped.js';
import { claws } from './claws.js';
import { arm } from './parts.js';
import { creature } from './pen.js';
import { EYE_VIOLET, SMOKE } from './ramps.js';
import { wispTail } from './wisps.js';

const BUILD = { x: 62, hip: 30, hipW: 3, thigh: 14, shin: 14, ankle: 3, torso: 17, shoulderW: 5, drop: 3,
  upper: 10, fore: 10, neck: 1, headR: 6 };
const OUTLINE = '#05030a';

/** Smoke: the tone drifts with slow noise so the body seems to churn. */
const smoke = (seed) => ({ relief: 5, contrast: 1.1, base: 0.55, tone: grain(seed, 7, 0.5, { rise: seed * 3 }) });

const ARMS = [
  { near: [-6, 14], far: [-10, 11], claw: 2.1 },
  { near: [-6, 13], far: [-10, 10], claw: 2.15 },
  { near: [-8, 13], far: [-12, 9], claw: 2.2 },
  { near: [-4, 14], far: [-8, 12], claw: 2.0 },
  { near: [8, -9], far: [-2, -10], claw: -1.2 },
  { near: [-19, 3], far: [-17, 9], claw: 3.0 },
];

const MOTION = gait(0).map((m, pose) => ({ ...m, lean: pose === STRIKE ? 0.4 : pose === WINDUP ? -0.1 : 0.15,
  sink: pose === WINDUP ? 2 : 0, breath: pose % 2 }));
// Sideways drift of the tail: it swings between the walk frames.
const SWAY = [1, 2, -2, 3, 0, 5];

function draw(pen, pose) {
  const hold = ARMS[pose];
  const skel = skeleton(BUILD, { ...MOTION[pose], hands: { near: hold.near, far: hold.far } });
  const { hip, arms, head } = skel;
  arm(pen, skel, 'far', { ramp: SMOKE, r: [2.6, 2, 1.6], shade: smoke(pose) });
  claws(pen, arms.far.hand, hold.claw + 0.2, SMOKE.slice(2), { length: 6 });
  // Trunk, hood with its tip streaming back, and the tail of smoke.
  const body = blend(5, wispTail([hip[0] + 1, hip[1] - 2], 7, 10, SWAY[pose]), trunkEllipse(skel, 10, 8, 10),
    ellipse(head[0] + 1, head[1] + 1, 6.5, 7.5), capsule(head[0] + 3, head[1] - 4, head[0] + 12 + SWAY[pose], head[1] - 1, 3, 0.6));
  pen.fill(body, SMOKE, smoke(pose));
  // The hood's hollow and the eyes burning inside it.
  pen.fill(ellipse(head[0] - 2, head[1] + 1.5, 3.6, 3.4), SMOKE, { base: 0.05, relief: 1 });
  // The eyes narrow to slits on the second idle beat: the shadow flickers rather than breathes.
  const open = pose === IDLE_B ? 0.5 : 0.9;
  for (const dx of [-4, -1]) pen.flat(ellipse(head[0] + dx, head[1] + 1, 0.9, open), EYE_VIOLET);
  pen.dot(head[0] - 4, head[1] + 1, '#ffffff');
  arm(pen, skel, 'near', { ramp: SMOKE, r: [2.8, 2.2, 1.8], shade: smoke(pose + 7) });
  claws(pen, arms.near.hand, hold.claw, SMOKE.slice(2), { length: 7 });
}

export const paintShadow = creature(59, draw, OUTLINE);
