// The quartz scorpion: plates of pale violet quartz, faceted and bright at the edges so they look
// translucent, crystal shards along its back, heavy pincers and a stinger tail arched high — drawn
// further back on the windup and driven forward over its head on the strike.

import { hash } from '../../kit/noise.js';
import { blend, capsule, circle, ellipse, polygon } from '../../kit/shapes.js';
import { fill, flat } from '../../kit/shade.js';
import { easel, finished } from '../cell.js';
import { seams } from '../texture.js';
import { jointedLeg } from './legs.js';
import { QUARTZ } from './materials.js';

const GROUND = 123;
const EYE = '#2a0f3a';

// Tail joints from the body's rear to the stinger's base, per pose, relative to the body centre.
const TAILS = {
  rest: [[16, -4], [24, -9], [30, -17], [30, -26], [24, -33], [16, -34]],
  breath: [[16, -4], [24, -10], [30, -18], [30, -27], [24, -34], [16, -35]],
  drawn: [[16, -4], [26, -8], [35, -14], [38, -23], [34, -31], [28, -34]],
  sting: [[16, -4], [24, -11], [26, -22], [18, -31], [6, -33], [-6, -29]],
};

// Per pose: body shift, tail, pincer reach and gape, leg stride.
const POSES = [
  { dx: 0, tail: 'rest', reach: 0, gape: 0.35, stride: 0 },
  { dx: 0, tail: 'breath', reach: 0, gape: 0.5, stride: 0 },
  { dx: -1, tail: 'rest', reach: 1, gape: 0.2, stride: 1 },
  { dx: 0, tail: 'breath', reach: 0, gape: 0.2, stride: -1 },
  { dx: 3, tail: 'drawn', reach: -2, gape: 0.6, stride: 0.5 },
  { dx: -4, tail: 'sting', reach: 3, gape: 0, stride: -1 },
];

// Quartz: facets as slanted bands of tone with a scatter of glints, and each plate lighter low
// down than on top, as if light passing through the stone gathered at its far side.
const facets = (seed) => (x, y, t) => {
  const glint = hash(x, y, seed) > 0.96 ? 0.4 : 0;
  return t + 0.35 * (hash(Math.floor((x + y * 0.6) / 4), seed) - 0.5) + glint;
};
const stone = (seed, o = {}) => ({ relief: 3, base: 0.55, contrast: 1.4, dither: 0.2, gradient: -0.12, tone: facets(seed), ...o });

/** A pincer held before the face: arm up to the wrist, a swollen hand, two fingers `gape` apart. */
function pincer(s, [sx, sy], reach, gape, shade) {
  const elbow = [sx - 5 - reach, sy - 7];
  const wrist = [sx - 12 - reach * 2, sy - 5];
  fill(s, jointedLeg([[sx, sy], elbow, wrist], 2.2, 2.4), QUARTZ, stone(3, { base: shade }));
  const [hx, hy] = [wrist[0] - 5, wrist[1] + 1];
  for (const [spread, r, dark] of [[-1.5 - gape * 4, 2.2, 0], [2 + gape * 4, 1.8, 0.2]]) {
    fill(s, capsule(hx - 3, hy + spread * 0.4, hx - 13, hy + spread + 1, r, 0.6), QUARTZ, stone(7, { base: shade + 0.05 - dark }));
  }
  fill(s, ellipse(hx, hy, 7, 4.8), QUARTZ, stone(5, { base: shade }));
}

export function paintQuartzScorpion(pose) {
  const p = POSES[pose];
  const s = easel();
  const [bx, by] = [66 + p.dx, 111];
  const stride = p.stride * 3;
  // Legs splay from under the body, the front pairs reaching forward and the back pairs behind;
  // the far side's knees stay hidden behind the body, only their feet show.
  const leg = (i, far) => {
    const hip = [bx - 12 + i * 5 + (far ? 3 : 0), by - 1 - (far ? 1 : 0)];
    const step = ((i + (far ? 1 : 0)) % 2 ? stride : -stride) + (far ? 2 : 0);
    const lean = (i - 1.6) * 5.5;
    const knee = [hip[0] + lean * 0.7 + step, by - (far ? 4 : 9) + Math.abs(i - 1.5)];
    const foot = [hip[0] + lean * 2 + step * 1.5, GROUND];
    return jointedLeg([hip, knee, foot], 2, 0.9);
  };
  for (let i = 3; i >= 0; i--) fill(s, leg(i, true), QUARTZ, stone(11, { base: 0.15 }));
  pincer(s, [bx - 15, by - 5], p.reach - 1, p.gape, 0.3);

  // Tail first, so the body's rear plate overlaps its root.
  const joints = TAILS[p.tail].map(([u, v]) => [bx + u, by + v]);
  for (let i = 0; i + 1 < joints.length; i++) {
    fill(s, capsule(...joints[i], ...joints[i + 1], 4.6 - i * 0.45, 4.2 - i * 0.45), QUARTZ, stone(13 + i, { base: 0.5 }));
  }
  // The stinger: a bulb with a curved barb pointing down and forward.
  const [tx, ty] = joints[joints.length - 1];
  const [px, py] = joints[joints.length - 2];
  const dir = [(tx - px) / Math.hypot(tx - px, ty - py), (ty - py) / Math.hypot(tx - px, ty - py)];
  const bulb = [tx + dir[0] * 4, ty + dir[1] * 4];
  fill(s, circle(...bulb, 4.4), QUARTZ, stone(19, { base: 0.65 }));
  const barb = [bulb[0] + dir[0] * 6 + dir[1] * 4, bulb[1] + dir[1] * 6 - dir[0] * 4];
  fill(s, capsule(...bulb, ...barb, 2, 0.4), QUARTZ, { base: 0.15, relief: 1 });

  const body = blend(3, ellipse(bx, by - 4, 18, 7.5), ellipse(bx - 15, by - 3, 8.5, 6.5));
  // Seams between the back plates, behind the carapace.
  const [cut, cracked] = [seams(bx - 8, 6, 0.3), facets(23)];
  fill(s, body, QUARTZ, stone(23, { relief: 4, tone: (x, y, t) => cut(x, y, cracked(x, y, t)) }));
  // Shards of crystal growing from the back plates.
  for (const [u, h, lean] of [[-4, 5, -0.3], [3, 7, 0.1], [10, 5, 0.4]]) {
    const [x, y] = [bx + u, by - 10];
    const [tx2, ty2] = [x + Math.sin(lean) * h, y - Math.cos(lean) * h];
    fill(s, polygon([[x - 2, y + 1], [tx2, ty2], [x + 2, y + 1]]), QUARTZ, stone(29, { base: 0.75, relief: 1.5 }));
  }
  flat(s, circle(bx - 20, by - 7, 0.8), EYE);
  flat(s, circle(bx - 17.5, by - 8.5, 0.8), EYE);

  for (let i = 3; i >= 0; i--) fill(s, leg(i, false), QUARTZ, stone(31, { base: 0.35 }));
  pincer(s, [bx - 14, by + 2], p.reach, p.gape, 0.5);
  return finished(s, '#120c1d');
}
