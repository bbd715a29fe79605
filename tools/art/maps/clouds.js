// The sunset clouds that drift over the sun: banks of puffs lit cream and peach on top and
// mauve-grey underneath, with torn gaps between them. Painted pixels are opaque, the rest
// transparent, so the banks hide the sun wherever they are drawn.

import { hash } from '../kit/noise.js';
import { fill } from '../kit/shade.js';
import { box, capsule, circle, intersect, union } from '../kit/shapes.js';
import { Surface } from '../kit/surface.js';

const RAMP = ['#5f4e63', '#76627a', '#8f7888', '#ab8d95', '#c9a29c', '#e3b79e', '#f2cfaf', '#fbe6c9'];

// Banks as [left, right, middle row, puff size], as shares of the picture.
const BANKS = [[0.0, 0.36, 0.6, 1.1], [0.42, 0.66, 0.48, 0.85], [0.72, 1.0, 0.62, 1]];

export function paint(w, h) {
  const s = new Surface(w, h);
  BANKS.forEach(([left, right, middle, size], b) => {
    const cy = middle * h;
    const r = h * 0.18 * size;
    const span = (right - left) * w;
    const count = Math.round(span / (r * 0.8));
    // Puffs swell towards the bank's middle and sag at its ends.
    const puffs = Array.from({ length: count }, (_, i) => {
      const u = (i + 0.5) / count;
      const swell = Math.sin(u * Math.PI) * 0.7 + 0.3;
      const pr = r * (0.45 + swell * 0.55 + hash(b, i) * 0.3);
      return circle(left * w + u * span + (hash(b, i, 1) - 0.5) * r * 0.5, cy - swell * r * 0.7 + (hash(b, i, 2) - 0.3) * r * 0.6, pr);
    });
    const underside = box(left * w - r, 0, right * w + r, cy + r * 0.6 + hash(b, 9) * 3);
    const mass = intersect(union(...puffs), underside);
    fill(s, mass, RAMP, { relief: r * 0.5, base: 0.5, contrast: 1.1, gradient: 0.3, dither: 0.9, rim: 0.1,
      tone: (x, y, t) => t - (y - cy) / (r * 2.5) });
    // Thin wisps trail off the bank's underside.
    for (let k = 0; k < 2; k++) {
      const x = left * w + (0.3 + k * 0.4 + hash(b, k, 6) * 0.1) * span;
      const y = cy + r * (0.7 + k * 0.3);
      fill(s, capsule(x - r * 0.9, y, x + r * 0.9, y + 1, 3, 2), RAMP, { relief: 2.5, base: 0.35, gradient: 0.3, rim: 0.05 });
    }
  });
  return s;
}
