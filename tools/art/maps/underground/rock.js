// Rock as blocks: a jittered grid of cells, each with its own shade, a lit rim on the side that
// faces the top-left light, a shadowed rim opposite and a dark crack between blocks.

import { fractal, hash } from '../../kit/noise.js';
import { step } from './tone.js';

/**
 * The cell of a jittered grid (cells `w` × `h` pixels) holding (x, y): its hashed id in [0, 1),
 * its centre, and the distance in pixels from (x, y) to the cell's edge.
 */
function cell(x, y, w, h, seed = 0) {
  const u = x / w;
  const v = y / h;
  const gx = Math.floor(u);
  const gy = Math.floor(v);
  let d1 = Infinity;
  let d2 = Infinity;
  let best = [0, 0, 0];
  for (let j = -1; j <= 1; j++) {
    for (let i = -1; i <= 1; i++) {
      const px = gx + i + 0.15 + 0.7 * hash(gx + i, gy + j, seed);
      const py = gy + j + 0.15 + 0.7 * hash(gx + i, gy + j, seed + 1);
      const d = Math.hypot(u - px, v - py);
      if (d < d1) {
        d2 = d1;
        d1 = d;
        best = [hash(gx + i, gy + j, seed + 2), px * w, py * h];
      } else if (d < d2) d2 = d;
    }
  }
  return { id: best[0], cx: best[1], cy: best[2], edge: ((d2 - d1) / 2) * Math.min(w, h) };
}

/**
 * Tone of rock at (x, y), about `base`: blocks `w` × `h`, each shaded by its id, lit on the rim
 * facing the top left and dark in the cracks.
 */
export function rockTone(x, y, { w = 12, h = 8, seed = 0, base = 0.45, spread = 0.25, rim = 0.22 } = {}) {
  const c = cell(x, y, w, h, seed);
  // Cracks run only part way round each block, so the rock does not read as cobbles.
  const cracked = fractal(x, y, 9, 1, seed + 11) > 0.42;
  if (c.edge < 0.6 && cracked) return base - 0.35;
  let t = base + (c.id - 0.5) * spread + (fractal(x, y, 5, 2, seed + 7) - 0.5) * 0.14 + (fractal(x, y, 40, 2, seed + 3) - 0.5) * 0.35;
  if (c.edge < 2 && cracked) {
    const facing = -(x - c.cx) / w - (y - c.cy) / h;
    t += facing > 0 ? rim : -rim * 0.6;
  }
  return t;
}

/** Paints rock between rows top(x) and bottom(x) (exclusive) for columns [x0, x1). */
export function rockBand(s, x0, x1, top, bottom, colours, options = {}) {
  const { shade = () => 0 } = options;
  for (let x = Math.max(0, x0); x < Math.min(s.w, x1); x++) {
    const [y0, y1] = [Math.max(0, Math.round(top(x))), Math.min(s.h, Math.round(bottom(x)))];
    for (let y = y0; y < y1; y++) {
      const edge = y === y0 ? 0.12 : 0;
      s.put(x, y, step(colours, rockTone(x, y, options) + shade(x, y) + edge, x, y));
    }
  }
}

/** A rising outline: smooth noise over columns, `base` minus up to `amp` pixels. */
export const ridge = (base, amp, scale, seed) => (x) => base - amp * fractal(x, 0, scale, 3, seed);
