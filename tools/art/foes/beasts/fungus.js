// Fungal growth for the creatures it has overrun: mushrooms with shaded caps, pale gills and
// speckles, and patches of mould spread over a body by smooth noise.

import { fractal, hash } from '../../kit/noise.js';
import { box, capsule, circle, ellipse, intersect } from '../../kit/shapes.js';
import { fill, flat } from '../../kit/shade.js';
import { CAP, GILL, MOULD } from './materials.js';

/**
 * A mushroom growing from `root` along `lean` (radians from straight up): a stem `tall`
 * pixels long under a cap `wide` pixels across.
 */
export function mushroom(s, [rx, ry], tall, wide, lean = 0) {
  const top = [rx + Math.sin(lean) * tall, ry - Math.cos(lean) * tall];
  fill(s, capsule(rx, ry, ...top, wide * 0.16 + 0.6, wide * 0.12 + 0.5), GILL, { base: 0.6, relief: 1 });
  const [cx, cy] = top;
  const half = wide / 2;
  const cap = intersect(ellipse(cx, cy + 0.5, half, half * 0.75), box(cx - half, cy - half, cx + half, cy + 0.5));
  flat(s, ellipse(cx, cy + 0.5, half - 0.5, 1), GILL[1]);
  fill(s, cap, CAP, { relief: half * 0.6, base: 0.55, contrast: 1.1 });
  // Speckles on the lit half of larger caps.
  if (wide >= 7) for (const [u, v] of [[-0.4, -0.45], [0.1, -0.6], [0.45, -0.25]]) {
    flat(s, circle(cx + u * half, cy + v * half, 0.7), GILL[4]);
  }
}

/**
 * Patches of mould over about `cover` of `shape`: where noise runs high, pale fuzz replaces the
 * body colour. The patches are pinned to `origin`, so they move with the body.
 */
export function mould(s, shape, { seed, cover, origin: [ox, oy] }) {
  const [x0, y0, x1, y1] = shape.box.map((v, i) => (i < 2 ? Math.floor(v) : Math.ceil(v)));
  for (let y = y0; y <= y1; y++) {
    for (let x = x0; x <= x1; x++) {
      if (shape.d(x + 0.5, y + 0.5) > -0.5) continue;
      const [u, v] = [x - ox, y - oy];
      const n = fractal(u, v, 6, 2, seed) + (hash(u, v, seed) - 0.5) * 0.12;
      const over = n - (1 - cover);
      // Thin at the rim of each patch: fuzz, not a pasted blot.
      if (over < 0 || (over < 0.05 && hash(u, v, seed + 1) < 0.5)) continue;
      s.put(x, y, MOULD[Math.min(MOULD.length - 1, Math.floor(over * 14) + (y - y0 < (y1 - y0) / 2 ? 1 : 0))]);
    }
  }
}
