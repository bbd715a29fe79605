// The mycelium matriarch: a towering fungal queen with a broad spotted mushroom cap for a crown,
// a pale gilled body, long root-fingered arms and a skirt of mycelium that trails tendrils on
// the ground; spores glow on her cap and skirt and burst from her hands when she strikes.

import { blend, box, capsule, circle, ellipse, intersect, polygon } from '../../kit/shapes.js';
import { IDLE_B, STRIKE, WALK_A, WALK_B, WINDUP } from '../cell.js';
import { grain } from '../../kit/texture.js';
import { GROUND, arm, motion, shaggy } from './bulk.js';
import { flatly, inked, painter, shaded } from './figure.js';

const FLESH = ['#2a2320', '#453a33', '#62554a', '#857564', '#a89781', '#c7b8a0', '#e2d6bf'];
const CAP = ['#1d0f1f', '#341a36', '#4f2650', '#6d356b', '#8d4884', '#ad5f9c', '#cb80b6'];
const MYCELIUM = ['#1c1a22', '#302d38', '#4a4654', '#6a6674', '#8d8a96', '#b3b0ba', '#d8d6dc'];
const GLOW = ['#2f8f7f', '#5fe0c0', '#b8ffe8'];
const SHELF = ['#2b1a0c', '#4a2e12', '#6e461c', '#936128', '#b57d38', '#d29c52'];

/** Threads of mycelium: fine streaks running down the skirt, swaying with the walk. */
const fibres = grain(4, 6, 0.35, { stretch: [1.6, 0.4] });
const threads = (sway) => (x, y, t) => fibres(x, y, t + Math.sin((x + Math.sin(y * 0.15) * 2 + sway * y * 0.03) * 0.9) * 0.08);

/** Where the near hand is: low at the side, drawn back behind the hip, or thrust forward. */
function reachOf(pose, [sx, sy]) {
  if (pose === WINDUP) return [sx + 17, sy + 20];
  if (pose === STRIKE) return [sx - 26, sy + 6];
  const sway = pose === WALK_A ? -2 : pose === WALK_B ? 2 : 0;
  return [sx - 4 + sway, sy + 34];
}

/** Root-like fingers from the hand, spread along `angle`. */
const fingers = (hand, angle, length) => [-0.5, 0, 0.5].map((o, i) => {
  const tip = [hand[0] + Math.cos(angle + o) * (length - i), hand[1] + Math.sin(angle + o) * (length - i)];
  return shaded(capsule(...hand, ...tip, 1.3, 0.5), FLESH, { relief: 1, base: 0.45 });
});

/** Glowing spores: a small bright cross with a dimmer halo. */
const spores = (points) => points.flatMap(([x, y], i) => [
  flatly(circle(x + 0.5, y + 0.5, 1.6), GLOW[i % 2]),
  flatly(box(x, y, x + 1, y + 1), GLOW[2]),
]);

/** A puff of spores blown from the hand: a glowing cloud with bright motes in it. */
const burst = ([x, y]) => [
  shaded(blend(2.5, circle(x - 7, y, 3), circle(x - 11, y - 3, 3.6), circle(x - 16, y - 1, 3), circle(x - 13, y + 3, 3.4),
    circle(x - 18, y + 3, 2.2)), GLOW, { relief: 4, base: 0.55, contrast: 1.4 }),
  ...[[-12, -3], [-9, 1], [-16, 0], [-14, 4]].map(([dx, dy]) => flatly(box(x + dx, y + dy, x + dx + 1, y + dy + 1), '#ffffff')),
];

/** Mycelium tendrils trailing from the hem along the ground, curling at their tips. */
function tendrils(cx, shift) {
  return [[-1, 22, 0], [1, 20, 1], [-1, 13, 2], [1, 29, 3]].map(([side, reachX, i]) => {
    const [ax, bx] = [cx + side * (reachX - 8), cx + side * (reachX + 4 + shift * side * (i % 2 ? 1 : -1))];
    return shaded(blend(1.5, capsule(ax, GROUND - 2.5, bx, GROUND - 1.2, 2.4, 1), circle(bx, GROUND - 2.6, 1.4)),
      MYCELIUM, { relief: 1.5, base: 0.55 });
  });
}

/** A little toadstool sprouting at the hem, `r` wide at the cap. */
const toadstool = (x, r) => [
  shaded(capsule(x, GROUND - 1, x, GROUND - r * 1.6, r * 0.35), FLESH, { relief: 1, base: 0.7 }),
  shaded(intersect(ellipse(x, GROUND - r * 1.6, r, r * 0.8), box(x - r, GROUND - r * 3, x + r, GROUND - r * 1.5)), CAP, { relief: 1.5, base: 0.65 }),
];

