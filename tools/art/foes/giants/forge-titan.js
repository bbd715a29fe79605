// The forge titan: an iron construct with bronze trim, molten light leaking from every seam and
// joint, a furnace burning behind the grille of its chest, smokestacks glowing on its back, a
// slit-visored head sunk between great pauldrons, and a fist cast as a hammer head.

import { RAMPS } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { box, capsule, circle, ellipse, intersect, polygon, rotated, union } from '../../kit/shapes.js';
import { IDLE_B } from '../cell.js';
import { grain } from '../../kit/texture.js';
import { arm, between, frame, heft, legs } from './bulk.js';
import { flatly, inked, painter, shaded } from './figure.js';

const MOLTEN = ['#5a1405', '#9a2c06', '#d9530c', '#ff8a1f', '#ffc247', '#fff0a0'];
const IRON = RAMPS.iron;
const BRONZE = RAMPS.copper;
const REST = { hip: [70, 83], belly: [68, 62], back: [72, 48], near: [48, 46], far: [89, 37], head: [60, 29] };

/** Hammered metal: faint blotches over the plate. */
const hammered = (seed) => grain(seed, 5, 0.22);
const plate = (s, ramp, o = {}) => shaded(s, ramp, { relief: 3, contrast: 1.2, tone: hammered(3), ...o });
/** A glowing line: a seam of molten metal. */
const seam = (ax, ay, bx, by, within) => flatly(intersect(capsule(ax, ay, bx, by, 0.6), within), MOLTEN[4]);

/** A limb of iron plates with a molten glow showing through its joint. */
function limbPlates(l, far) {
  const base = far ? 0.3 : 0.55;
  return [
    ...(far ? [] : [inked(union(l.limb, l.end), IRON[0])]),
    flatly(circle(...l.joint, l.r + 0.8), far ? MOLTEN[1] : MOLTEN[3]),
    plate(l.upper, IRON, { base }),
    plate(l.lower, IRON, { base }),
    shaded(circle(...l.joint, l.r * 0.75), BRONZE, { relief: 2, base: base + 0.1 }),
    plate(l.end, BRONZE, { base }),
  ];
}

/** Thigh, shin and boot of one leg as separate plates. */
function legPlates(l) {
  const [kx, ky] = l.knee;
  return {
    limb: l.limb, joint: l.knee, r: 6,
    upper: capsule(...between(l.knee, l.hip, 0.2), ...l.hip, 7.5, 8.5),
    lower: capsule(kx, ky + 3, ...l.ankle, 7, 6.5),
    end: box(l.foot.box[0] - 1, l.foot.box[1] - 1, l.foot.box[2] + 1, l.foot.box[3], 2),
  };
}

/** Upper arm, forearm and hand of one arm; the near hand is a hammer head across the forearm. */
function armPlates(a, shoulder, hammer) {
  const [hx, hy] = a.hand;
  const turn = Math.atan2(hy - a.elbow[1], hx - a.elbow[0]) - Math.PI / 2;
  return {
    limb: a.limb, joint: a.elbow, r: 5, turn,
    upper: capsule(...shoulder, ...between(shoulder, a.elbow, 0.85), 7, 6),
    lower: capsule(...between(a.elbow, a.hand, 0.15), ...a.hand, 6.5, 7),
    end: hammer
      ? rotated(box(hx - 11, hy - 1, hx + 11, hy + 12, 2), turn, hx, hy)
      : circle(hx, hy + 2, 6.5),
  };
}

/** The furnace: a glowing hearth behind iron bars, its fire flickering between breaths. */
function furnace([cx, cy], flicker) {
  const mouth = box(cx - 11, cy - 6, cx + 5, cy + 9, 2);
  return [
    shaded(mouth, MOLTEN, { relief: 5, base: 0.8 + flicker, contrast: 0.5, gradient: -0.35,
      tone: grain(7, 3, 0.5, { rise: flicker * 20 }) }),
    ...[-7, -3, 1].map((x) => plate(box(cx + x, cy - 6, cx + x + 1.6, cy + 9), IRON, { relief: 1, base: 0.4 })),
    plate(box(cx - 13, cy - 8, cx + 7, cy - 5.5, 1), BRONZE, { relief: 1.5, base: 0.6 }),
  ];
}

