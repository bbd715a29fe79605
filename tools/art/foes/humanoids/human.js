// Guerreiro renegado: a deserter in grey plate under an ochre tabard, dark cape behind, a closed
// helm with a visor slit, a square ochre shield with a cross and a sword.

import { OUTLINE, RAMPS } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { box, capsule, circle, polygon, union } from '../../kit/shapes.js';
import { STRIKE, WINDUP } from '../cell.js';
import { gait, skeleton, trunkEllipse } from './biped.js';
import { arm, cape, leg } from './parts.js';
import { creature } from './pen.js';
import { CAPE, OCHRE } from './ramps.js';
import { squareShield, sword } from './weapons.js';

const BUILD = { x: 64, hip: 36, hipW: 3.5, thigh: 17, shin: 17, ankle: 4, torso: 22, shoulderW: 6, drop: 3.5,
  upper: 11, fore: 10, neck: 1.5, headR: 7 };

// Sword hand (near) and shield hand (far) from their shoulders, and the blade's angle.
const ARMS = [
  { near: [-3, 18], far: [-6, 13], blade: 2.35 },
  { near: [-3, 18], far: [-6, 13], blade: 2.4 },
  { near: [-1, 18], far: [-5, 14], blade: 2.3 },
  { near: [-5, 17], far: [-7, 12], blade: 2.45 },
  { near: [9, -6], far: [-9, 9], blade: -0.75 },
  { near: [-19, 4], far: [-5, 14], blade: 3.0 },
];

const MOTION = gait(6);

function helm(pen, [x, y], r) {
  const shell = union(circle(x, y, r), box(x - r, y - 1, x + r - 0.5, y + r + 1.5, 1.5));
  pen.fill(shell, RAMPS.steel, { relief: 4, contrast: 1.1 });
  pen.fill(capsule(x - 1, y - r + 0.6, x + r - 1.5, y - r + 1.5, 0.9), RAMPS.steel, { base: 0.75, relief: 1 });
  pen.flat(box(x - r - 0.5, y + 0.2, x + 2, y + 1.3), OUTLINE);
  for (const [dx, dy] of [[-4, 3], [-2, 3], [-3, 4.5]]) pen.dot(x + dx, y + dy, RAMPS.steel[1]);
}

function draw(pen, pose) {
  const hold = ARMS[pose];
  const skel = skeleton(BUILD, { ...MOTION[pose], hands: { near: hold.near, far: hold.far } });
  const { hip, arms } = skel;
  const stir = pose === STRIKE ? 5 : pose === WINDUP ? -2 : pose % 2;
  cape(pen, skel, CAPE, { hem: 14, flare: 15, stir, tatters: 3, seed: 3, width: 5 });
  const legLook = { ramp: RAMPS.steel, r: [4.6, 3.6, 2.8], foot: [9, RAMPS.iron] };
  leg(pen, skel, 'far', legLook);
  arm(pen, skel, 'far', { ramp: RAMPS.steel, r: [3.6, 3, 2.5] });
  leg(pen, skel, 'near', legLook);
  pen.fill(trunkEllipse(skel, 5, 8, 6.5), RAMPS.iron, { relief: 3 });
  pen.fill(trunkEllipse(skel, 15, 10, 9.5), RAMPS.steel, { relief: 5, contrast: 1.1 });
  const { along } = skel;
  const tabard = polygon([along(hip, 22, -7), along(hip, 22, 4), along(hip, -12, 5), along(hip, -13, -1),
    along(hip, -12, -7)]);
  pen.fill(tabard, OCHRE, { relief: 3, base: 0.5, gradient: 0.15 });
  pen.fill(capsule(...along(hip, 5, -8.5), ...along(hip, 5, 7.5), 1.5), RAMPS.leather, { relief: 1 });
  pen.fill(box(...along(hip, 6.5, -4), ...along(hip, 3.5, -1)), RAMPS.gold, { relief: 1 });
  helm(pen, skel.head, BUILD.headR);
  squareShield(pen, arms.far.hand, 16, 19, OCHRE, RAMPS.iron, RAMPS.cloth);
  pen.fill(circle(...arms.near.shoulder, 5), RAMPS.steel, { relief: 3, contrast: 1.1 });
  arm(pen, skel, 'near', { ramp: RAMPS.steel, r: [3.6, 3, 2.5] });
  sword(pen, arms.near.hand, hold.blade, { length: 22, width: 3.4 });
  pen.fill(circle(...arms.near.hand, 2.6), RAMPS.leather, { relief: 1.5 });
}

export const paintHuman = creature(78, draw);
