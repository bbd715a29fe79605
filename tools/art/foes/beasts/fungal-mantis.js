// The fungal mantis: an upright mantis of mossy chitin overgrown with mushrooms and mould, its
// long abdomen trailing behind, scythe forelegs folded before it — raised on the windup and
// slashing down and forward on the strike.

import { blend, capsule, circle, ellipse, polygon, union } from '../../kit/shapes.js';
import { fill, flat } from '../../kit/shade.js';
import { IDLE_B, easel, finished } from '../cell.js';
import { seams } from '../texture.js';
import { mould, mushroom } from './fungus.js';
import { jointedLeg } from './legs.js';
import { MANTIS } from './materials.js';

const GROUND = 123;
const EYE = '#dfe488';
const PUPIL = '#26300f';

// Per pose: head position, the scythes' elbow and claw tip (relative to the coxa's end), body
// shift and leg stride.
const POSES = [
  { head: [50, 60], elbow: [-11, -14], tip: [-5, 1], dx: 0, stride: 0 },
  { head: [50, 59], elbow: [-11, -15], tip: [-5, 0], dx: 0, stride: 0 },
  { head: [49, 60], elbow: [-12, -13], tip: [-6, 1], dx: 0, stride: 1 },
  { head: [50, 60], elbow: [-11, -14], tip: [-5, 0], dx: 0, stride: -1 },
  { head: [54, 60], elbow: [-13, -19], tip: [-22, -7], dx: 3, stride: 0.5 },
  { head: [43, 64], elbow: [-15, -5], tip: [-30, 6], dx: -3, stride: -1 },
];

/** A raptorial foreleg: coxa down from the shoulder, spiked femur to the elbow, hooked tibia. */
function scythe(s, [sx, sy], elbow, tip, shade) {
  const knee = [sx - 3, sy + 9];
  const [ex, ey] = [knee[0] + elbow[0], knee[1] + elbow[1]];
  const [tx, ty] = [knee[0] + tip[0], knee[1] + tip[1]];
  fill(s, capsule(sx, sy, ...knee, 2.2, 1.8), MANTIS, { base: shade, relief: 1.5 });
  fill(s, capsule(...knee, ex, ey, 3, 2), MANTIS, { base: shade + 0.2, relief: 2 });
  // Spines along the femur's edge facing the folded tibia.
  const [fx, fy] = [ex - knee[0], ey - knee[1]];
  const flen = Math.hypot(fx, fy);
  let [nx, ny] = [-fy / flen, fx / flen];
  if (nx * (tx - knee[0]) + ny * (ty - knee[1]) < 0) [nx, ny] = [-nx, -ny];
  for (const t of [0.35, 0.6, 0.85]) {
    const [x, y] = [knee[0] + fx * t, knee[1] + fy * t];
    const along = [fx / flen, fy / flen];
    fill(s, polygon([[x - along[0] * 1.2, y - along[1] * 1.2], [x + along[0] * 1.2, y + along[1] * 1.2], [x + nx * 3.5 + along[0] * 1.5, y + ny * 3.5 + along[1] * 1.5]]), MANTIS, { base: shade + 0.35, relief: 1 });
  }
  fill(s, capsule(ex, ey, tx, ty, 1.5, 0.6), MANTIS, { base: shade + 0.3, relief: 1 });
}

