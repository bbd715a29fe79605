// Irregular cells over the plane (one jittered centre per grid cell): cracked clay, rock
// facets and flagstones all come from the distances to the nearest two centres.

import { hash } from '../../kit/noise.js';

/**
 * The cell at (x, y) for cells about `size` wide and `size / squash` tall: `d1` and `d2` are the
 * distances to the nearest and second-nearest centres (gap = d2 − d1 is small on a crack), `id` a
 * number in [0, 1) for the nearest, and (dx, dy) where the pixel sits from its centre.
 */
export function cellAt(x, y, size, squash = 1, seed = 0) {
  const tall = size / squash;
  const gx = Math.floor(x / size);
  const gy = Math.floor(y / tall);
  let d1 = Infinity;
  let d2 = Infinity;
  let found = null;
  for (let i = gx - 1; i <= gx + 1; i++) {
    for (let j = gy - 1; j <= gy + 1; j++) {
      const px = (i + 0.15 + hash(i, j, seed) * 0.7) * size;
      const py = (j + 0.15 + hash(i, j, seed + 1) * 0.7) * tall;
      const d = Math.hypot(x - px, (y - py) * squash);
      if (d < d1) {
        d2 = d1;
        d1 = d;
        found = [i, j, px, py];
      } else if (d < d2) d2 = d;
    }
  }
  const [i, j, px, py] = found;
  return { d1, d2, id: hash(i, j, seed + 2), dx: x - px, dy: y - py };
}
