// Glowing cracks in a dark crust: the seams between irregular cells, like a cooling lava skin,
// white hot at the core and orange at the edge, so the lava reads through the slag.

import { hash, noise } from '../../kit/noise.js';
import { EMBER } from './materials.js';

/** How far (x, y) lies from the nearest seam between cells of about `scale` pixels. */
function seam(x, y, scale, seed) {
  const [cx, cy] = [Math.floor(x / scale), Math.floor(y / scale)];
  let [first, second] = [Infinity, Infinity];
  for (let j = cy - 1; j <= cy + 1; j++) {
    for (let i = cx - 1; i <= cx + 1; i++) {
      const px = (i + hash(i, j, seed)) * scale;
      const py = (j + hash(i, j, seed + 1)) * scale;
      const d = Math.hypot(x - px, y - py);
      if (d < first) [first, second] = [d, first];
      else if (d < second) second = d;
    }
  }
  return (second - first) / 2;
}

/**
 * Paints the cracks of `shape` on `surface`: seams of cells about `scale` pixels across, up to
 * `width` pixels from the seam; `heat` (0–1) brightens them, for a flicker between poses. The
 * pattern is pinned to `origin`, so it moves with the body.
 */
export function cracks(surface, shape, { seed, origin: [ox, oy], scale = 9, width = 0.8, heat = 0.5 }) {
  const [x0, y0, x1, y1] = shape.box.map((v, i) => (i < 2 ? Math.floor(v) : Math.ceil(v)));
  for (let y = y0; y <= y1; y++) {
    for (let x = x0; x <= x1; x++) {
      if (shape.d(x + 0.5, y + 0.5) > -1.5) continue;
      // Warped so the seams wander instead of running straight, and cooled shut in places.
      const [u, v] = [x - ox, y - oy];
      const wu = u + (noise(u, v, 5, seed + 2) - 0.5) * 6;
      const wv = v + (noise(u, v, 5, seed + 3) - 0.5) * 6;
      const d = seam(wu, wv, scale, seed);
      if (d > width || noise(u, v, 11, seed + 4) < 0.22) continue;
      const step = Math.round(1 + 4 * (1 - d / width) * (0.5 + heat * 0.5) + hash(u, v, seed) * 0.8);
      surface.put(x, y, EMBER[Math.min(EMBER.length - 1, step)]);
    }
  }
}
