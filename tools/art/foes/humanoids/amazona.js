// Amazona: a slender temple guard, bronze-skinned, in a green sash and skirt, a long dark braid
// down her back, sandals, and a bow as tall as her shoulder: drawn in the windup, loosed in the
// strike.

import { OUTLINE, RAMPS } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { blend, capsule, circle, ellipse, polygon, union } from '../../kit/shapes.js';
import { STRIKE, WINDUP } from '../cell.js';
import { ray } from '../geometry.js';
import { gait, skeleton, trunkEllipse } from './biped.js';
import { arm, leg } from './parts.js';
import { creature } from './pen.js';
import { BRONZE_SKIN, FOREST } from './ramps.js';

const BUILD = { x: 66, hip: 37, hipW: 2.5, thigh: 18, shin: 17, ankle: 3, torso: 21, shoulderW: 4, drop: 3,
  upper: 11, fore: 10, neck: 2.5, headR: 5.5 };
const SKIN = { relief: 3, contrast: 1.1 };
const HAIR = ['#07060a', '#0f0c12', '#1a1419', '#271d22', '#3a2b30'];
const BOW_HALF = 21;

// Bow hand (far) and string hand (near) from their shoulders; the bow's tilt from upright.
const ARMS = [
  { far: [-5, 17], near: [1, 20], tilt: 0.1 },
  { far: [-5, 17], near: [1, 19], tilt: 0.1 },
  { far: [-3, 17], near: [3, 19], tilt: 0.12 },
  { far: [-7, 16], near: [-1, 19], tilt: 0.08 },
  { far: [-19, 2], near: [3, 0], tilt: -0.2 },
  { far: [-20, 1], near: [8, 4], tilt: -0.15 },
];

const MOTION = gait(6).map((m, pose) => (pose >= WINDUP ? { ...m, lean: -0.02, sink: 2, shift: 0 } : m));

/** The bow's limbs curve forward (left) of the grip; the string runs tip, nock, tip. */
function bow(pen, grip, tilt, nock) {
  const up = -Math.PI / 2 + tilt;
  const points = [];
  for (let k = -6; k <= 6; k++) {
    const t = k / 6;
    points.push(ray(grip, up, BOW_HALF * t, 5 * (1 - t * t) - 1.5 + 1.5 * t * t * t * t));
  }
  const [top, bottom] = [points[12], points[0]];
  const nockAt = nock ?? [(top[0] + bottom[0]) / 2 + 0.5, (top[1] + bottom[1]) / 2];
  const string = union(capsule(...top, ...nockAt, 0.55), capsule(...nockAt, ...bottom, 0.55));
  pen.flat(string, '#d9cfb8');
  const limbs = union(...points.slice(1).map((p, i) => capsule(...points[i], ...p, 1.3 - Math.abs(i - 5.5) * 0.07)));
  pen.fill(limbs, RAMPS.bark, { relief: 1.3, contrast: 1.3, base: 0.6 });
  pen.fill(capsule(...ray(grip, up, -2.5), ...ray(grip, up, 2.5), 1.6), RAMPS.gold, { relief: 1, base: 0.6 });
  return nockAt;
}

function arrow(pen, from, to) {
  pen.fill(capsule(...from, ...to, 0.6), RAMPS.bark, { relief: 1, base: 0.7 });
  const a = Math.atan2(to[1] - from[1], to[0] - from[0]);
  pen.fill(polygon([ray(to, a, 3.5), ray(to, a, 0, -1.6), ray(to, a, 0, 1.6)]), RAMPS.steel, { relief: 1, base: 0.7 });
  pen.fill(union(capsule(...from, ...ray(from, a, 3, -1.6), 0.6), capsule(...from, ...ray(from, a, 3, 1.6), 0.6)),
    RAMPS.cloth, { relief: 1, base: 0.6 });
}

