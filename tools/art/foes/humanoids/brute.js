// Bruto: a hulking bald thug, bare-chested under crossed leather straps, swinging a spiked club.

import { OUTLINE, RAMPS } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { blend, capsule, circle, ellipse, polygon } from '../../kit/shapes.js';
import { ray } from '../geometry.js';
import { gait, skeleton, trunkEllipse } from './biped.js';
import { arm, leg } from './parts.js';
import { creature } from './pen.js';

const BUILD = { x: 62, hip: 31, hipW: 5, thigh: 15, shin: 14, ankle: 4, torso: 25, shoulderW: 9, drop: 6,
  upper: 13, fore: 12, neck: 0, headR: 6 };
const SKIN = RAMPS.skin;
const MUSCLE = { relief: 5, contrast: 1.15 };

const ARMS = [
  { near: [-2, 22], far: [-6, 20], club: 2.5 },
  { near: [-2, 21], far: [-6, 19], club: 2.45 },
  { near: [0, 22], far: [-8, 19], club: 2.35 },
  { near: [-4, 21], far: [-4, 20], club: 2.6 },
  { near: [6, -10], far: [-10, 12], club: -0.4 },
  { near: [-22, 8], far: [-4, 18], club: 2.7 },
];

const MOTION = gait(6).map((m) => ({ ...m, lean: m.lean + 0.12 }));

function club(pen, hand, angle) {
  const end = ray(hand, angle, 25);
  pen.fill(capsule(...ray(hand, angle, -4), ...end, 1.7, 4.6), RAMPS.bark, { relief: 3, contrast: 1.1 });
  for (let k = 0; k < 5; k++) {
    const at = ray(hand, angle, 12 + k * 3, k % 2 ? 3.6 : -3.6);
    const out = ray(hand, angle, 12 + k * 3 + 0.5, k % 2 ? 6.5 : -6.5);
    pen.fill(capsule(...at, ...out, 1.2, 0.3), RAMPS.steel, { relief: 1, base: 0.55 });
  }
  pen.fill(capsule(...ray(hand, angle, 4), ...ray(hand, angle, 7), 2.2), RAMPS.leather, { relief: 1 });
}

function head(pen, [x, y], r) {
  pen.fill(blend(3, circle(x + 1, y, r), ellipse(x - 1.5, y + 3.5, r * 0.8, r * 0.7)), SKIN, { relief: 4, contrast: 1.1 });
  pen.fill(capsule(x - r, y - 0.5, x - 1, y - 0.8, 1.2), SKIN, { base: 0.3, relief: 1 });
  pen.dot(x - 4, y + 0.5, OUTLINE);
  pen.dot(x - 1, y + 0.5, OUTLINE);
  pen.fill(capsule(x - 5.5, y + 5, x - 1.5, y + 5.3, 0.6), SKIN, { base: 0.05 });
  pen.fill(ellipse(x + 4, y + 1, 1.3, 2), SKIN, { base: 0.35, relief: 1 });
}

function draw(pen, pose) {
  const hold = ARMS[pose];
  const skel = skeleton(BUILD, { ...MOTION[pose], hands: { near: hold.near, far: hold.far } });
  const { hip, arms, along } = skel;
  const legLook = { ramp: RAMPS.hide, r: [6, 4.6, 3.6], foot: [9, RAMPS.leather] };
  leg(pen, skel, 'far', legLook);
  arm(pen, skel, 'far', { ramp: SKIN, r: [5.5, 4.5, 3.6], shade: MUSCLE });
  pen.fill(circle(...arms.far.hand, 3.4), SKIN, { base: 0.35 });
  leg(pen, skel, 'near', legLook);
  // Barrel chest and belly, a wide belt, straps crossing the chest.
  pen.fill(trunkEllipse(skel, 6, 10, 8), RAMPS.hide, { relief: 4 });
  pen.fill(blend(5, trunkEllipse(skel, 19, 13, 10), trunkEllipse(skel, 10, 10, 8, -2)), SKIN, { ...MUSCLE, relief: 7 });
  // Slabs of pectoral and belly so the bare chest reads as muscle.
  for (const side of [-6, 2]) pen.fill(trunkEllipse(skel, 21, 5, 4, side), SKIN, { ...MUSCLE, relief: 3, base: 0.55 });
  pen.fill(trunkEllipse(skel, 11, 6, 5.5, -3), SKIN, { ...MUSCLE, relief: 3, base: 0.45 });
  pen.fill(capsule(...along(hip, 26, 7), ...along(hip, 7, -9), 1.6), RAMPS.leather, { relief: 1.5 });
  pen.fill(capsule(...along(hip, 26, -4), ...along(hip, 9, 6), 1.4), RAMPS.leather, { relief: 1.5, base: 0.4 });
  pen.fill(circle(...along(hip, 17, 0), 1.6), RAMPS.iron, { base: 0.7, relief: 1 });
  pen.fill(polygon([along(hip, 8, -11), along(hip, 8, 10), along(hip, 3, 10), along(hip, 3, -11)]), RAMPS.leather, { relief: 2 });
  pen.fill(circle(...along(hip, 5.5, -5), 1.8), RAMPS.iron, { relief: 1, base: 0.7 });
  head(pen, skel.head, BUILD.headR);
  arm(pen, skel, 'near', { ramp: SKIN, r: [6, 5, 3.8], shade: MUSCLE });
  pen.fill(capsule(...arms.near.elbow, ...arms.near.hand, 3.9, 3.4), RAMPS.leather, { relief: 2, base: 0.4 });
  club(pen, arms.near.hand, hold.club);
  pen.fill(circle(...arms.near.hand, 3.6), SKIN, { relief: 2 });
}

export const paintBrute = creature(79, draw);
