// The salt sentinel: a guardian statue of pale stone overgrown with white salt crystal, a
// crown of salt prisms on its blank-faced helm, holding a halberd with a crystal blade upright,
// drawing it back and thrusting it forward.

import { blend, box, capsule, ellipse, intersect, polygon } from '../../kit/shapes.js';
import { STRIKE, WALK_A, WALK_B, WINDUP } from '../cell.js';
import { ray } from '../geometry.js';
import { grain } from '../../kit/texture.js';
import { arm, frame, legs, limbLayers } from './bulk.js';
import { shard } from './crystal.js';
import { flatly, inked, painter, shaded } from './figure.js';

const SALT = ['#463a44', '#6a5b68', '#93838f', '#b9aab4', '#dbd0d6', '#f1eaec', '#ffffff'];
const STONE = ['#2c2925', '#48433c', '#6a6358', '#8e8677', '#b1a998', '#cfc8b7', '#e9e3d4'];
const GLOW = '#9fe7ff';
const REST = { hip: [68, 88], belly: [66, 74], back: [69, 62], near: [55, 56], far: [81, 53], head: [61, 42] };

/** Weathered stone: pits and streaks. */
const weathered = (seed) => grain(seed, 5, 0.35, { stretch: [1.5, 0.6] });

/** The halberd hand and the way the blade points in each pose. */
function grip(pose, [sx, sy]) {
  if (pose === WINDUP) return { hand: [sx + 12, sy + 6], angle: Math.PI + 0.2 };
  if (pose === STRIKE) return { hand: [sx - 10, sy + 9], angle: Math.PI + 0.12 };
  const tilt = pose === WALK_A ? -0.08 : pose === WALK_B ? 0.08 : 0;
  return { hand: [sx - 9, sy + 16], angle: -Math.PI / 2 + tilt };
}

/** A halberd held at `hand`: a long stone haft and a crystal axe blade with a spike at its head. */
function halberd(hand, angle) {
  const head = ray(hand, angle, 38);
  const butt = ray(hand, angle, -22);
  const side = angle + Math.PI / 2;
  const at = (along, across) => ray(ray(head, angle, along), side, across);
  const blade = polygon([at(-15, 0), at(-18, -5), at(-17, -10), at(-11, -12), at(-5, -12), at(0, -9), at(-3, -4), at(-4, 0)]);
  return [
    shaded(capsule(...butt, ...head, 1.4), STONE, { relief: 1.5, base: 0.55 }),
    shaded(blade, SALT, { relief: 2.5, base: 0.65, contrast: 1.3 }),
    ...shard(ray(head, angle, -2), 10, 4, angle + Math.PI / 2, SALT),
    ...shard(ray(ray(head, angle, -8), side, 1), 5, 3, angle + Math.PI / 2 + Math.PI / 2, SALT, -1),
    shaded(capsule(...ray(head, angle, -12), ...ray(head, angle, -2), 2), STONE, { relief: 1, base: 0.4 }),
  ];
}

function saltSentinel(pose) {
  const f = frame(pose, REST);
  const stride = legs({ hip: f.hip, stride: f.m.stride, stance: 14, step: 7,
    thigh: 7, shin: 6, lengths: [16, 15], toe: 8 });
  const torso = blend(4, box(f.back[0] - 16, f.back[1] - 11, f.back[0] + 14, f.back[1] + 9, 4),
    ellipse(f.belly[0], f.belly[1], 12, 9), box(f.hip[0] - 12, f.hip[1] - 8, f.hip[0] + 11, f.hip[1] + 2, 3));
  const far = arm({ shoulder: f.far, hand: [f.far[0] - 3 + f.m.stride * 3, f.far[1] + 27], upper: 6, fore: 5.5, lengths: [14, 14], fist: 5.5 });
  const { hand, angle } = grip(pose, f.near);
  const near = arm({ shoulder: f.near, hand, upper: 6.5, fore: 6, lengths: [14, 14], fist: 6 });
  const [hx, hy] = f.head;
  const helm = blend(2, box(hx - 7, hy - 8, hx + 7, hy + 8, 3.5), ellipse(hx - 1, hy + 7, 6, 3));
  const tabard = polygon([[f.hip[0] - 10, f.hip[1] - 4], [f.hip[0] + 2, f.hip[1] - 4], [f.hip[0] - 1, f.hip[1] + 17 - f.m.stride],
    [f.hip[0] - 8, f.hip[1] + 16 + f.m.stride]]);
  const stone = (seed, o = {}) => ({ relief: 3, tone: weathered(seed), ...o });
  return [
    ...limbLayers([stride.far.limb, stride.far.foot], STONE, true, stone(1)),
    ...limbLayers([far.limb, far.fist], STONE, true, stone(2)),
    ...[[0, 9, 0.2], [5, 13, 0.55], [9, 8, 0.95]].map(([dx, l, lean]) => shard([f.far[0] + dx, f.far[1] - 2 + dx * 0.3], l, 4, lean, SALT, -1)).flat(),
    ...limbLayers([stride.near.limb, stride.near.foot], STONE, false, stone(3)),
    shaded(torso, SALT, { relief: 5, base: 0.5, contrast: 1.5, dither: 0.2 }),
    ...[[-13, -2, 0, 1], [0, 1, 11, -3], [0, 1, -1, -10], [0, 1, 3, 12]].map(([ax, ay, bx, by]) =>
      flatly(intersect(torso, capsule(f.back[0] + ax, f.back[1] + ay, f.back[0] + bx, f.back[1] + by, 0.5)), SALT[6])),
    shaded(tabard, STONE, { relief: 2, base: 0.5, tone: weathered(5) }),
    ...[[-9, 0.1], [-5, -0.3]].map(([dx, lean]) => shard([f.back[0] + dx, f.back[1] + 7], 6, 3, lean, SALT)).flat(),
    flatly(ellipse(f.back[0] - 6, f.back[1] - 5, 2, 2.4), GLOW),
    ...[[-9, 1.2, -0.5], [-3, 0.9, -0.1], [3, 0.7, 0.3]].map(([dx, s, lean], i) =>
      shard([hx + dx * 0.8 + 1, hy - 7], 7 + s * 4 - i, 3.2, lean, SALT)).flat(),
    inked(helm, STONE[0]),
    shaded(helm, STONE, stone(6, { relief: 4, base: 0.6 })),
    flatly(box(hx - 7, hy - 1.5, hx - 1, hy), GLOW),
    flatly(capsule(hx - 7, hy + 3, hx - 1, hy + 3, 0.5), STONE[2]),
    ...halberd(hand, angle),
    ...limbLayers([near.limb, near.fist], STONE, false, stone(7)),
    ...[[-1, 13, -1.15], [-1, 15, -0.7], [2, 11, -0.25]].flatMap(([dx, l, lean]) => shard([f.near[0] + dx, f.near[1]], l, 6, lean, SALT)),
    shaded(ellipse(f.near[0] + 1, f.near[1] + 1, 7, 5.5), STONE, stone(8, { relief: 3, base: 0.6 })),
    shaded(ellipse(f.near[0] + 1, f.near[1], 7, 5.5), STONE, stone(8, { relief: 3, base: 0.65 })),
  ];
}

export const paintSaltSentinel = painter(saltSentinel, { height: 85 });
