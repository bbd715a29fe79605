// Carniçal: a hunched, starved flesh-eater, grey-green skin over ribs, long clawed arms hanging
// forward and a few torn rags.

import { OUTLINE, RAMPS } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { blend, capsule, circle, ellipse, polygon } from '../../kit/shapes.js';
import { WINDUP } from '../cell.js';
import { gait, skeleton, trunkEllipse } from './biped.js';
import { claws } from './claws.js';
import { arm, leg } from './parts.js';
import { creature } from './pen.js';
import { ASH, GHOUL } from './ramps.js';

const BUILD = { x: 66, hip: 30, hipW: 3, thigh: 15, shin: 15, ankle: 3, torso: 22, shoulderW: 4, drop: 3,
  upper: 12, fore: 12, neck: 2, headR: 6 };
const SKIN = { relief: 3, contrast: 1.15 };

// Hands from the shoulders and the claws' angle.
const ARMS = [
  { near: [-9, 19], far: [-14, 16], claw: 1.9 },
  { near: [-9, 18], far: [-14, 15], claw: 1.95 },
  { near: [-5, 20], far: [-16, 14], claw: 1.8 },
  { near: [-13, 17], far: [-10, 18], claw: 2.0 },
  { near: [10, -4], far: [2, -7], claw: -1.1 },
  { near: [-22, 6], far: [-20, 12], claw: 2.9 },
];

const MOTION = gait(6).map((m, pose) => ({ ...m, lean: m.lean + (pose === WINDUP ? 0.45 : 0.62), sink: m.sink + 2 }));

function head(pen, [x, y], r) {
  pen.fill(blend(3, circle(x + 1, y - 1, r), ellipse(x - 3, y + 3, r * 0.75, r * 0.55)), GHOUL, { relief: 4, contrast: 1.1 });
  // Sunken eye, a gaping mouth of teeth.
  pen.flat(ellipse(x - 3, y - 0.8, 1.8, 1.3), OUTLINE);
  pen.dot(x - 3.5, y - 1, '#e6f08a');
  pen.flat(polygon([[x - 8.5, y + 2.5], [x - 2, y + 3], [x - 7, y + 6.5]]), '#2a0d10');
  for (const [dx, dy] of [[-7, 3], [-5, 3], [-7, 5.5]]) pen.dot(x + dx, y + dy, RAMPS.bone[6]);
  pen.fill(capsule(x + 1, y - r + 2, x + 5, y + 1, 0.6), GHOUL, { base: 0.2, relief: 1 });
}

function draw(pen, pose) {
  const hold = ARMS[pose];
  const skel = skeleton(BUILD, { ...MOTION[pose], hands: { near: hold.near, far: hold.far } });
  const { hip, arms, along } = skel;
  const legLook = { ramp: GHOUL, r: [3, 2, 1.8], foot: [7, GHOUL], shade: SKIN };
  leg(pen, skel, 'far', legLook);
  arm(pen, skel, 'far', { ramp: GHOUL, r: [2.4, 1.8, 1.6], shade: SKIN });
  claws(pen, arms.far.hand, hold.claw + 0.2, RAMPS.bone, { length: 8 });
  leg(pen, skel, 'near', legLook);
  // Torn rags round the hips, a gaunt trunk with the spine and ribs showing.
  const hem = [-7, -4, -1, 2, 5].map((side, i) => along(hip, i % 2 ? -9 : -5, side));
  pen.fill(polygon([along(hip, 4, -7), along(hip, 4, 6), ...hem.reverse()]), ASH, { relief: 2, base: 0.5 });
  pen.fill(blend(4, trunkEllipse(skel, 16, 7, 9), trunkEllipse(skel, 6, 5, 6)), GHOUL, { ...SKIN, relief: 4 });
  for (let k = 0; k < 4; k++) {
    pen.fill(capsule(...along(hip, 11 + k * 3, -7), ...along(hip, 12 + k * 3, 1), 0.6), GHOUL, { base: 0.15, relief: 1 });
  }
  for (let k = 0; k < 5; k++) pen.fill(circle(...along(hip, 6 + k * 4, 6.5), 1.3), GHOUL, { base: 0.6, relief: 1 });
  head(pen, skel.head, BUILD.headR);
  arm(pen, skel, 'near', { ramp: GHOUL, r: [2.6, 2, 1.8], shade: SKIN });
  claws(pen, arms.near.hand, hold.claw, RAMPS.bone, { length: 9 });
  pen.fill(circle(...arms.near.hand, 2.2), GHOUL, { relief: 1.5 });
}

export const paintGhoul = creature(65, draw);
