// The prismatic colossus: a golem built of violet-to-cyan crystal prisms round a glowing core,
// clusters of shards on its shoulders, a small gem head with burning eyes and great fists of
// crystal that it draws back and drives forward.

import { box, capsule, circle, intersect, polygon } from '../../kit/shapes.js';
import { IDLE_B, STRIKE, WINDUP } from '../cell.js';
import { arm, frame, heft, legs } from './bulk.js';
import { prism, shard } from './crystal.js';
import { flatly, inked, painter, shaded } from './figure.js';

const PRISM = ['#160c2a', '#2a1850', '#452a7a', '#6442a6', '#8566cc', '#7cb0e4', '#a6e2f4', '#e8fcff'];
const CORE = ['#7ff3ff', '#c6fbff', '#ffffff'];
const REST = { hip: [72, 84], belly: [70, 66], back: [74, 52], near: [52, 47], far: [90, 42], head: [67, 33] };

/** The limb as two prisms meeting at the joint, the far one a step darker. */
function limbPrisms(a, joint, b, [w1, w2, w3], far) {
  const light = far ? -3 : -1;
  return [...prism(a, joint, w1, w2, PRISM, light), ...prism(joint, b, w2, w3, PRISM, light)];
}

/** A fist: a cut block of crystal with shards bursting from its knuckles along the forearm. */
function fist([hx, hy], [ex, ey], far) {
  const angle = Math.atan2(hy - ey, hx - ex);
  const light = far ? -2 : 0;
  const block = polygon(Array.from({ length: 6 }, (_, i) => [hx + Math.cos(angle + i * Math.PI / 3) * 9.5,
    hy + Math.sin(angle + i * Math.PI / 3) * 8.5]));
  return [
    ...[-0.6, 0, 0.6].map((o) => prism([hx + Math.cos(angle + o) * 5, hy + Math.sin(angle + o) * 5],
      [hx + Math.cos(angle + o) * 16, hy + Math.sin(angle + o) * 16], 5.5, 0, PRISM, light)).flat(),
    inked(block, PRISM[0]),
    shaded(block, PRISM, { relief: 3, base: far ? 0.3 : 0.55, contrast: 1.6, dither: 0 }),
  ];
}

/** Flat facets cut into a polygon inside its bevel: a lit face up-left and a shaded one down-right. */
function facets(points, [cx, cy]) {
  const inset = polygon(points);
  const inner = { d: (x, y) => inset.d(x, y) + 2.5, box: inset.box };
  return [
    flatly(intersect(inner, polygon([[cx - 30, cy - 30], [cx + 6, cy - 30], [cx, cy], [cx - 30, cy + 2]])), PRISM[4]),
    flatly(intersect(inner, polygon([[cx, cy], [cx + 30, cy - 4], [cx + 30, cy + 30], [cx - 4, cy + 30]])), PRISM[2]),
  ];
}

/** The glowing core: rings of light and cracks running out from it. */
function core([cx, cy], pulse) {
  return [
    ...[[-8, -5], [7, -6], [-6, 7], [8, 5]].map(([dx, dy]) => flatly(capsule(cx, cy, cx + dx, cy + dy, 0.5), CORE[0])),
    flatly(circle(cx, cy, 5 + pulse), CORE[0]),
    flatly(circle(cx - 0.5, cy - 0.5, 3.4 + pulse), CORE[1]),
    flatly(circle(cx - 1, cy - 1, 1.8), CORE[2]),
  ];
}

function prismColossus(pose) {
  const f = frame(pose, REST);
  const stride = legs({ hip: f.hip, stride: f.m.stride, stance: 20, step: 7,
    thigh: 8, shin: 7, lengths: [17, 16], toe: 10 });
  const { hand } = heft(pose, f.near, 36);
  const near = arm({ shoulder: f.near, hand, upper: 7, fore: 7, lengths: [18, 18], fist: 8 });
  const far = arm({ shoulder: f.far, hand: [f.far[0] - 2 + f.m.stride * 3, f.far[1] + 34], upper: 7, fore: 7, lengths: [18, 18], fist: 8 });
  const [cx, cy] = f.belly;
  const chest = [[cx - 22, cy - 18], [cx - 6, cy - 25], [cx + 20, cy - 22], [cx + 24, cy - 2], [cx + 12, cy + 16], [cx - 10, cy + 17], [cx - 20, cy + 4]];
  const [hx, hy] = f.head;
  const pelvis = polygon([[f.hip[0] - 14, f.hip[1] - 6], [f.hip[0] + 14, f.hip[1] - 7], [f.hip[0] + 10, f.hip[1] + 6], [f.hip[0] - 10, f.hip[1] + 6]]);
  const legPrisms = (l, far) => [
    ...limbPrisms(l.hip, l.knee, l.ankle, [14, 11, 10], far),
    ...prism([l.foot.box[2] - 2, l.ankle[1] + 2], [l.foot.box[0] + 2, l.ankle[1] + 5], 9, 7, PRISM, far ? -2 : -1),
  ];
  const cluster = ([sx, sy], scale, light) => [[-0.55, 9], [0.1, 13], [0.6, 10]]
    .map(([lean, l], i) => shard([sx - 4 + i * 4, sy - 2], l * scale, 6 * scale, lean, PRISM, light)).flat();
  return [
    ...legPrisms(stride.far, true),
    ...limbPrisms(f.far, far.elbow, far.hand, [13, 11, 10], true),
    ...fist(far.hand, far.elbow, true),
    ...cluster(f.far, 1, -2),
    shaded(pelvis, PRISM, { relief: 2, base: 0.35, contrast: 1.5, dither: 0 }),
    ...legPrisms(stride.near, false),
    inked(polygon(chest), PRISM[0]),
    shaded(polygon(chest), PRISM, { relief: 3, base: 0.45, contrast: 1.6, dither: 0 }),
    ...facets(chest, [cx - 2, cy]),
    ...[[chest[1], [cx - 2, cy]], [chest[3], [cx - 2, cy]], [chest[5], [cx - 2, cy]]].map(([a, b]) => flatly(capsule(...a, ...b, 0.5), PRISM[5])),
    ...core([cx - 2, cy], pose === IDLE_B ? 0.7 : 0),
    shaded(polygon([[hx - 10, hy - 2], [hx - 3, hy - 11], [hx + 7, hy - 8], [hx + 9, hy + 4], [hx - 2, hy + 8], [hx - 9, hy + 5]]), PRISM,
      { relief: 2, base: 0.55, contrast: 1.6, dither: 0 }),
    flatly(box(hx - 9, hy - 2, hx - 5, hy + 0.5), CORE[1]),
    flatly(box(hx - 3, hy - 2, hx - 0.5, hy + 0.5), CORE[0]),
    ...limbPrisms(f.near, near.elbow, near.hand, [14, 12, 11], false),
    ...fist(near.hand, near.elbow, false),
    ...cluster(f.near, pose === WINDUP || pose === STRIKE ? 0.85 : 1, 0),
  ];
}

export const paintPrismColossus = painter(prismColossus, { height: 112 });
