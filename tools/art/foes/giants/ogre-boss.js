// The rock-breaker ogre: the ogre's body grown to a boss, a deeper green striped with war paint,
// an iron pauldron, bracer and studded belt, a spiked iron cap, long tusks and a stone maul.

import { RAMPS } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { box, capsule, circle, ellipse, intersect, polygon, rotated } from '../../kit/shapes.js';
import { IDLE_B, STRIKE } from '../cell.js';
import { ray } from '../geometry.js';
import { grain } from '../../kit/texture.js';
import { between, limbLayers } from './bulk.js';
import { flatly, painter, shaded } from './figure.js';
import { mottled, ogreBody, ogreHead, ogreSkull } from './ogre.js';

const SKIN = ['#121410', '#1e221b', '#2d3327', '#3e4636', '#525c47', '#6a7559', '#86916f', '#a5ae8b'];
const PAINT = '#a3242c';
const STONE = ['#16151a', '#26252b', '#393840', '#4f4e56', '#67666d', '#817f84', '#a19e9e', '#c2bfba'];
const rough = (seed) => grain(seed, 4, 0.45);

/** A stone maul: a haft from the hand along `angle` and a bound block of stone across its end. */
function maul(hand, angle) {
  const end = ray(hand, angle, 30);
  const block = rotated(box(end[0] - 8, end[1] - 10, end[0] + 8, end[1] + 10, 2.5), angle, ...end);
  const bands = [-5, 5].map((o) => rotated(box(end[0] + o - 1.2, end[1] - 10.5, end[0] + o + 1.2, end[1] + 10.5), angle, ...end));
  return [
    shaded(capsule(...ray(hand, angle, -5), ...end, 2, 2.4), RAMPS.bark, { relief: 2 }),
    shaded(block, STONE, { relief: 4, tone: rough(21) }),
    ...bands.map((b) => shaded(intersect(b, block), RAMPS.leather, { relief: 1, gradient: 0.3 })),
  ];
}

/** Stripes of war paint across a part, kept inside it. */
const warPaint = (part, stripes) => stripes.map((c) => flatly(intersect(capsule(...c, 1), part), PAINT));

/** A spiked iron pauldron of two overlapping plates over the shoulder. */
function pauldron([x, y]) {
  return [
    shaded(polygon([[x + 1, y - 6], [x + 4, y - 6], [x + 5, y - 13]]), RAMPS.steel, { relief: 1.5 }),
    shaded(rotated(ellipse(x + 2, y + 5, 8, 4), -0.25, x, y), RAMPS.iron, { relief: 3, base: 0.5 }),
    shaded(rotated(ellipse(x, y - 1, 9.5, 6), -0.25, x, y), RAMPS.iron, { relief: 5, base: 0.65, contrast: 1.2 }),
  ];
}

function ogreBoss(pose) {
  const { f, torso, layers, nearArm, hand, angle: swung } = ogreBody(pose, { skin: SKIN, hide: RAMPS.leather, belt: RAMPS.iron });
  // The maul's weight pulls the blow down in front of the feet.
  const angle = pose === STRIKE ? 1.85 : swung;
  const [bx, by] = f.belly;
  const [hx, hy] = f.head;
  const helm = intersect(circle(hx + 1, hy - 1, 10), box(hx - 12, hy - 14, hx + 12, hy - 3.5));
  const spikes = [-5, 0, 5].map((o) => polygon([[hx + o - 2, hy - 9 + Math.abs(o) * 0.3], [hx + o + 2, hy - 9 + Math.abs(o) * 0.3],
    [hx + o - 1, hy - 15 + Math.abs(o) * 0.5]]));
  const [ex, ey] = nearArm.elbow;
  return [
    ...layers,
    ...warPaint(torso, [[bx - 14, by - 13, bx + 2, by - 3], [bx - 16, by - 6, bx, by + 4], [bx - 15, by + 2, bx - 3, by + 10]]),
    shaded(capsule(f.far[0] - 2, f.far[1] + 2, bx - 12, by + 10, 2.2), RAMPS.leather, { relief: 1.5 }),
    ...[[f.hip[0] - 12, f.hip[1] - 5.5], [f.hip[0] + 4, f.hip[1] - 5.5]].map((p) => flatly(circle(...p, 1.1), RAMPS.steel[5])),
    shaded(box(f.hip[0] - 7, f.hip[1] - 9, f.hip[0] - 1, f.hip[1] - 2, 1.5), RAMPS.gold, { relief: 2 }),
    ...ogreHead(f.head, SKIN, { tusk: RAMPS.bone, blink: pose === IDLE_B, eye: '#f07a3a' }),
    ...warPaint(ogreSkull(f.head), [[hx - 7, hy + 1, hx + 3, hy + 3], [hx - 4, hy + 5, hx + 4, hy + 6]]),
    shaded(polygon([[hx - 10, hy + 8.5], [hx - 6.5, hy + 8.5], [hx - 10.5, hy - 0.5]]), RAMPS.bone, { relief: 1.5 }),
    ...spikes.map((s) => shaded(s, RAMPS.steel, { relief: 1.5 })),
    shaded(helm, RAMPS.iron, { relief: 3, base: 0.55 }),
    ...maul(hand, angle),
    ...limbLayers([nearArm.limb, nearArm.fist], SKIN, false, { tone: mottled(6) }),
    shaded(capsule(...between([ex, ey], hand, 0.3), ...between([ex, ey], hand, 0.65), 5.4, 5), RAMPS.iron, { relief: 2, base: 0.6, gradient: 0.3 }),
    ...pauldron(f.near),
  ];
}

export const paintOgreBoss = painter(ogreBoss, { height: 106, anchor: [68, 123] });
