// The centipede: a long chain of chitin plates along the ground, the front third reared up with
// the head facing left, a pair of hooked forcipules and antennae; a leg under every plate, the
// legs rippling in a wave as it walks.

import { capsule, circle, ellipse, rotated } from '../../kit/shapes.js';
import { fill, flat } from '../../kit/shade.js';
import { easel, finished } from '../cell.js';
import { jointedLeg } from './legs.js';
import { CHITIN, CHITIN_LEG } from './materials.js';

const GROUND = 123;
const SPACING = 4.2;
const TAIL_X = 114;

// Per pose: head position and tilt, how wide the forcipules open and the leg wave's phase.
const POSES = [
  { head: [28, 88], tilt: 0.3, open: 0.2, wave: 0 },
  { head: [28, 87], tilt: 0.3, open: 0.3, wave: 0 },
  { head: [27, 88], tilt: 0.3, open: 0.2, wave: 0 },
  { head: [28, 87], tilt: 0.3, open: 0.2, wave: Math.PI },
  { head: [35, 91], tilt: 0, open: 0.9, wave: 0.5 },
  { head: [21, 99], tilt: 0.6, open: -0.1, wave: 1 },
];

const bezier = (p, t) => [0, 1].map((a) => (1 - t) ** 3 * p[0][a] + 3 * (1 - t) ** 2 * t * p[1][a] + 3 * (1 - t) * t ** 2 * p[2][a] + t ** 3 * p[3][a]);

/** Segment centres from head to tail, evenly spaced along a reared neck and a straight body. */
function spine([hx, hy]) {
  const rest = GROUND - 11;
  const curve = [[hx, hy], [hx + 6, hy + 16], [hx + 10, rest], [hx + 30, rest]];
  const path = Array.from({ length: 40 }, (_, i) => bezier(curve, i / 40));
  for (let x = hx + 30; x <= TAIL_X; x += 1) path.push([x, rest]);
  const centres = [path[0]];
  let travelled = 0;
  for (let i = 1; i < path.length; i++) {
    travelled += Math.hypot(path[i][0] - path[i - 1][0], path[i][1] - path[i - 1][1]);
    if (travelled >= SPACING) {
      centres.push(path[i]);
      travelled = 0;
    }
  }
  return centres;
}

/**
 * A leg from the plate at (x, y) down to the ground, near legs reaching forward and far legs
 * back, or dangling when the plate is reared.
 */
function leg(x, y, r, phase, far) {
  const reach = far ? 1 : -1;
  const hip = [x, y + r * 0.4];
  if (y < GROUND - 16) return jointedLeg([hip, [x + reach * 3, hip[1] + 2], [x + reach * 4 + Math.sin(phase), hip[1] + 6]], 0.9, 0.6);
  const lift = Math.cos(phase) > 0.5 ? 2 : 0;
  const foot = [x + reach * 5 + Math.sin(phase) * 2.5, GROUND - lift];
  return jointedLeg([hip, [x + reach * 3.5, y + r - lift], foot], 1, 0.6);
}

/**
 * The head at the neck's end, facing left and `tilt` radians down: a flat shield, antennae
 * reaching forward and up, forcipules hooked forward under the jaw.
 */
function head(s, [hx, hy], tilt, open) {
  const [fx, fy] = [-Math.cos(tilt), Math.sin(tilt)];
  // A point `a` pixels ahead of the head's centre and `b` above it.
  const at = (a, b) => [hx + fx * a - fy * b, hy + fy * a + fx * b];
  for (const [side, shade] of [[1.5, 0.3], [0, 0.6]]) {
    const bend = at(6, 7 + side);
    fill(s, capsule(...at(3, 2), ...bend, 0.75, 0.65), CHITIN_LEG, { base: shade, relief: 1 });
    fill(s, capsule(...bend, ...at(12 - side, 10 + side), 0.65, 0.55), CHITIN_LEG, { base: shade, relief: 1 });
  }
  fill(s, rotated(ellipse(hx, hy, 7.5, 5), Math.atan2(fy, fx) - Math.PI, hx, hy), CHITIN, { relief: 3, base: 0.4, contrast: 1.2 });
  flat(s, circle(...at(4, 1.5), 1), CHITIN_LEG[6]);
  for (const [side, shade] of [[1.5, 0.25], [0, 0.5]]) {
    const root = at(3 - side, -3);
    const mid = at(8 + open * 2 - side, -4.5 - open * 3);
    const tip = at(6 - open * 2 - side, -8 + open);
    fill(s, capsule(...root, ...mid, 1.9, 1.3), CHITIN, { base: shade + 0.2, relief: 1 });
    fill(s, capsule(...mid, ...tip, 1.2, 0.5), CHITIN_LEG, { base: shade - 0.1, relief: 1 });
  }
}

export function paintCentipede(pose) {
  const p = POSES[pose];
  const s = easel();
  const centres = spine(p.head);
  const radius = (i) => 5 - 2.2 * (i / (centres.length - 1)) ** 2;
  const phase = (i) => i * 0.9 + p.wave;
  // Tail first so each plate overlaps the one behind it, far legs under everything.
  for (let i = centres.length - 1; i > 0; i--) fill(s, leg(...centres[i], radius(i), phase(i) + 1.2, true), CHITIN_LEG, { base: 0.25, relief: 1 });
  const last = centres.length - 1;
  const [tx, ty] = centres[last];
  fill(s, capsule(tx, ty, tx + 6, ty + 4, 1, 0.5), CHITIN_LEG, { base: 0.4, relief: 1 });
  for (let i = last; i > 0; i--) {
    const [x, y] = centres[i];
    fill(s, ellipse(x, y, radius(i) * 0.9, radius(i)), CHITIN, { relief: 3, base: 0.5, gradient: 0.3 });
    fill(s, leg(x, y, radius(i), phase(i), false), CHITIN_LEG, { base: 0.55, relief: 1 });
  }
  head(s, centres[0], p.tilt, p.open);
  return finished(s);
}
