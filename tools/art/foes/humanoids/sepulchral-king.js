// Rei Sepulcral: the salt crypt's dead king, a mummified skeleton under a rotted royal mantle,
// a gold crown on the skull, pale fire in the sockets and a great sword.

import { OUTLINE, RAMPS } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { box, capsule, circle, ellipse, polygon, union } from '../../kit/shapes.js';
import { STRIKE, WINDUP } from '../cell.js';
import { gait, skeleton, trunkEllipse } from './biped.js';
import { arm, cape, leg } from './parts.js';
import { creature } from './pen.js';
import { ASH, EYE_PALE, MUMMY, ROYAL_ROT } from './ramps.js';
import { sword } from './weapons.js';

const BUILD = { x: 64, hip: 50, hipW: 4, thigh: 25, shin: 24, ankle: 4, torso: 31, shoulderW: 8, drop: 5,
  upper: 16, fore: 15, neck: 3, headR: 7.5 };
const WRAPS = { relief: 2.5, contrast: 1.1, tone: (x, y, t) => t + ((x + y * 2) % 5 === 0 ? -0.18 : 0) };
const GOLD = { relief: 1.5, contrast: 1.3, base: 0.6 };

const ARMS = [
  { near: [-10, 18], far: [-5, 27], blade: 2.2 },
  { near: [-10, 18], far: [-5, 26], blade: 2.22 },
  { near: [-9, 19], far: [-2, 27], blade: 2.15 },
  { near: [-11, 17], far: [-8, 26], blade: 2.3 },
  { near: [9, -3], far: [-12, 6], blade: -0.9 },
  { near: [-24, 6], far: [-8, 16], blade: 2.95 },
];

const MOTION = gait(8).map((m, pose) => (pose === WINDUP ? { ...m, sink: 5 } : m));

function skull(pen, [x, y], r) {
  pen.fill(union(circle(x, y, r), box(x - r + 1.5, y + 1, x + 1.5, y + r + 1.5, 2.2)), RAMPS.bone,
    { relief: 4, contrast: 1.1, base: 0.85 });
  // Deep sockets burning pale, a nose hole, a jaw of teeth.
  pen.flat(ellipse(x - 4, y + 1, 2.3, 2), OUTLINE);
  pen.flat(ellipse(x + 0.8, y + 1, 1.8, 2), OUTLINE);
  for (const [dx, dy] of [[-4.5, 0.6], [-3.5, 0.6], [0.5, 0.6]]) pen.dot(x + dx, y + dy, EYE_PALE);
  pen.flat(polygon([[x - 2.8, y + 3], [x - 1.2, y + 3], [x - 2, y + 5]]), OUTLINE);
  pen.flat(box(x - r + 1.5, y + r - 1.2, x + 1, y + r - 0.4), RAMPS.bone[1]);
  for (let i = 0; i < 4; i++) pen.dot(x - 5.5 + i * 2, y + r - 0.2, RAMPS.bone[2]);
  // Crown: a gold band with five points, the middle tallest, and a red stone.
  const band = y - r + 2;
  const points = [-7, -4, -1, 2, 5].map((dx, i) => polygon([[x + dx - 1.4, band], [x + dx, band - (i === 2 ? 7 : 5)], [x + dx + 1.4, band]]));
  pen.fill(union(box(x - r - 0.5, band - 1, x + r + 0.5, band + 2.5, 0.5), ...points), RAMPS.gold, GOLD);
  pen.fill(circle(x - 1, band + 0.8, 1.1), RAMPS.cloth, { base: 0.8, relief: 1 });
}

function draw(pen, pose) {
  const hold = ARMS[pose];
  const skel = skeleton(BUILD, { ...MOTION[pose], hands: { near: hold.near, far: hold.far } });
  const { hip, arms, along } = skel;
  const stir = pose === STRIKE ? 7 : pose === WINDUP ? -3 : pose % 2;
  cape(pen, skel, ROYAL_ROT, { hem: 1, flare: 26, stir, tatters: 5, seed: 2, width: 11 });
  // A high standing collar behind the skull, the mantle's rotted lining showing inside it.
  const [hx, hy] = skel.head;
  pen.fill(polygon([[hx - 2, hy + 9], [hx + 1, hy - 4], [hx + 9, hy - 9], [hx + 13, hy + 2], [hx + 10, hy + 12]]), ROYAL_ROT,
    { relief: 3, base: 0.6 });
  pen.fill(polygon([[hx + 1, hy + 7], [hx + 3, hy - 2], [hx + 8.5, hy - 6], [hx + 10.5, hy + 3], [hx + 8, hy + 10]]), MUMMY,
    { relief: 2, base: 0.25 });
  const legLook = { ramp: MUMMY, r: [4.2, 3, 2.4], foot: [9, RAMPS.bone], shade: WRAPS };
  leg(pen, skel, 'far', legLook);
  arm(pen, skel, 'far', { ramp: MUMMY, r: [3.4, 2.6, 2.2], shade: WRAPS });
  pen.fill(circle(...arms.far.hand, 2.4), RAMPS.bone, { base: 0.35 });
  leg(pen, skel, 'near', legLook);
  // Rotted loincloth and kilt, a shrunken chest of ribs, the mantle's front falling from the shoulders.
  pen.fill(polygon([along(hip, 5, -9), along(hip, 5, 8), along(hip, -20, 7), along(hip, -16, 2), along(hip, -21, -3),
    along(hip, -16, -9)]), ROYAL_ROT, { relief: 3, base: 0.45 });
  pen.fill(trunkEllipse(skel, 19, 9, 12), MUMMY, { relief: 5 });
  for (let k = 0; k < 4; k++) {
    const y = 13 + k * 3.5;
    pen.fill(capsule(...along(hip, y + 1, -8), ...along(hip, y, 3), 0.7), RAMPS.bone, { base: 0.7, relief: 1 });
  }
  pen.fill(capsule(...along(hip, 5, -10), ...along(hip, 5, 9), 1.8), RAMPS.gold, GOLD);
  pen.fill(polygon([along(hip, 32, -11), along(hip, 31, 2), along(hip, 24, -1), along(hip, 20, -9)]), ROYAL_ROT, { relief: 3 });
  // The mantle's collar of grey, moth-eaten fur.
  pen.fill(union(circle(...along(hip, 31, -7), 4), circle(...along(hip, 32, -2), 4), circle(...along(hip, 31, 4), 4)),
    ASH, { relief: 3, base: 0.55, tone: (x, y, t) => t + ((x * 3 + y) % 4 === 0 ? -0.25 : 0) });
  skull(pen, skel.head, BUILD.headR);
  pen.fill(circle(...arms.near.shoulder, 5.5), ROYAL_ROT, { relief: 4 });
  arm(pen, skel, 'near', { ramp: MUMMY, r: [3.4, 2.6, 2.2], shade: WRAPS });
  sword(pen, arms.near.hand, hold.blade, { length: 36, width: 5, grip: 7, guard: 6, steel: RAMPS.iron, hilt: RAMPS.gold });
  pen.fill(circle(...arms.near.hand, 2.6), RAMPS.bone, { relief: 2 });
}

export const paintSepulchralKing = creature(112, draw);
