// Cavaleiro do Ocaso: a tall knight in violet-black plate, a ragged dusky cape, a helm crowned
// with a crescent, and a long sword; the sunset glints orange-violet on every lit edge.

import { OUTLINE, RAMPS } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { box, capsule, circle, cut, polygon, union } from '../../kit/shapes.js';
import { STRIKE, WINDUP } from '../cell.js';
import { gait, skeleton, trunkEllipse } from './biped.js';
import { arm, cape, leg, pauldronShape } from './parts.js';
import { creature } from './pen.js';
import { DUSK_PLATE, PLUM } from './ramps.js';
import { sword } from './weapons.js';

const BUILD = { x: 64, hip: 39, hipW: 3.5, thigh: 19, shin: 18, ankle: 4, torso: 24, shoulderW: 6, drop: 4,
  upper: 12, fore: 11, neck: 1.5, headR: 6.5 };
const PLATE = { relief: 4, contrast: 1.25, dither: 0.3 };

const ARMS = [
  { near: [-6, 16], far: [-5, 21], blade: 2.55 },
  { near: [-6, 16], far: [-5, 20], blade: 2.6 },
  { near: [-4, 17], far: [-2, 21], blade: 2.5 },
  { near: [-8, 15], far: [-8, 20], blade: 2.65 },
  { near: [10, -8], far: [-7, 4], blade: -0.55 },
  { near: [-21, 2], far: [-10, 12], blade: 3.05 },
];

const MOTION = gait(7);

function helm(pen, [x, y], r) {
  const crescent = cut(circle(x + 1, y - r - 4.5, 6), circle(x + 1, y - r - 8, 6));
  pen.fill(crescent, RAMPS.copper, { relief: 1.5, base: 0.6, contrast: 1.3 });
  const shell = union(circle(x, y, r), box(x - r + 0.5, y - 1, x + r, y + r + 1.5, 1), polygon([[x - r - 1.5, y + 2], [x - r + 1, y - 1], [x - r + 1, y + 5]]));
  pen.fill(shell, DUSK_PLATE, PLATE);
  pen.flat(box(x - r - 1, y + 0.3, x + 1.5, y + 1.4), OUTLINE);
  pen.dot(x - 3, y + 0.5, '#ff9a4a');
}

function draw(pen, pose) {
  const hold = ARMS[pose];
  const skel = skeleton(BUILD, { ...MOTION[pose], hands: { near: hold.near, far: hold.far } });
  const { hip, arms, along } = skel;
  const stir = pose === STRIKE ? 6 : pose === WINDUP ? -2 : pose % 2;
  cape(pen, skel, PLUM, { hem: 8, flare: 17, stir, tatters: 5, seed: 9, width: 6 });
  const legLook = { ramp: DUSK_PLATE, r: [4.6, 3.6, 2.8], foot: [9, DUSK_PLATE], shade: PLATE };
  leg(pen, skel, 'far', legLook);
  arm(pen, skel, 'far', { ramp: DUSK_PLATE, r: [3.6, 3, 2.6], shade: PLATE });
  pen.fill(circle(...arms.far.hand, 2.6), DUSK_PLATE, { ...PLATE, base: 0.35 });
  leg(pen, skel, 'near', legLook);
  // Tassets over the hips, a breastplate with a ridge and a plum sash.
  pen.fill(polygon([along(hip, 6, -8), along(hip, 6, 7), along(hip, -8, 6), along(hip, -9, -8)]), DUSK_PLATE, PLATE);
  pen.fill(trunkEllipse(skel, 15, 10, 10), DUSK_PLATE, { ...PLATE, relief: 6 });
  pen.fill(capsule(...along(hip, 23, -3), ...along(hip, 9, -4), 0.8), DUSK_PLATE, { base: 0.8, relief: 1 });
  pen.fill(capsule(...along(hip, 6, -9), ...along(hip, 6, 8), 1.6), PLUM, { relief: 1.5 });
  helm(pen, skel.head, BUILD.headR);
  pen.fill(pauldronShape(arms.near.shoulder, 6, 4), DUSK_PLATE, PLATE);
  arm(pen, skel, 'near', { ramp: DUSK_PLATE, r: [3.6, 3, 2.6], shade: PLATE });
  sword(pen, arms.near.hand, hold.blade, { length: 30, width: 3.6, grip: 6, guard: 5, hilt: DUSK_PLATE });
  pen.fill(circle(...arms.near.hand, 2.7), DUSK_PLATE, PLATE);
}

export const paintDuskKnight = creature(85, draw);
