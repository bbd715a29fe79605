// Motes drifting in the air (spores, crystal dust, embers): a bright seed each, some with a
// faint cross of light, scattered by hash so they come out the same on every run.

import { hash } from '../../kit/noise.js';

/** `count` motes between rows `top` and `bottom`; `colours` is [halo, core, brightest core]. */
export function motes(s, count, top, bottom, [halo, core, bright], seed) {
  for (let i = 0; i < count; i++) {
    const x = Math.floor(hash(i, seed) * s.w);
    const y = Math.floor(top + hash(i, seed + 1) ** 0.8 * (bottom - top));
    s.put(x, y, hash(i, seed + 2) > 0.6 ? bright : core);
    if (hash(i, seed + 3) > 0.7) for (const [dx, dy] of [[-1, 0], [1, 0], [0, -1], [0, 1]]) s.put(x + dx, y + dy, halo, 0.7);
  }
}
