// The great yeti: a mountain of white fur, blue only in its shadows, with a high hump crusted
// in ice crystals, a low head thrust forward with glowing cyan eyes and one huge front arm that
// rises overhead in the windup and slams the ground in the strike, breathing a cloud of ice.

import { blend, circle, ellipse } from '../../kit/shapes.js';
import { grain } from '../../kit/texture.js';
import { IDLE_B, STRIKE, WALK_A, WALK_B, WINDUP } from '../cell.js';
import { arm, frame, legs, limbLayers, shaggy, strands } from './bulk.js';
import { shard } from './crystal.js';
import { painter, shaded } from './figure.js';
import { claws, face } from './yeti.js';

const FUR = ['#1c2436', '#34405a', '#5a6a88', '#8e9cb7', '#c9d2e0', '#e4e9f1', '#f4f6fa', '#ffffff'];
const ICE = ['#0f2a3a', '#1b4a63', '#2a7190', '#45a0bf', '#7cc9dd', '#b6e8f0', '#e8fbff'];
const GLOW = '#7ff6ff';

const REST = { hip: [80, 95], belly: [73, 84], back: [84, 58], near: [64, 68], far: [86, 62], head: [49, 74] };

/** Where the huge front arm's fist is: low in front, overhead, or slammed on the ground. */
function fistAt(pose, [sx, sy]) {
  if (pose === WINDUP) return [sx + 7, sy - 26];
  if (pose === STRIKE) return [sx - 17, 117];
  const sway = pose === WALK_A ? -3 : pose === WALK_B ? 3 : 0;
  return [sx - 6 + sway, sy + 30];
}

/** Ice crystals growing up and back out of the hump. */
const crystals = ([x, y]) => [[-10, 4, 8, -0.5], [-3, -1, 12, -0.2], [5, 0, 10, 0.25], [11, 6, 7, 0.55]]
  .flatMap(([dx, dy, l, lean]) => shard([x + dx, y + dy + 2], l + 2, 5, lean, ICE));

/** Ice breath from the mouth: a rolling cloud of frost, leftwards, with shards of ice flying in it. */
function breath([mx, my]) {
  const cloud = blend(2.5, circle(mx - 3, my + 1, 2.6), circle(mx - 7, my, 4.2), circle(mx - 11, my + 2, 5),
    circle(mx - 15, my - 1, 3.6), circle(mx - 14, my + 6, 3.4));
  return [
    shaded(cloud, ICE, { relief: 4, base: 0.72, contrast: 1.3, tone: grain(5, 3, 0.4, { octaves: 1 }) }),
    ...[[-8, 0, 7], [-12, 4, 6], [-13, -2, 5]].flatMap(([dx, dy, l]) => shard([mx + dx + 4, my + dy], l, 3, -Math.PI / 2 - dy * 0.04, ICE, 1)),
  ];
}

function greatYeti(pose) {
  const f = frame(pose, REST);
  const stride = legs({ hip: f.hip, stride: f.m.stride, stance: 20, step: 6,
    thigh: 9, shin: 7.5, lengths: [14, 13], toe: 9 });
  const hump = shaggy(blend(8, ellipse(...f.belly, 19, 15), ellipse(...f.back, 21, 21), ellipse(f.near[0] + 4, f.near[1] - 4, 14, 10),
    ellipse(f.hip[0], f.hip[1] - 3, 16, 9), circle(f.head[0] + 7, f.head[1] - 4, 10)), 2.4, 5);
  const farArm = arm({ shoulder: f.far, hand: [f.far[0] - 6 + f.m.stride * 3, f.far[1] + 32], upper: 7.5, fore: 7, lengths: [17, 17], fist: 6.5 });
  const fist = fistAt(pose, f.near);
  const nearArm = arm({ shoulder: f.near, hand: fist, upper: 11, fore: 10, lengths: [19, 19], fist: 9.5, side: pose === WINDUP ? -1 : 1 });
  const fur = (seed, o = {}) => ({ tone: strands(seed, 0.16), relief: 5, base: 0.62, contrast: 1.15, ...o });
  const top = [f.back[0] - 2, f.back[1] - 15];
  return [
    ...limbLayers([shaggy(stride.far.limb, 1.5, 7), stride.far.foot], FUR, true, fur(1)),
    ...limbLayers([shaggy(farArm.limb, 1.5, 8), farArm.fist], FUR, true, fur(2)),
    ...claws(farArm.hand, 1.7, 6, 6.5),
    ...limbLayers([shaggy(stride.near.limb, 1.5, 9), stride.near.foot], FUR, false, fur(3)),
    shaded(hump, FUR, fur(4, { relief: 18 })),
    ...crystals(top),
    ...face(f.head, { eye: GLOW, blink: pose === IDLE_B, horns: false, open: pose === STRIKE ? 4 : 0, fur: FUR }),
    ...(pose === STRIKE ? breath([f.head[0] - 9, f.head[1] + 6]) : []),
    ...limbLayers([shaggy(nearArm.limb, 2, 10), nearArm.fist], FUR, false, fur(5, { relief: 8 })),
    ...claws(fist, pose === WINDUP ? -1.3 : pose === STRIKE ? 2.6 : 1.8, 9, 9),
  ];
}

export const paintGreatYeti = painter(greatYeti, { height: 112 });
