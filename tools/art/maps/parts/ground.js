// The walkable ground under the fighters: a band lit at its far edge and darker towards the
// viewer, grained along the ground so it reads as a receding floor, strewn with small stones.

import { fill } from '../../kit/shade.js';
import { ellipse } from '../../kit/shapes.js';
import { fractal, hash } from '../../kit/noise.js';
import { step } from '../../kit/tone.js';

/**
 * Fills each column from its row in `top` to the foot with `ramp` (darkest first), its far edge
 * lit. `grain` is the strength of the texture, streaked `stretch` times wider than tall.
 */
export function band(s, top, ramp, { seed = 0, grain = 0.5, stretch = 5 } = {}) {
  for (let x = 0; x < s.w; x++) {
    for (let y = Math.max(0, top[x]); y < s.h; y++) {
      const depth = (y - top[x]) / Math.max(1, s.h - top[x]);
      const streak = fractal(x, y * stretch, 24, 3, seed) - 0.5;
      let t = 0.72 - depth * 0.42 + streak * grain;
      if (y - top[x] < 2) t += 0.25;
      s.put(x, y, step(ramp, t, x, y));
    }
  }
}

/**
 * Small stones scattered between rows `y0` and `y1`, bigger nearer the viewer, kept out of
 * the columns `clear` ([from, to]) where the fighters stand.
 */
export function pebbles(s, { y0, y1, count, seed = 0, clear }, ramp, outline) {
  for (let k = 0; k < count; k++) {
    const x = hash(seed, k) * s.w;
    const y = y0 + hash(seed, k, 1) * (y1 - y0);
    if (clear && x > clear[0] && x < clear[1] && hash(seed, k, 3) < 0.6) continue;
    const size = 0.8 + ((y - y0) / (y1 - y0)) * 1.6 + hash(seed, k, 2) * 1.2;
    const stone = ellipse(x, y, size * 1.4, size);
    fill(s, ellipse(x + 0.5, y + 0.6, size * 1.4 + 0.8, size + 0.7), [outline], { rim: 0 });
    fill(s, stone, ramp, { relief: size, base: 0.5, contrast: 1.3, rim: 0.1 });
  }
}
