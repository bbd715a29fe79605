// Imperador do Eclipse: the citadel's towering emperor in black-gold armour, a dark eclipsed sun
// ringed with gold behind his head, wielding a great glaive in both hands.

import { OUTLINE, RAMPS } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { box, capsule, circle, cut, polygon, union } from '../../kit/shapes.js';
import { STRIKE, WINDUP } from '../cell.js';
import { ray } from '../geometry.js';
import { gait, trunkEllipse, twoHanded } from './biped.js';
import { arm, cape, leg, pauldronShape } from './parts.js';
import { creature } from './pen.js';
import { BLACK_STEEL, ECLIPSE } from './ramps.js';
import { haft, poleBlade } from './weapons.js';

const BUILD = { x: 63, hip: 49, hipW: 5.5, thigh: 24, shin: 24, ankle: 5, torso: 30, shoulderW: 10, drop: 5,
  upper: 15, fore: 14, neck: 2, headR: 7.5 };
const PLATE = { relief: 5, contrast: 1.3, base: 0.6, dither: 0.3 };
const TRIM = { relief: 1.2, contrast: 1.3, base: 0.6 };

// The leading hand on the glaive from its shoulder, the shaft's angle, and how far down the
// shaft the other hand grips.
const GRIPS = [
  { near: [-13, 15], angle: -2.2, lower: 9 },
  { near: [-13, 15], angle: -2.22, lower: 9 },
  { near: [-12, 16], angle: -2.15, lower: 9 },
  { near: [-14, 14], angle: -2.25, lower: 9 },
  { near: [6, -6], angle: -0.85, lower: -10 },
  { near: [-20, 6], angle: 2.75, lower: -11 },
];

const MOTION = gait(8).map((m, pose) => (pose === WINDUP ? { ...m, sink: 4 } : m));

function halo(pen, [x, y]) {
  const r = 13;
  pen.fill(cut(circle(x + 4, y - 2, r + 2.5), circle(x + 4, y - 2, r)), RAMPS.gold, { relief: 1.5, contrast: 1.3, base: 0.65 });
  pen.fill(circle(x + 4, y - 2, r), ECLIPSE, { relief: 8, base: 0.2 });
  for (let k = 0; k < 8; k++) {
    const a = (k / 8) * Math.PI * 2 + 0.2;
    const long = k % 2 ? 5 : 8;
    pen.fill(capsule(...ray([x + 4, y - 2], a, r + 2), ...ray([x + 4, y - 2], a, r + long), 1.4, 0.3), RAMPS.gold, TRIM);
  }
}

function helm(pen, [x, y], r) {
  // Swept gold horns, a black helm and a gold mask with a burning slit.
  pen.fill(union(capsule(x + 2, y - r + 1, x + 9, y - r - 6, 2, 0.6), capsule(x - 1, y - r + 1, x - 1, y - r - 5, 1.8, 0.5)),
    RAMPS.gold, TRIM);
  const shell = union(circle(x, y, r), box(x - r + 0.5, y - 1, x + r, y + r + 2, 1.5));
  pen.fill(shell, BLACK_STEEL, PLATE);
  pen.fill(polygon([[x - r - 1, y - 2], [x + 1, y - 3], [x + 1.5, y + 4], [x - 3, y + r + 2], [x - r - 0.5, y + 4]]),
    RAMPS.gold, { relief: 2.5, contrast: 1.2, base: 0.55 });
  pen.flat(box(x - r - 1, y + 0.2, x + 0.5, y + 1.4), OUTLINE);
  pen.dot(x - 5, y + 0.5, '#ff8a2a');
  pen.dot(x - 3, y + 0.5, '#ff8a2a');
}

function draw(pen, pose) {
  const grip = GRIPS[pose];
  const skel = twoHanded(BUILD, MOTION[pose], grip.near, grip.angle, grip.lower);
  const lead = skel.arms.near.hand;
  const { hip, arms, along } = skel;
  const stir = pose === STRIKE ? 7 : pose === WINDUP ? -2 : pose % 2;
  halo(pen, skel.head);
  cape(pen, skel, RAMPS.cloth, { hem: 4, flare: 20, stir, tatters: 2, seed: 5, width: 7 });
  const legLook = { ramp: BLACK_STEEL, r: [6.5, 5, 4], foot: [12, BLACK_STEEL], shade: PLATE };
  leg(pen, skel, 'far', legLook);
  leg(pen, skel, 'near', legLook);
  for (const side of ['far', 'near']) pen.fill(circle(...skel.legs[side].knee, 2.8), RAMPS.gold, TRIM);
  // Plated skirt to the knees, cuirass, gold belt and a sunburst on the breast.
  pen.fill(polygon([along(hip, 6, -11), along(hip, 6, 10), along(hip, -17, 13), along(hip, -19, 0), along(hip, -17, -14)]),
    BLACK_STEEL, PLATE);
  pen.fill(union(capsule(...along(hip, -17, -14), ...along(hip, -19, 0), 1.2), capsule(...along(hip, -19, 0), ...along(hip, -17, 13), 1.2)),
    RAMPS.gold, TRIM);
  // A crimson front panel hanging from the belt between the plates, edged in gold.
  const panel = polygon([along(hip, 6, -7), along(hip, 6, 0), along(hip, -24, 1), along(hip, -22, -4), along(hip, -24, -8)]);
  pen.fill(panel, RAMPS.gold, TRIM);
  pen.fill(polygon([along(hip, 5, -6), along(hip, 5, -1), along(hip, -22, 0), along(hip, -20.5, -4), along(hip, -22, -7)]),
    RAMPS.cloth, { relief: 2, base: 0.45 });
  pen.fill(trunkEllipse(skel, 19, 15, 13), BLACK_STEEL, { ...PLATE, relief: 7 });
  pen.fill(capsule(...along(hip, 6, -13), ...along(hip, 6, 12), 2.2), RAMPS.gold, TRIM);
  const sun = along(hip, 19, -3);
  pen.fill(circle(...sun, 3.2), RAMPS.gold, TRIM);
  pen.fill(circle(sun[0] - 0.8, sun[1] - 0.4, 2), BLACK_STEEL, { base: 0.1 });
  helm(pen, skel.head, BUILD.headR);
  arm(pen, skel, 'far', { ramp: BLACK_STEEL, r: [4.6, 3.8, 3.2], shade: PLATE });
  pen.fill(circle(...arms.far.hand, 3.2), BLACK_STEEL, PLATE);
  haft(pen, lead, grip.angle, 22, 24, 1.6, RAMPS.gold);
  const tip = ray(lead, grip.angle, 24);
  pen.fill(poleBlade(tip, grip.angle, 26, 7), RAMPS.steel, { relief: 2, contrast: 1.2, dither: 0.2 });
  pen.fill(circle(...tip, 2.4), RAMPS.gold, TRIM);
  pen.fill(pauldronShape(arms.near.shoulder, 8.5, 4), BLACK_STEEL, PLATE);
  pen.fill(cut(circle(...arms.near.shoulder, 8.5), circle(arms.near.shoulder[0] + 1, arms.near.shoulder[1] - 1.5, 7.3)),
    RAMPS.gold, TRIM);
  arm(pen, skel, 'near', { ramp: BLACK_STEEL, r: [5, 4.4, 3.6], shade: PLATE });
  pen.fill(circle(...lead, 3.4), BLACK_STEEL, PLATE);
}

export const paintEclipseEmperor = creature(112, draw);
