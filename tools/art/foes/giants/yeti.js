// The yeti: a broad, shaggy ape of pale fur shaded blue-grey, curled horns, a dark face with
// amber eyes and fangs, long arms ending in black claws. The great yeti shares its face, claws
// and fur.

import { RAMPS } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { blend, box, capsule, circle, ellipse, polygon } from '../../kit/shapes.js';
import { IDLE_B, STRIKE } from '../cell.js';
import { ray } from '../geometry.js';
import { body, limbLayers, shaggy, strands } from './bulk.js';
import { flatly, painter, shaded } from './figure.js';

const FUR = ['#1a2030', '#2c3548', '#455169', '#64718a', '#8a96ab', '#b3bccb', '#d6dce6', '#f1f4f8'];
const FACE = ['#0f1119', '#1b1f2c', '#2a3042', '#3d4559', '#555f75'];
const CLAW = ['#0d0b12', '#211d29', '#3a3444', '#5c5468'];

const PROPORTIONS = {
  rest: { hip: [70, 95], belly: [63, 82], back: [73, 64], near: [55, 62], far: [82, 58], head: [44, 58] },
  legs: { stance: 18, step: 6, thigh: 8, shin: 6.5, lengths: [13, 12], toe: 8 },
  belly: [15, 14], back: [23, 19], yoke: [15, 10], pelvis: [13, 8],
  arm: { upper: 7, fore: 6.5, lengths: [17, 17], fist: 6 },
  hang: 33,
};

/** Three claws from the hand along `angle`, fanned. */
export function claws(hand, angle, length, r) {
  return [-0.45, 0, 0.45].map((spread, i) => {
    const root = ray(hand, angle + spread * 1.8, r * 0.7);
    const tip = ray(root, angle + spread * 0.6 + 0.35, length - i * 0.6);
    return shaded(capsule(...root, ...tip, 1.3, 0.4), CLAW, { relief: 1, base: 0.7 });
  });
}

/**
 * A face thrust left out of the fur: dark muzzle, eyes of `eye`, fangs; `horns` adds two
 * horns curling back from the brow; the head's fur is of `fur`.
 */
export function face([x, y], { eye, blink, horns = true, open = 0, fur = FUR }) {
  const muzzle = blend(2.5, ellipse(x - 4, y + 0.5, 5, 4.5), ellipse(x - 5.5, y + 5 + open * 0.4, 5, 3 + open * 0.4));
  return [
    ...(horns ? [[x + 6, y - 1, 0.45], [x, y, 0.85]].map(([hx, hy, base]) => shaded(blend(1.5,
      capsule(hx, hy - 7, hx - 1, hy - 14, 2.8, 2.2), capsule(hx - 1, hy - 14, hx + 3, hy - 19, 2.2, 1.5),
      capsule(hx + 3, hy - 19, hx + 8, hy - 19, 1.5, 0.6)),
    RAMPS.bone, { relief: 2, base, tone: (px, py, t) => t + (Math.floor(py) % 3 === 0 ? -0.14 : 0) })) : []),
    shaded(shaggy(circle(x + 1, y - 1, 10), 1.4, 11), fur, { relief: 5, base: 0.6, tone: strands(12) }),
    shaded(muzzle, FACE, { relief: 3, base: 0.6 }),
    ...(open ? [flatly(ellipse(x - 6, y + 6 + open * 0.4, 3.5, 0.6 + open * 0.5), '#080612')] : []),
    ...[[x - 9, y + 4], [x - 4.5, y + 4]].map(([fx, fy]) => flatly(polygon([[fx, fy], [fx + 1.6, fy], [fx + 0.8, fy + 2.6]]), '#e9edf2')),
    flatly(blink ? capsule(x - 7, y - 1.5, x - 2.5, y - 1.5, 0.6) : box(x - 7, y - 3, x - 4.5, y - 0.5), blink ? FACE[0] : eye),
    ...(blink ? [] : [flatly(box(x - 2.5, y - 3, x - 1, y - 0.5), eye)]),
    ...(blink ? [] : [flatly(box(x - 7, y - 3, x - 6, y - 2), '#fff6d8')]),
    shaded(shaggy(ellipse(x - 3, y - 5, 6.5, 2.5), 1, 13), fur, { relief: 2, base: 0.7 }),
  ];
}

function yeti(pose) {
  const { f, stride, torso, farArm, nearArm, hand, angle } = body(pose, PROPORTIONS);
  const mane = shaggy(blend(5, torso, circle(f.head[0] + 6, f.head[1] - 1, 10)), 2.2, 3);
  const fur = (seed, o = {}) => ({ tone: strands(seed), relief: 4, base: 0.58, contrast: 1.1, ...o });
  const tufted = (l) => [shaggy(l.limb, 1.3, 7), l.foot];
  return [
    ...limbLayers(tufted(stride.far), FUR, true, fur(1)),
    ...limbLayers([shaggy(farArm.limb, 1.5, 8), farArm.fist], FUR, true, fur(2)),
    ...claws(farArm.hand, 1.7, 6, 6),
    ...limbLayers(tufted(stride.near), FUR, false, fur(3)),
    shaded(mane, FUR, fur(4, { relief: 16 })),
    ...face(f.head, { eye: '#f2a93b', blink: pose === IDLE_B, open: pose === STRIKE ? 3 : 0 }),
    ...limbLayers([shaggy(nearArm.limb, 1.5, 9), nearArm.fist], FUR, false, fur(5)),
    ...claws(hand, angle, 7, 6.5),
  ];
}

export const paintYeti = painter(yeti, { height: 89 });
