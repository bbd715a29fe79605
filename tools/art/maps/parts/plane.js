// Depth: each plane is painted on its own layer, outlined as one silhouette and laid over the
// picture pulled towards the haze colour, so far planes read lighter and flatter than near ones;
// bands of haze over what is painted, and the plain backdrop behind it all.

import { outlined } from '../../kit/files.js';
import { bayer } from '../../kit/noise.js';
import { Surface, mix } from '../../kit/surface.js';

/**
 * Runs `draw(layer)` on a transparent layer the size of `target`, outlines it in `outline`
 * (when given) and composites it, each pixel mixed towards `haze` by `amount`.
 */
export function plane(target, draw, { outline, haze, amount = 0 } = {}) {
  let layer = new Surface(target.w, target.h);
  draw(layer);
  if (outline) layer = outlined(layer, outline);
  const d = layer.data;
  for (let o = 0; o < d.length; o += 4) {
    if (d[o + 3] === 0) continue;
    const p = o / 4;
    const colour = [d[o], d[o + 1], d[o + 2]];
    target.put(p % layer.w, Math.floor(p / layer.w), amount ? mix(colour, haze, amount) : colour, d[o + 3] / 255);
  }
}

/** Plain vertical gradient from `top` to `bottom` over the whole surface, dithered in 12 bands. */
export function backdrop(s, top, bottom, bands = 12) {
  for (let y = 0; y < s.h; y++) {
    for (let x = 0; x < s.w; x++) {
      const t = Math.floor((y / s.h) * bands + bayer(x, y)) / bands;
      s.put(x, y, mix(top, bottom, Math.min(1, t)));
    }
  }
}

/**
 * Haze over the painted pixels of rows [y0, y1) (never over open sky, which stays clear): each
 * is pulled towards `colour` by `from` at y0 up to `to` at y1, in `steps` dithered steps.
 */
export function haze(s, y0, y1, colour, { from = 0, to, steps = 3 }) {
  for (let y = Math.max(0, y0); y < Math.min(s.h, y1); y++) {
    const t = from + ((to - from) * (y - y0)) / (y1 - y0);
    for (let x = 0; x < s.w; x++) {
      if (s.alpha(x, y) !== 255) continue;
      const k = Math.floor(t * steps + bayer(x, y)) / steps;
      if (k > 0) s.put(x, y, mix(s.get(x, y), colour, Math.min(1, k)));
    }
  }
}
