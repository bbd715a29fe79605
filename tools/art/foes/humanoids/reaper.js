// Ceifador: a hooded reaper in a tattered black robe that ends in wisps above the ground, bony
// hands on a great scythe, a pale glow in the dark of the hood.

import { RAMPS } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { blend, capsule, circle, ellipse, polygon } from '../../kit/shapes.js';
import { FEET_ROW, STRIKE, WINDUP } from '../cell.js';
import { ray } from '../geometry.js';
import { gait, twoHanded } from './biped.js';
import { arm, tatters } from './parts.js';
import { creature } from './pen.js';
import { CAPE, EYE_PALE } from './ramps.js';
import { haft } from './weapons.js';

const BUILD = { x: 64, hip: 50, hipW: 3, thigh: 24, shin: 24, ankle: 3, torso: 28, shoulderW: 7, drop: 4,
  upper: 15, fore: 14, neck: 2, headR: 8 };
const ROBE = { relief: 6, base: 0.62, contrast: 1.25, gradient: 0.25 };

// The upper hand on the scythe from its shoulder, the haft's angle (towards the blade) and how
// far down the haft the lower hand grips.
const GRIPS = [
  { near: [-17, 9], angle: -1.6, lower: 14 },
  { near: [-17, 8], angle: -1.6, lower: 14 },
  { near: [-16, 9], angle: -1.56, lower: 14 },
  { near: [-18, 8], angle: -1.64, lower: 14 },
  { near: [6, -6], angle: -1.05, lower: 13 },
  { near: [-22, 8], angle: -2.75, lower: 13 },
];

const MOTION = gait(0).map((m, pose) => ({ ...m, lean: pose === STRIKE ? 0.3 : pose === WINDUP ? -0.12 : 0.05,
  sink: pose === WINDUP ? 3 : pose === STRIKE ? 2 : 0 }));
const SWAY = [0, 1, -2, 2, -1, 5];

/** The scythe's blade off the top of the haft, curving forward (left of the haft) to its point. */
function scytheBlade(top, angle, length) {
  const spine = [];
  const edge = [];
  for (let k = 0; k <= 8; k++) {
    const t = k / 8;
    const along = 3 * Math.sin(t * Math.PI * 0.8) - 6 * t * t;
    const p = ray(top, angle, along, -length * t);
    spine.push(p);
    edge.push(ray(p, angle, -(7 * (1 - t) ** 0.7 + 0.3)));
  }
  return polygon([...spine, ...edge.reverse()]);
}

function draw(pen, pose) {
  const grip = GRIPS[pose];
  const skel = twoHanded(BUILD, MOTION[pose], grip.near, grip.angle, grip.lower);
  const upper = skel.arms.near.hand;
  const { hip, arms, along, head } = skel;
  const sway = SWAY[pose];
  // The robe: shoulders to a wide ragged hem that frays into wisps reaching the ground row.
  const hemY = FEET_ROW - 10;
  const hem = tatters([hip[0] + 16 + sway, hemY], [hip[0] - 14 + sway / 2, hemY + 1], 5, 10, sway * 0.6, pose);
  pen.fill(polygon([along(hip, 30, -8), along(hip, 31, 7), [hip[0] + 12, hip[1]], ...hem]), CAPE, ROBE);
  pen.fill(capsule(...along(hip, 28, 2), ...along(hip, 0, 6), 1.2), CAPE, { base: 0.15, relief: 1 });
  pen.fill(capsule(...along(hip, 4, -9), ...along(hip, 4, 9), 1.2), RAMPS.leather, { base: 0.35, relief: 1 });
  // The hood: a peaked cowl, its opening dark, two pale points inside.
  const [hx, hy] = head;
  pen.fill(blend(3, circle(hx + 1, hy, BUILD.headR), polygon([[hx + 3, hy - 8], [hx + 11, hy - 3], [hx + 6, hy + 6]]),
    ellipse(hx + 2, hy + 6, 8, 4)), CAPE, { ...ROBE, relief: 4, base: 0.6 });
  pen.fill(ellipse(hx - 2.5, hy + 1.5, 4.5, 5.5), RAMPS.shadow, { relief: 1 });
  for (const dx of [-5, -2]) pen.dot(hx + dx, hy + 1, EYE_PALE);
  // Scythe: haft, blade and bony hands.
  arm(pen, skel, 'far', { ramp: CAPE, r: [3.6, 3.2, 3], shade: ROBE });
  haft(pen, upper, grip.angle, 36, 28, 1.6, RAMPS.bark);
  const top = ray(upper, grip.angle, 28);
  pen.fill(scytheBlade(top, grip.angle, 30), RAMPS.steel, { relief: 2, contrast: 1.25, dither: 0.2 });
  pen.fill(circle(...top, 2), RAMPS.iron, { relief: 1 });
  pen.fill(circle(...arms.far.hand, 2.3), RAMPS.bone, { base: 0.4, relief: 1.5 });
  arm(pen, skel, 'near', { ramp: CAPE, r: [4, 3.5, 3.2], shade: ROBE });
  for (const k of [-1, 0, 1]) pen.fill(capsule(...ray(upper, grip.angle + 1.3, 1.2, k), ...ray(upper, grip.angle, -1, k * 1.2), 0.7), RAMPS.bone, { base: 0.7, relief: 1 });
  pen.fill(circle(...upper, 2.3), RAMPS.bone, { base: 0.6, relief: 1.5 });
}

export const paintReaper = creature(103, draw);
