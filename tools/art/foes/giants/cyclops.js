// The dune cyclops: a long-legged tan giant with one great eye under a heavy brow, sand-coloured
// wraps round head, chest, hips and shins, and a club of a huge thigh bone.

import { CLOTH_DYES, RAMPS, byId } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { blend, box, capsule, circle, ellipse, intersect, polygon } from '../../kit/shapes.js';
import { IDLE_B } from '../cell.js';
import { ray } from '../geometry.js';
import { grain } from '../../kit/texture.js';
import { between, body, limbLayers } from './bulk.js';
import { flatly, painter, shaded } from './figure.js';

const SKIN = ['#2a1a10', '#45301d', '#654729', '#876237', '#a98049', '#c59f64', '#dcbd86', '#efd9ac'];
const WRAP = byId(CLOTH_DYES, 'sand').ramp;
const SASH = byId(CLOTH_DYES, 'crimson').ramp;
const pitted = (seed) => grain(seed, 6, 0.2);
/** Cloth wound round a part: diagonal folds. */
const wound = (x, y, t) => t + (((x + y * 1.6) / 5) % 2 < 1 ? 0.06 : -0.06);

const PROPORTIONS = {
  rest: { hip: [67, 86], belly: [63, 73], back: [70, 58], near: [58, 50], far: [78, 48], head: [51, 37] },
  legs: { stance: 16, step: 8, thigh: 6.5, shin: 5, lengths: [17, 16.5], toe: 8 },
  belly: [15, 13], back: [16, 14], yoke: [11, 7], pelvis: [12, 7],
  arm: { upper: 5.5, fore: 5, lengths: [16, 15], fist: 5.5 },
  hang: 29,
};

/** Bandage round a limb from `a` to `b`: a thicker capsule over part of it. */
const bandage = (a, b, from, to, r) => capsule(...between(a, b, from), ...between(a, b, to), r);

/** A bald round head with one great eye looking left, a wide mouth and a head-wrap knotted behind. */
function head([x, y], blink) {
  const skull = blend(4, circle(x + 1, y - 1, 10), ellipse(x - 1, y + 6, 9, 6));
  return [
    shaded(skull, SKIN, { relief: 6, tone: pitted(7) }),
    shaded(intersect(skull, box(x - 12, y - 12, x + 12, y - 6)), WRAP, { relief: 2, tone: wound }),
    shaded(polygon([[x + 9, y - 8], [x + 16, y - 4], [x + 13, y + 1], [x + 10, y - 4]]), WRAP, { relief: 1.5 }),
    flatly(capsule(x - 9.5, y - 5.2, x - 0.5, y - 6, 1.3), SKIN[2]),
    ...(blink
      ? [flatly(capsule(x - 8, y - 1.5, x - 2, y - 1.5, 0.7), SKIN[1])]
      : [flatly(ellipse(x - 4.5, y - 1.5, 4.4, 3.4), SKIN[1]), flatly(ellipse(x - 4.5, y - 1.5, 3.8, 2.9), '#efe6cf'),
        flatly(circle(x - 6.2, y - 1.3, 2), '#3b6a7a'), flatly(circle(x - 6.8, y - 1.3, 1), '#0d0912'),
        flatly(box(x - 6, y - 3, x - 5, y - 2), '#ffffff')]),
    flatly(capsule(x - 9.5, y + 6.5, x - 2, y + 7.5, 0.8), SKIN[0]),
    ...[-8, -5.5, -3].map((o) => flatly(box(x + o, y + 6.5, x + o + 1, y + 7.8), RAMPS.bone[6])),
    shaded(ellipse(x + 9, y + 1, 2.3, 3.3), SKIN, { relief: 2, base: 0.4 }),
  ];
}

/** A club of thigh bone: a shaft with a double knuckle at its far end. */
function boneClub(hand, angle) {
  const end = ray(hand, angle, 30);
  const side = [Math.cos(angle + Math.PI / 2) * 3.2, Math.sin(angle + Math.PI / 2) * 3.2];
  return [shaded(blend(2.5, capsule(...ray(hand, angle, -5), ...end, 2.6, 3.2),
    circle(end[0] + side[0], end[1] + side[1], 4.4), circle(end[0] - side[0], end[1] - side[1], 4.2),
    circle(...ray(hand, angle, -5), 3.2)), RAMPS.bone, { relief: 3, base: 0.78, contrast: 1.2, tone: pitted(8) })];
}

function cyclops(pose) {
  const { f, stride, torso, farArm, nearArm, hand, angle } = body(pose, PROPORTIONS);
  const [hx, hy] = f.hip;
  const skirt = polygon([[hx - 14, hy - 6], [hx + 13, hy - 7], [hx + 15, hy + 9], [hx + 4, hy + 13 + f.m.stride],
    [hx - 6, hy + 12 - f.m.stride], [hx - 15, hy + 8]]);
  const shin = (l) => bandage(l.knee, l.ankle, 0.25, 0.95, 5.6);
  const sash = intersect(torso, capsule(f.far[0] - 2, f.far[1] - 3, f.belly[0] - 10, f.belly[1] + 9, 3.6));
  return [
    ...limbLayers([stride.far.limb, stride.far.foot], SKIN, true, { tone: pitted(1) }),
    shaded(shin(stride.far), WRAP, { relief: 2, base: 0.3, tone: wound }),
    ...limbLayers([farArm.limb, farArm.fist], SKIN, true, { tone: pitted(2) }),
    ...limbLayers([stride.near.limb, stride.near.foot], SKIN, false, { tone: pitted(3) }),
    shaded(shin(stride.near), WRAP, { relief: 2, tone: wound }),
    shaded(torso, SKIN, { relief: 13, base: 0.52, contrast: 1.3, tone: pitted(4) }),
    flatly(intersect(torso, capsule(f.belly[0] - 8, f.belly[1] - 8, f.belly[0] + 2, f.belly[1] - 9, 0.6)), SKIN[3]),
    shaded(skirt, WRAP, { relief: 3, tone: wound }),
    shaded(box(hx - 15, hy - 8, hx + 14, hy - 3, 2), SASH, { relief: 2, base: 0.38, gradient: 0.3 }),
    shaded(sash, WRAP, { relief: 2, tone: wound }),
    ...head(f.head, pose === IDLE_B),
    ...boneClub(hand, angle),
    ...limbLayers([nearArm.limb, nearArm.fist], SKIN, false, { tone: pitted(6), base: 0.56, contrast: 1.2 }),
    shaded(bandage(nearArm.elbow, hand, 0.35, 0.8, 5.6), WRAP, { relief: 2, tone: wound }),
  ];
}

export const paintCyclops = painter(cyclops, { height: 104 });
