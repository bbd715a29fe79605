// Goblin: a low, green-skinned raider with big ears, yellow eyes, a leather tunic and a crooked
// dagger.

import { OUTLINE, RAMPS } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { blend, capsule, circle, ellipse, polygon } from '../../kit/shapes.js';
import { ray } from '../geometry.js';
import { gait, skeleton, trunkEllipse } from './biped.js';
import { arm, leg } from './parts.js';
import { creature } from './pen.js';
import { EYE_GOLD, GOBLIN } from './ramps.js';

const BUILD = { x: 64, hip: 24, hipW: 3, thigh: 11, shin: 11, ankle: 3, torso: 16, shoulderW: 5, drop: 3,
  upper: 9, fore: 8, neck: 0, headR: 7 };

const ARMS = [
  { near: [-7, 13], far: [-5, 13], blade: -2.75 },
  { near: [-7, 12], far: [-5, 12], blade: -2.7 },
  { near: [-5, 14], far: [-7, 12], blade: -2.65 },
  { near: [-8, 13], far: [-3, 13], blade: -2.8 },
  { near: [7, -7], far: [-9, 6], blade: -0.5 },
  { near: [-16, 4], far: [1, 12], blade: 3.1 },
];

const MOTION = gait(5).map((m) => ({ ...m, lean: m.lean + 0.3 }));

/** A short blade with a kink halfway, as a goblin would hammer one. */
function crookedDagger(pen, hand, angle) {
  pen.fill(capsule(...ray(hand, angle, -3), ...ray(hand, angle, 1), 1), RAMPS.leather, { relief: 1 });
  const bend = angle + 0.45;
  const mid = ray(hand, angle, 8);
  pen.fill(polygon([ray(hand, angle, 2, -1.4), ray(mid, angle, 0, -1.5), ray(mid, bend, 8), ray(mid, angle, 0, 1.3),
    ray(hand, angle, 2, 1.4)]), RAMPS.steel, { relief: 1.2, contrast: 1.3, base: 0.5 });
  pen.fill(capsule(...ray(hand, angle, 2, -2.5), ...ray(hand, angle, 2, 2.5), 0.9), RAMPS.iron, { base: 0.4, relief: 1 });
}

function head(pen, [x, y], r) {
  // Big leaf-shaped ears swept back, the far one peeking up behind the skull.
  const ear = (bx, by, tx, ty, w) => polygon([[x + bx, y + by - w], [x + (bx + tx) / 2, y + (by + ty) / 2 - w * 0.7],
    [x + tx, y + ty], [x + (bx + tx) / 2 + 1, y + (by + ty) / 2 + w * 0.5], [x + bx, y + by + w]]);
  pen.fill(ear(1, -3, 12, -11, 2.6), GOBLIN, { relief: 2, base: 0.3 });
  pen.fill(blend(3, circle(x, y, r), ellipse(x - 2, y + 4, r * 0.9, r * 0.55), capsule(x - 6, y, x - 10, y + 3, 1.6, 1)),
    GOBLIN, { relief: 4, contrast: 1.1 });
  pen.fill(ear(3, 0, 17, -7, 3.2), GOBLIN, { relief: 2.5, contrast: 1.1 });
  pen.fill(capsule(x + 6, y - 1, x + 13, y - 5, 0.9, 0.4), GOBLIN, { base: 0.15, relief: 1 });
  pen.flat(ellipse(x - 4.5, y - 0.5, 1.6, 1.1), EYE_GOLD);
  pen.dot(x - 5, y - 0.5, OUTLINE);
  pen.flat(capsule(x - 7.5, y - 2.2, x - 2.5, y - 1.6, 0.6), GOBLIN[1]);
  pen.flat(capsule(x - 8, y + 5, x - 2, y + 5.5, 0.5), GOBLIN[0]);
  pen.dot(x - 6.5, y + 4.5, RAMPS.bone[6]);
  pen.dot(x - 3.5, y + 4.5, RAMPS.bone[6]);
}

function draw(pen, pose) {
  const hold = ARMS[pose];
  const skel = skeleton(BUILD, { ...MOTION[pose], hands: { near: hold.near, far: hold.far } });
  const { hip, arms, along } = skel;
  const legLook = { ramp: GOBLIN, r: [3.2, 2.4, 2], foot: [7, GOBLIN] };
  leg(pen, skel, 'far', legLook);
  arm(pen, skel, 'far', { ramp: GOBLIN, r: [2.6, 2, 1.8] });
  pen.fill(circle(...arms.far.hand, 2.2), GOBLIN, { base: 0.3 });
  leg(pen, skel, 'near', legLook);
  // A belted leather tunic with a ragged hem.
  const hem = [-9, -6, -3, 0, 3, 6].map((side, i) => along(hip, i % 2 ? -6 : -8.5, side));
  pen.fill(polygon([along(hip, 17, -6), along(hip, 17, 5), along(hip, 2, 8), ...hem.reverse()]), RAMPS.leather,
    { relief: 3, base: 0.6, tone: (x, y, t) => t + ((x * 7 + y * 3) % 11 === 0 ? -0.2 : 0) });
  pen.fill(trunkEllipse(skel, 12, 7, 6), RAMPS.leather, { relief: 4, base: 0.6 });
  pen.fill(capsule(...along(hip, 3, -7), ...along(hip, 3, 7), 1.2), RAMPS.hide, { base: 0.3, relief: 1 });
  pen.fill(circle(...along(hip, 3, -3), 1.3), RAMPS.copper, { base: 0.7, relief: 1 });
  head(pen, skel.head, BUILD.headR);
  arm(pen, skel, 'near', { ramp: GOBLIN, r: [2.8, 2.2, 1.9] });
  crookedDagger(pen, arms.near.hand, hold.blade);
  pen.fill(circle(...arms.near.hand, 2.2), GOBLIN, { relief: 1.5 });
}

export const paintGoblin = creature(61, draw);