function matriarch(pose) {
  const m = motion(pose);
  const shift = m.stride * 3;
  const cx = 68 + m.lean * 0.5;
  const up = m.crouch * 0.6 - m.rise;
  const waist = [cx, 78 + up * 0.5];
  const chest = [cx - 1 + m.lean * 0.4, 60 + up];
  const head = [cx - 6 + m.lean * 0.7, 41 + up];
  const hem = shaggy(polygon([[waist[0] - 8, waist[1] - 4], [waist[0] + 9, waist[1] - 4], [cx + 25 - shift, GROUND], [cx - 24 - shift, GROUND]]), 2.5, 21);
  const skirt = intersect(hem, box(cx - 40, waist[1] - 8, cx + 40, GROUND));
  const body = blend(5, ellipse(...chest, 9, 13), ellipse(waist[0], waist[1] - 3, 8, 6), capsule(chest[0] - 3, chest[1] - 8, head[0] + 2, head[1] + 4, 3.5));
  const nearShoulder = [chest[0] - 6, chest[1] - 7];
  const farShoulder = [chest[0] + 6, chest[1] - 8];
  const hand = reachOf(pose, nearShoulder);
  const near = arm({ shoulder: nearShoulder, hand, upper: 3.2, fore: 2.8, lengths: [21, 21], fist: 3 });
  const far = arm({ shoulder: farShoulder, hand: pose === WINDUP ? [farShoulder[0] + 14, farShoulder[1] - 12] : [farShoulder[0] + 2 - shift, farShoulder[1] + 33],
    upper: 3, fore: 2.6, lengths: [21, 21], fist: 2.8 });
  const [hx, hy] = head;
  const capTilt = pose === STRIKE ? 3 : 0;
  const cap = intersect(ellipse(hx + 5, hy - 7 + capTilt * 0.5, 21, 10), box(hx - 20, hy - 20, hx + 30, hy - 3 + capTilt * 0.3));
  const angle = (a) => Math.atan2(a.hand[1] - a.elbow[1], a.hand[0] - a.elbow[0]);
  const glow = pose === IDLE_B ? 1 : 0;
  return [
    ...tendrils(cx, shift),
    ...[far.limb, far.fist].map((s) => shaded(s, FLESH, { relief: 2, base: 0.3 })),
    ...fingers(far.hand, angle(far), 7),
    shaded(skirt, MYCELIUM, { relief: 10, base: 0.55, tone: threads(m.stride) }),
    ...[[-26, 4.5], [25, 3.5]].flatMap(([dx, r]) => toadstool(cx + dx - shift * 0.5, r)),
    ...spores([[cx - 14 - shift, 112], [cx + 9 - shift, 104], [cx - 4, 96], [cx + 16 - shift, 116], [cx - 20 - shift, 120]]
      .slice(0, 3 + glow * 2)),
    inked(body, FLESH[0]),
    shaded(body, FLESH, { relief: 5, base: 0.55, contrast: 1.2, tone: grain(8, 4, 0.35) }),
    ...[[5, -2, 5], [6, 5, 4], [3, 11, 3.5]].map(([dx, dy, r]) =>
      shaded(intersect(ellipse(chest[0] + dx, chest[1] + dy, r, r * 0.75), box(chest[0] - 20, chest[1] + dy - r, chest[0] + 20, chest[1] + dy + 0.5)),
        SHELF, { relief: 2, base: 0.6, gradient: 0.3 })),
    shaded(ellipse(hx, hy, 5.5, 7), FLESH, { relief: 3, base: 0.62 }),
    flatly(box(hx - 5, hy - 1, hx - 3, hy + 0.5), GLOW[2 - glow]),
    flatly(box(hx - 1.5, hy - 1, hx, hy + 0.5), GLOW[1]),
    flatly(capsule(hx - 4, hy + 4, hx - 1.5, hy + 4, 0.4), FLESH[1]),
    shaded(intersect(ellipse(hx + 5, hy - 4 + capTilt * 0.5, 19, 4), box(hx - 20, hy - 5, hx + 30, hy + 1)), FLESH, { relief: 1.5, base: 0.3,
      tone: (x, y, t) => t + (Math.floor(x) % 2 ? -0.2 : 0.05) }),
    ...[[10, 9, 0], [16, 13, 1], [21, 8, 0], [25, 11, 1]].map(([dx, length, g]) => {
      const [tx, ty] = [hx + dx + 1, hy - 4 + capTilt * 0.5 + length];
      return flatly(blend(1, capsule(hx + dx, hy - 4 + capTilt * 0.5, tx, ty, 0.7, 0.5), circle(tx, ty, 1.1 + g * 0.3)), g ? GLOW[1] : MYCELIUM[5]);
    }),
    inked(cap, CAP[0]),
    shaded(cap, CAP, { relief: 6, base: 0.55, contrast: 1.2 }),
    ...[[-10, -8, 2.2], [-1, -12, 2.6], [9, -11, 2], [17, -7, 1.6], [4, -6, 1.4]].map(([dx, dy, r]) =>
      flatly(intersect(ellipse(hx + dx, hy + dy + capTilt * 0.4, r * 1.3, r * 0.8), cap), dx === -1 ? GLOW[1 + glow] : CAP[6])),
    ...[near.limb, near.fist].map((s) => shaded(s, FLESH, { relief: 2, base: 0.55 })),
    ...fingers(near.hand, angle(near), 9),
    ...(pose === STRIKE ? burst(near.hand) : []),
  ];
}

export const paintMyceliumMatriarch = painter(matriarch, { height: 108 });