export function paintFungalMantis(pose) {
  const p = POSES[pose];
  const s = easel();
  const waist = [62 + p.dx, 100];
  const [hx, hy] = p.head;
  const stride = p.stride * 5;
  const walker = (hip, knee, foot, shade) => fill(s, jointedLeg([hip, knee, foot], 1.6, 0.8), MANTIS, { base: shade, relief: 1 });

  // Far legs behind everything.
  walker([waist[0] + 1, waist[1] + 1], [waist[0] - 10, waist[1] - 4], [waist[0] - 15 - stride, GROUND], 0.25);
  walker([waist[0] + 5, waist[1] + 1], [waist[0] + 20, waist[1] - 2], [waist[0] + 26 + stride, GROUND], 0.25);
  scythe(s, [hx + 6, hy + 13], p.elbow, p.tip, 0.2);

  const abdomen = blend(4,
    capsule(waist[0] + 2, waist[1], waist[0] + 24, waist[1] - 6, 5, 8),
    capsule(waist[0] + 24, waist[1] - 6, waist[0] + 44, waist[1] - 14, 8, 4),
  );
  fill(s, abdomen, MANTIS, { relief: 5, base: 0.45, tone: seams(waist[0], 6, 0.25) });
  mould(s, abdomen, { seed: 34, cover: 0.42, origin: waist });
  // Folded wings lie along the abdomen's back like a leaf, veined lengthwise.
  const wing = polygon([[waist[0] - 2, waist[1] - 8], [waist[0] + 20, waist[1] - 15], [waist[0] + 42, waist[1] - 18], [waist[0] + 36, waist[1] - 12], [waist[0] + 14, waist[1] - 5]]);
  fill(s, wing, MANTIS, { relief: 2, base: 0.75, gradient: 0.2, tone: (x, y, t) => t - (Math.abs((y - waist[1] + 11) + (x - waist[0]) * 0.2) < 0.6 ? 0.3 : 0) });
  const thorax = blend(3, capsule(...waist, hx + 4, hy + 7, 4.5, 2.6), ellipse(waist[0] + 1, waist[1] - 2, 6, 5));
  fill(s, thorax, MANTIS, { relief: 3, base: 0.55 });
  mould(s, thorax, { seed: 37, cover: 0.4, origin: waist });

  // Mushrooms sprouting from the abdomen's back and the shoulders.
  const [ax, ay] = [waist[0] + 24, waist[1] - 15];
  mushroom(s, [ax - 8, ay + 3], 5, 9, -0.2);
  mushroom(s, [ax + 2, ay + 1], 7, 11, 0.15);
  mushroom(s, [ax + 12, ay - 1], 4, 7, 0.5);
  mould(s, wing, { seed: 41, cover: 0.4, origin: waist });
  mushroom(s, [waist[0] + 3, waist[1] - 6], 3, 6, 0.4);
  mushroom(s, [(waist[0] + hx) / 2 + 4, (waist[1] + hy) / 2 + 2], 3, 6, 0.8);

  walker([waist[0] - 1, waist[1] + 2], [waist[0] - 14, waist[1] - 3], [waist[0] - 20 + stride, GROUND], 0.6);
  walker([waist[0] + 4, waist[1] + 2], [waist[0] + 24, waist[1] - 1], [waist[0] + 32 - stride, GROUND], 0.6);

  // Head in profile: a rounded wedge, one great compound eye at the top front, mouthparts
  // below and antennae sweeping forward and up.
  const sway = pose === IDLE_B ? 1 : 0;
  for (const [dx, shade] of [[2, 0.3], [0, 0.6]]) {
    const bend = [hx - 6 + dx, hy - 11];
    fill(s, union(capsule(hx - 2 + dx, hy - 5, ...bend, 0.6), capsule(...bend, hx - 14 + dx + sway * 2, hy - 15, 0.6)), MANTIS, { base: shade, relief: 1 });
  }
  const head = blend(2, ellipse(hx, hy, 6, 6), polygon([[hx - 5, hy], [hx + 4, hy + 2], [hx - 2, hy + 10]]));
  fill(s, head, MANTIS, { relief: 3, base: 0.6 });
  mould(s, head, { seed: 43, cover: 0.3, origin: p.head });
  fill(s, ellipse(hx - 2.5, hy - 2.5, 3.8, 4), [PUPIL, '#7d8a32', '#b4bd55', EYE], { relief: 2.5, base: 0.7 });
  flat(s, circle(hx - 4, hy - 2, 0.9), PUPIL);
  flat(s, polygon([[hx - 4, hy + 7], [hx - 1, hy + 7], [hx - 3, hy + 11]]), MANTIS[1]);
  mushroom(s, [hx + 4, hy - 2], 3, 6, 1);

  scythe(s, [hx + 4, hy + 14], p.elbow, p.tip, 0.55);
  return finished(s);
}
