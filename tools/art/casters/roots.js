// Thorny roots bursting from broken ground: the sprouting frame shows tips breaking the soil
// and clods thrown up, the grown one a tangle of arching roots. The ground strip spans the whole
// width in both, so the game's box (scaled to one size) keeps the soil at one size too.

import { circle, ellipse, polygon, union } from '../kit/shapes.js';
import { along, bend, taper, tube } from '../kit/strokes.js';
import { leaf } from './leaf.js';
import { fill } from '../kit/shade.js';
import { hash } from '../kit/noise.js';
import { BARK, EARTH, FOREST, STONE } from './palette.js';
import { grain } from '../kit/texture.js';
import { layers } from './cells.js';

const GROUND = 58;

/** A root from `base` through `ctrl` to `tip`, tapering from `r`, with thorns along alternate sides. */
function root(surface, base, ctrl, tip, r, seed) {
  const points = along(10, (t) => bend(base, ctrl, tip, t));
  const radius = taper(r, r * 0.15, 10);
  const parts = [tube(points, r, r * 0.15)];
  for (let k = 2; k < points.length - 1; k += 2) {
    const [[x0, y0], [x1, y1]] = [points[k - 1], points[k + 1]];
    const len = Math.hypot(x1 - x0, y1 - y0) || 1;
    const [dx, dy] = [(x1 - x0) / len, (y1 - y0) / len];
    const side = hash(k, seed) < 0.5 ? -1 : 1;
    const [px, py] = points[k];
    const w = radius(k) + 2.5;
    parts.push(polygon([[px - dx, py - dy], [px - dy * side * w + dx, py + dx * side * w + dy], [px + dx, py + dy]]));
  }
  fill(surface, union(...parts), BARK, { relief: r, base: 0.55, tone: grain(seed, 2, 0.15, { octaves: 1 }) });
}

/** The broken soil: a long mound with clods and stones along it. */
function ground(surface) {
  fill(surface, ellipse(32, GROUND + 1, 29, 3.2), EARTH, { relief: 2.5, base: 0.6, tone: grain(5, 3, 0.3, { octaves: 1 }) });
  for (let i = 0; i < 9; i++) {
    const x = 7 + i * 6.2 + hash(i, 9) * 2;
    const r = 1.5 + hash(i, 10) * 1.2;
    fill(surface, circle(x, GROUND - 0.5 + hash(i, 11) * 1.5, r), i % 3 ? EARTH : STONE, { relief: 1.5, base: 0.65 });
  }
}

const ROOTS_GROWN = [
  [[18, 60], [6, 40], [16, 30], 3.4], [[26, 60], [22, 38], [36, 32], 3.8], [[38, 60], [50, 44], [44, 31], 3.6],
  [[46, 60], [57, 50], [59, 38], 3], [[12, 60], [3, 52], [5, 42], 2.6], [[32, 60], [30, 48], [24, 41], 2.6],
];
const ROOTS_SPROUTING = [[[18, 60], [14, 52], [12, 48], 2.4], [[33, 60], [34, 50], [40, 46], 2.8], [[48, 60], [52, 54], [54, 50], 2.2]];

export function paintRoots(grown) {
  const cell = layers();
  const { solid } = cell;
  (grown ? ROOTS_GROWN : ROOTS_SPROUTING).forEach(([base, ctrl, tip, r], i) => root(solid, base, ctrl, tip, r, i + 20));
  ground(solid);
  if (grown) {
    for (const [x, y, tilt] of [[14, 33, -0.4], [40, 34, 0.5], [56, 42, 0.2], [8, 45, -0.3]]) {
      fill(solid, union(leaf(x - 3, y, 7, Math.PI + tilt), leaf(x + 3, y, 7, -tilt)), FOREST, { relief: 1, base: 0.6 });
    }
  } else {
    // Clods thrown up over each breaking tip, smaller the higher they fly.
    ROOTS_SPROUTING.forEach(([, , [tx, ty]], i) => {
      for (let k = 1; k <= 3; k++) {
        const x = tx + (hash(i, k, 3) - 0.5) * 6 + (i - 1) * k * 1.5;
        fill(solid, circle(x, ty - 1 - k * 4.6, 2.1 - k * 0.35), k === 2 ? STONE : EARTH, { relief: 1, base: 0.7 });
      }
    });
  }
  return cell;
}
