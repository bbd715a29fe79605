// The mage's fireball and its impact. Flame is painted as a heat field: hottest at the core,
// cooling outwards and along flickering tongues, each pixel taking the fire ramp step of its
// heat through the ordered dither.

import { capsule, circle, union } from '../kit/shapes.js';
import { along, bend, tube } from '../kit/strokes.js';
import { fill } from '../kit/shade.js';
import { fractal, hash } from '../kit/noise.js';
import { FIRE } from './palette.js';
import { layers } from './cells.js';

/** Fills `shape` with flame whose heat falls from 1 at `hot` to 0 at `reach` pixels away. */
function flame(surface, shape, hot, reach, seed) {
  fill(surface, shape, FIRE, {
    dither: 0.6,
    tone: (x, y) => {
      const d = Math.hypot(x + 0.5 - hot[0], y + 0.5 - hot[1]) / reach;
      return 1.05 - d + (fractal(x, y, 6, 2, seed) - 0.5) * 0.35;
    },
  });
}

/**
 * Hard bright sparks, and fainter ones, scattered by a hash over a ring round (cx, cy); none
 * below row `floor`, where they would drop under the flame the drawing stands on, nor at the
 * cell's edge.
 */
function sparks(surface, [cx, cy], [inner, outer], count, seed, floor = 60) {
  for (let i = 0; i < count; i++) {
    const angle = hash(i, seed) * Math.PI * 2;
    const r = inner + hash(i, seed + 1) * (outer - inner);
    const x = Math.round(cx + Math.cos(angle) * r);
    const y = Math.round(cy + Math.sin(angle) * r);
    if (y > floor || x < 2 || x > 61) continue;
    const bright = hash(i, seed + 2) < 0.5;
    surface.put(x, y, FIRE[bright ? 7 : 5], bright ? 1 : 0.45);
  }
}

// Flying right: a round head at the right, tongues sweeping back to the left and fanning out.
const TONGUES = [
  // tip, pull (both relative to the head's centre), base radius
  [[-42, -1], [-22, -4], 7], [[-34, -12], [-16, -12], 5], [[-36, 9], [-18, 11], 5.5],
  [[-22, -19], [-8, -17], 4], [[-20, 19], [-6, 17], 4], [[-28, 2], [-14, 6], 6],
];

export function paintFireball() {
  const cell = layers();
  const head = [45, 41];
  const tongues = TONGUES.map(([tip, pull, r]) => tube(along(10, (t) =>
    bend(head, [head[0] + pull[0], head[1] + pull[1]], [head[0] + tip[0], head[1] + tip[1]], t)), r + 3.5, 0.8));
  flame(cell.solid, union(circle(...head, 14.5), ...tongues), [head[0] + 6, head[1] - 2], 44, 31);
  sparks(cell.front, [18, 41], [14, 22], 16, 40);
  return cell;
}

// A star of flame petals round a white-hot heart, sparks flying out.
export function paintImpact() {
  const cell = layers();
  const [cx, cy] = [32, 34];
  const petals = Array.from({ length: 11 }, (_, i) => {
    const angle = (i / 11) * Math.PI * 2 + hash(i, 3) * 0.3;
    const reach = 21 + hash(i, 4) * 6;
    const [tx, ty] = [cx + Math.cos(angle) * reach, cy + Math.sin(angle) * reach];
    return capsule(cx, cy, Math.min(59, Math.max(5, tx)), Math.min(60, Math.max(7, ty)), 8, 1.2);
  });
  flame(cell.solid, union(circle(cx, cy, 13), ...petals), [cx - 1, cy - 1], 27, 57);
  sparks(cell.front, [cx, cy], [18, 28], 26, 70, 56);
  return cell;
}
