// The slag salamander: a low lizard of black slag crust split by glowing orange cracks, a jagged
// crest along its back and a tail curling up behind it, dripping lava.

import { blend, capsule, circle, ellipse, polygon } from '../../kit/shapes.js';
import { fill, flat } from '../../kit/shade.js';
import { easel, finished } from '../cell.js';
import { grain } from '../../kit/texture.js';
import { cracks } from './embers.js';
import { jointedLeg } from './legs.js';
import { EMBER, SLAG } from './materials.js';

const GROUND = 123;

// Per pose: body shift (x), chest lift, head offset, jaw gape, leg stride (±), tail lift,
// drip length and how hot the cracks burn.
const POSES = [
  { dx: 0, lift: 0, head: [0, 0], gape: 0, stride: 0, tail: 0, drip: 3, heat: 0.4 },
  { dx: 0, lift: 1, head: [0, -1], gape: 0, stride: 0, tail: 0, drip: 5, heat: 0.8 },
  { dx: 0, lift: 0, head: [-1, 0], gape: 0, stride: 1, tail: 1, drip: 4, heat: 0.5 },
  { dx: 0, lift: 1, head: [0, -1], gape: 0, stride: -1, tail: -1, drip: 6, heat: 0.5 },
  { dx: 4, lift: 0, head: [3, -4], gape: 0.4, stride: 0.5, tail: 1, drip: 2, heat: 0.9 },
  { dx: -2, lift: 0, head: [-6, 3], gape: 1, stride: -1, tail: -3, drip: 7, heat: 1 },
];

/** A splayed lizard leg: upper arm out and down, forearm to a clawed foot on the ground. */
function leg(shoulder, step) {
  const [sx, sy] = shoulder;
  const elbow = [sx + step * 0.3 - 3, sy + 5];
  const foot = [sx + step - 2, GROUND - 1];
  const toes = [foot[0] - 3, GROUND];
  return jointedLeg([shoulder, elbow, foot, toes], 3.4, 1.3);
}

export function paintSlagSalamander(pose) {
  const p = POSES[pose];
  const s = easel();
  const bx = 64 + p.dx;
  const by = 110 - p.lift;
  const stride = 5 * p.stride;
  const crust = (seed) => ({ relief: 4, base: 0.45, contrast: 1.3, tone: grain(seed, 3, 0.5) });

  // Far legs behind the body, darker.
  for (const [x, step] of [[bx - 16, -stride], [bx + 16, stride]]) fill(s, leg([x + 2, by - 1], step), SLAG, { ...crust(3), base: 0.3 });

  const [hx, hy] = [bx - 39 + p.head[0], by - 8 + p.head[1]];
  const tail = [[bx + 22, by - 2], [bx + 36, by - 5], [bx + 46, by - 15 - p.tail / 2], [bx + 50, by - 28 - p.tail], [bx + 46, by - 35 - p.tail]];
  const body = blend(6,
    ellipse(bx, by, 24, 9.5),
    capsule(bx - 20, by - 2, hx + 6, hy + 1, 7, 5.5),
    ...tail.slice(1).map((q, i) => capsule(...tail[i], ...q, 7 - i * 1.5, 5.5 - i * 1.5)),
  );
  // Crest: a row of jagged slag plates along the spine, tallest over the shoulders.
  const crest = [-22, -14, -6, 2, 10, 18].map((u, i) => {
    const h = 6 - Math.abs(i - 1.5) * 0.9;
    const [x, y] = [bx + u, by - 8.5 + Math.abs(u) * 0.05];
    return polygon([[x - 3.5, y + 2], [x - 0.5 + (i % 2), y - h], [x + 3.5, y + 2]]);
  });
  const head = blend(3, ellipse(hx, hy, 9, 6), ellipse(hx - 6, hy + 1.5, 6, 4));
  const whole = blend(2, body, head, ...crest);
  // The lower jaw drops on the windup and strike, showing the furnace of the throat.
  if (p.gape > 0) {
    flat(s, polygon([[hx + 4, hy + 2], [hx - 14, hy + 2], [hx - 12, hy + 4 + p.gape * 9]]), EMBER[1]);
    flat(s, ellipse(hx - 1, hy + 4 + p.gape * 2, 4, 1 + p.gape * 2.5), EMBER[4]);
    flat(s, ellipse(hx, hy + 4 + p.gape * 2, 2, 1 + p.gape), EMBER[6]);
  }
  fill(s, whole, SLAG, crust(1));
  if (p.gape > 0) fill(s, capsule(hx + 3, hy + 4, hx - 11, hy + 4 + p.gape * 9, 3, 1.6), SLAG, crust(7));
  cracks(s, whole, { seed: 17, heat: p.heat, origin: [bx, by] });

  // Lava drips under the tail: a hanging thread ending in a drop.
  for (const [t, extra] of [[0.2, 0], [0.75, 2]]) {
    const [x, y] = [0, 1].map((a) => tail[1][a] + (tail[2][a] - tail[1][a]) * t + (a ? 3 : -1));
    const len = p.drip + extra;
    fill(s, capsule(x + 2, y + 2, x + 2, y + 2 + len, 1.6, 1), EMBER, { base: 0.6, relief: 1 });
    fill(s, circle(x + 2, y + 3.5 + len, 1.8), EMBER, { base: 0.7, relief: 1.5 });
  }

  // Shut, the jaw line glows.
  if (p.gape === 0) flat(s, polygon([[hx - 13, hy + 2.5], [hx + 2, hy + 1.5], [hx + 2, hy + 2.6], [hx - 12, hy + 3.6]]), EMBER[4]);
  flat(s, circle(hx - 4, hy - 3, 2.3), SLAG[0]);
  flat(s, circle(hx - 4, hy - 3, 1.3), EMBER[5]);
  flat(s, circle(hx - 4.4, hy - 3.4, 0.6), EMBER[6]);

  for (const [x, step] of [[bx - 18, stride], [bx + 14, -stride]]) {
    const near = leg([x, by + 1], step);
    fill(s, near, SLAG, crust(5));
    cracks(s, near, { seed: 23, heat: p.heat, width: 0.6, origin: [x, by] });
  }
  return finished(s);
}
