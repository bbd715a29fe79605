// The ogre: a big-bellied grey-green brute with a small tusked head sunk between its shoulders,
// a hide loincloth and a knotted wooden club. The rock-breaker boss wears the same body.

import { RAMPS } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { blend, box, capsule, circle, ellipse, polygon, union } from '../../kit/shapes.js';
import { IDLE_B } from '../cell.js';
import { ray } from '../geometry.js';
import { grain } from '../../kit/texture.js';
import { body, limbLayers } from './bulk.js';
import { flatly, painter, shaded } from './figure.js';

const SKIN = ['#131713', '#1f251f', '#2e362c', '#40493c', '#555f4e', '#6d7763', '#89927b', '#a9b09a'];
const EYE = '#e8c95a';

/** Mottled skin: broad blotches of a shade lighter or darker. */
export const mottled = (seed) => grain(seed, 7, 0.2);

const REST = { hip: [68, 96], belly: [60, 85], back: [72, 68], near: [57, 63], far: [80, 60], head: [47, 51] };

const PROPORTIONS = {
  rest: REST,
  legs: { stance: 18, step: 6, thigh: 7.5, shin: 5.5, lengths: [15, 14], toe: 9 },
  belly: [21, 17], back: [19, 15], yoke: [12, 8], pelvis: [15, 8],
  arm: { upper: 6, fore: 5.5, lengths: [16, 15], fist: 5.5 },
  hang: 28,
};

/** The body of an ogre in `skin` with a loincloth of `hide` on a `belt`; the boss wears it too. */
export function ogreBody(pose, { skin, hide, belt }) {
  const { f, stride, torso, farArm, nearArm, hand, angle } = body(pose, PROPORTIONS);
  const [hx, hy] = f.hip;
  const [bx, by] = f.belly;
  const paunch = ellipse(bx - 3, by + 1, 15, 13);
  const cloth = polygon([[hx - 17, hy - 5], [hx + 15, hy - 7], [hx + 13, hy + 4], [hx + 4, hy + 5],
    [hx - 1, hy + 17 + f.m.stride], [hx - 9, hy + 16 - f.m.stride], [hx - 12, hy + 5]]);
  const layers = [
    ...limbLayers([stride.far.limb, stride.far.foot], skin, true, { tone: mottled(1) }),
    ...limbLayers([farArm.limb, farArm.fist], skin, true, { tone: mottled(2) }),
    ...limbLayers([stride.near.limb, stride.near.foot], skin, false, { tone: mottled(3) }),
    shaded(torso, skin, { relief: 14, base: 0.55, contrast: 1.35, tone: mottled(4) }),
    shaded(paunch, skin, { relief: 9, base: 0.62, contrast: 1.2, rim: 0.3, tone: mottled(5) }),
    flatly(circle(bx - 6, by + 4, 0.8), skin[1]),
    shaded(cloth, hide, { relief: 3, tone: (x, y, t) => t + ((Math.floor(x / 3) % 2) ? 0.08 : -0.08) }),
    shaded(box(hx - 18, hy - 8, hx + 16, hy - 3, 2), belt, { relief: 2, gradient: 0.3 }),
  ];
  return { f, torso, layers, nearArm, hand, angle };
}

/** The skull and heavy jaw of an ogre's head centred on (x, y). */
export const ogreSkull = ([x, y]) => blend(4, ellipse(x + 1, y - 2, 9, 8), ellipse(x - 1, y + 5, 10, 6.5), circle(x + 8, y + 1, 3));

/** A low-browed head with an underbite, tusks and small eyes, facing left. */
export function ogreHead([x, y], skin, { tusk, eye = EYE, blink = false }) {
  const skull = ogreSkull([x, y]);
  const nose = ellipse(x - 8.5, y + 1, 2.6, 2.2);
  return [
    shaded(blend(2, skull, nose), skin, { relief: 5, tone: mottled(5) }),
    flatly(capsule(x - 9, y - 3.2, x - 1, y - 3.8, 1.1), skin[1]),
    flatly(blink ? box(x - 6.5, y - 2, x - 3, y - 1) : box(x - 6, y - 2.5, x - 3, y - 0.5), blink ? skin[2] : eye),
    ...(blink ? [] : [flatly(box(x - 6, y - 2.5, x - 5, y - 0.5), '#1a1010')]),
    flatly(capsule(x - 9, y + 7.2, x - 2, y + 7.6, 0.7), skin[1]),
    shaded(polygon([[x - 9.5, y + 8.5], [x - 6, y + 8.5], [x - 8.5, y + 1.5]]), tusk, { relief: 1.5, base: 0.7 }),
    shaded(polygon([[x - 3.5, y + 8.5], [x - 0.5, y + 8.5], [x - 2.5, y + 3.5]]), tusk, { relief: 1.5, base: 0.55 }),
    shaded(blend(1.5, ellipse(x + 7, y - 1, 2.8, 4), ellipse(x + 9.5, y - 4, 1.6, 2)), skin, { relief: 2, base: 0.45 }),
    flatly(ellipse(x + 7.2, y - 0.5, 1, 2), skin[1]),
  ];
}

/** A knotted club from the hand along `angle`. */
function club(hand, angle) {
  const head = ray(hand, angle, 30);
  const knots = [0.55, 0.75, 0.9].map((t, i) => circle(...ray(hand, angle, 30 * t), 3 + i * 0.9));
  return [
    shaded(union(capsule(...ray(hand, angle, -4), ...head, 2.2, 5.5), ...knots), RAMPS.bark, {
      relief: 3, tone: grain(9, 3, 0.35),
    }),
  ];
}

function ogre(pose) {
  const { f, layers, nearArm, hand, angle } = ogreBody(pose, { skin: SKIN, hide: RAMPS.hide, belt: RAMPS.leather });
  return [
    ...layers,
    ...ogreHead(f.head, SKIN, { tusk: RAMPS.bone, blink: pose === IDLE_B }),
    ...club(hand, angle),
    ...limbLayers([nearArm.limb, nearArm.fist], SKIN, false, { tone: mottled(6), base: 0.6, contrast: 1.2 }),
  ];
}

export const paintOgre = painter(ogre, { height: 90 });