function head(pen, [x, y], r, sway) {
  // The braid falls from the crown down the back, each plait a little smaller.
  for (let k = 0; k < 7; k++) {
    const c = [x + 5 + k * 0.9 + sway * k * 0.35, y + 1 + k * 3.6];
    pen.fill(ellipse(...c, 2.3 - k * 0.15, 2.2), HAIR, { relief: 2, contrast: 1.2, base: 0.55 });
  }
  pen.fill(circle(x + 10.5 + sway * 2.4, y + 25, 1.2), RAMPS.gold, { base: 0.7, relief: 1 });
  pen.fill(blend(2, circle(x, y, r), ellipse(x - 1.5, y + 2.5, r * 0.75, r * 0.7)), BRONZE_SKIN, { relief: 3, contrast: 1.1, base: 0.62 });
  pen.fill(union(circle(x + 2, y - 1.8, r - 0.4), capsule(x + 3, y - 1, x + 4, y + 3, 2)), HAIR, { relief: 2, base: 0.55, contrast: 1.2 });
  pen.fill(capsule(x - r, y - 2.5, x + 2, y - 4, 0.8), RAMPS.gold, { base: 0.8, relief: 1 });
  pen.dot(x - 3.5, y + 0.2, OUTLINE);
  pen.dot(x - 4, y + 3.5, BRONZE_SKIN[2]);
}

function draw(pen, pose) {
  const hold = ARMS[pose];
  const skel = skeleton(BUILD, { ...MOTION[pose], hands: { near: hold.near, far: hold.far } });
  const { hip, arms, along } = skel;
  const legLook = { ramp: BRONZE_SKIN, r: [3.6, 2.5, 2], foot: [7, RAMPS.leather], shade: SKIN };
  leg(pen, skel, 'far', legLook);
  leg(pen, skel, 'near', legLook);
  // Sandal straps laced up the shins.
  for (const side of ['far', 'near']) {
    const { knee, ankle } = skel.legs[side];
    for (let k = 1; k <= 3; k++) {
      const p = [ankle[0] + (knee[0] - ankle[0]) * k * 0.2, ankle[1] + (knee[1] - ankle[1]) * k * 0.2];
      pen.fill(capsule(p[0] - 2.2, p[1] + 0.8, p[0] + 2.2, p[1] - 0.8, 0.5), RAMPS.leather, { base: side === 'far' ? 0.4 : 0.8 });
    }
  }
  const sway = pose === STRIKE ? 1.5 : pose === WINDUP ? -0.5 : (pose % 2) * 0.6;
  // Pleated skirt, a bare waist, the green wrap across the chest and its sash end.
  const hem = [-7, -4, -1, 2, 5, 7].map((side, i) => along(hip, i % 2 ? -12 : -13.5, side));
  pen.fill(polygon([along(hip, 5, -6), along(hip, 5, 6), ...hem.reverse()]), FOREST,
    { relief: 3, tone: (x, y, t) => t + (x % 3 === 0 ? -0.12 : 0) });
  pen.fill(blend(3, trunkEllipse(skel, 16, 6.5, 6), trunkEllipse(skel, 8, 5, 5)), BRONZE_SKIN, { ...SKIN, relief: 4 });
  pen.fill(trunkEllipse(skel, 17, 6.5, 3.8, -0.5), FOREST, { relief: 3 });
  pen.fill(capsule(...along(hip, 5, -6.5), ...along(hip, 5, 6.5), 1.3), RAMPS.gold, { relief: 1, base: 0.6 });
  pen.fill(polygon([along(hip, 5, -3), along(hip, 5, -1), along(hip, -9 - sway, 1), along(hip, -8 - sway, -2.5)]), FOREST, { base: 0.75 });
  head(pen, skel.head, BUILD.headR, sway);
  arm(pen, skel, 'far', { ramp: BRONZE_SKIN, r: [2.4, 2, 1.7], shade: SKIN });
  const drawn = pose === WINDUP;
  const nock = bow(pen, arms.far.hand, hold.tilt, drawn ? arms.near.hand : null);
  pen.fill(circle(...arms.far.hand, 1.9), BRONZE_SKIN, { relief: 1.5 });
  if (drawn) arrow(pen, nock, ray(arms.far.hand, Math.PI, 3));
  if (pose === STRIKE) arrow(pen, ray(arms.far.hand, Math.PI, 8), ray(arms.far.hand, Math.PI, 24));
  arm(pen, skel, 'near', { ramp: BRONZE_SKIN, r: [2.6, 2.1, 1.8], shade: SKIN });
  const { shoulder, elbow } = arms.near;
  const band = [shoulder[0] + (elbow[0] - shoulder[0]) * 0.65, shoulder[1] + (elbow[1] - shoulder[1]) * 0.65];
  pen.fill(circle(...band, 2.3), RAMPS.gold, { relief: 1, base: 0.6 });
  pen.fill(circle(...arms.near.hand, 1.9), BRONZE_SKIN, { relief: 1.5 });
}

export const paintAmazona = creature(75, draw);