function forgeTitan(pose) {
  const f = frame(pose, REST);
  const stride = legs({ hip: f.hip, stride: f.m.stride, stance: 20, step: 7,
    thigh: 8.5, shin: 7, lengths: [19, 18], toe: 10 });
  const [cx, cy] = f.belly;
  const chest = polygon([[cx - 23, cy - 22], [cx + 21, cy - 25], [cx + 23, cy + 4], [cx + 13, cy + 14], [cx - 13, cy + 14], [cx - 22, cy + 4]]);
  const waist = box(f.hip[0] - 12, cy + 8, f.hip[0] + 12, f.hip[1] + 2, 3);
  const pelvis = box(f.hip[0] - 15, f.hip[1] - 5, f.hip[0] + 15, f.hip[1] + 7, 3);
  const far = arm({ shoulder: f.far, hand: [f.far[0] - 2 + f.m.stride * 3, f.far[1] + 36], upper: 7, fore: 6.5, lengths: [19, 19], fist: 6 });
  const { hand } = heft(pose, f.near, 38);
  const near = arm({ shoulder: f.near, hand, upper: 7, fore: 7, lengths: [19, 19], fist: 8 });
  const [hx, hy] = f.head;
  const helm = union(box(hx - 9, hy - 9, hx + 8, hy + 8, 3), polygon([[hx - 3, hy - 9], [hx + 5, hy - 9], [hx + 2, hy - 14]]));
  const [bx, by] = f.back;
  const stacks = [[bx + 6, 0], [bx + 13, 4]].map(([x, dy]) => capsule(x, by - 10 + dy, x + 3, by - 24 + dy, 3.2, 2.8));
  const flicker = pose === IDLE_B ? 0.12 : 0;
  const pauldron = ellipse(f.near[0] + 1, f.near[1] - 1, 11, 8);
  const nearPlates = armPlates(near, f.near, true);
  return [
    ...limbPlates(legPlates(stride.far), true),
    ...limbPlates(armPlates(far, f.far, false), true),
    shaded(ellipse(f.far[0], f.far[1], 11, 9), BRONZE, { relief: 5, base: 0.35 }),
    ...stacks.map((s) => plate(s, IRON, { relief: 2, base: 0.45 })),
    ...stacks.map((s) => flatly(ellipse((s.box[0] + s.box[2]) / 2, s.box[1] + 3, 2.2, 1.2), MOLTEN[4])),
    plate(pelvis, IRON, { base: 0.4 }),
    ...limbPlates(legPlates(stride.near), false),
    plate(waist, IRON, { base: 0.45 }),
    ...[-6, 0, 6].map((x) => seam(f.hip[0] + x, cy + 9, f.hip[0] + x, f.hip[1] - 5, waist)),
    plate(chest, IRON, { relief: 8, base: 0.55 }),
    seam(cx - 22, cy - 12, cx + 22, cy - 15, chest),
    seam(cx + 9, cy - 13, cx + 9, cy + 14, chest),
    ...furnace([cx - 3, cy + 1], flicker),
    plate(helm, IRON, { relief: 4, base: 0.6 }),
    flatly(box(hx - 9, hy - 2, hx - 2, hy), MOLTEN[5]),
    flatly(box(hx - 9, hy, hx - 2, hy + 1), MOLTEN[3]),
    plate(box(hx - 9, hy + 3, hx + 1, hy + 8, 1.5), BRONZE, { relief: 1.5, base: 0.5 }),
    ...[-6, -3].map((x) => flatly(box(hx + x, hy + 4, hx + x + 1, hy + 7), BRONZE[1])),
    ...limbPlates(nearPlates, false),
    flatly(intersect(nearPlates.end, rotated(box(hand[0] - 12, hand[1] + 3, hand[0] + 12, hand[1] + 5), nearPlates.turn, ...hand)), MOLTEN[3]),
    shaded(pauldron, BRONZE, { relief: 6, base: 0.6, contrast: 1.2, tone: hammered(9) }),
    seam(f.near[0] - 11, f.near[1] + 3, f.near[0] + 11, f.near[1] + 3, pauldron),
  ];
}

export const paintForgeTitan = painter(forgeTitan, { height: 112 });
