// Magic light: soft halos behind, and the orb a caster gathers in the free hand.

import { circle } from '../kit/shapes.js';
import { fill } from '../kit/shade.js';

/** A soft round glow of `colour` on `surface`, strongest `alpha` at the centre. */
export function halo(surface, [cx, cy], radius, colour, alpha) {
  for (let y = Math.floor(cy - radius); y <= cy + radius; y++) {
    for (let x = Math.floor(cx - radius); x <= cx + radius; x++) {
      const d = Math.hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
      if (d < 1) surface.put(x, y, colour, alpha * (1 - d) ** 1.5);
    }
  }
}

/** A ball of light in `ramp` (a glow ramp, brightest last) held at `at`, growing with `glow`. */
export function orb({ back, front }, at, glow, ramp) {
  const last = ramp.length - 1;
  halo(back, at, 4 + glow * 3, ramp[last - 2], 0.55);
  const r = 1.2 + glow * 0.9;
  fill(front, circle(...at, r), ramp, { relief: r, base: 0.75, contrast: 0.8, rim: 0.3, dither: 0.3 });
  front.put(at[0] - r / 3, at[1] - r / 3, ramp[last]);
  // A released spell flashes: four rays fading out from the orb.
  if (glow < 1.5) return;
  for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
    for (let k = Math.ceil(r); k < r + glow * 3; k++) {
      front.put(at[0] + dx * k, at[1] + dy * k, ramp[last - 1], 0.9 * (1 - (k - r) / (glow * 3)));
    }
  }
}
