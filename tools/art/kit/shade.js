// Paints shapes as lit volumes: each part bulges by its depth inside the silhouette, light comes
// from the top left and the viewer's side, and the tone picks a ramp step through an ordered
// dither so curved surfaces band cleanly instead of smearing.

import { step } from './tone.js';

const norm = (v) => {
  const l = Math.hypot(...v);
  return v.map((c) => c / l);
};

/** Light from the top left, slightly towards the viewer. */
export const LIGHT = norm([-0.55, -0.7, 0.55]);

/**
 * Fills `shape` on `surface` with a shaded ramp.
 * @param {import('./surface.js').Surface} surface
 * @param {import('./shapes.js').Shape} shape
 * @param {string[]} ramp colours, darkest first
 * @param {object} [o]
 * @param {number} [o.relief] depth in pixels over which the surface rises from its edge (3)
 * @param {number} [o.base] tone of a surface facing the viewer, 0..1 (0.5)
 * @param {number} [o.contrast] weight of the light on the tone (0.9)
 * @param {number} [o.gradient] extra tone at the top of the shape, as much less at its bottom (0.12)
 * @param {number} [o.dither] dither strength, 0 for hard bands (0.4)
 * @param {number} [o.rim] tone taken off the outermost pixel row, so overlapping parts read (0.15)
 * @param {(x: number, y: number, tone: number) => number} [o.tone] texture: adjusts each pixel's tone
 * @param {number} [o.alpha] opacity (1)
 */
export function fill(surface, shape, ramp, o = {}) {
  const { relief = 3, base = 0.5, contrast = 0.9, gradient = 0.12, dither = 0.4, rim = 0.15, tone, alpha = 1 } = o;
  const height = (x, y) => Math.sqrt(Math.min(1, Math.max(0, -shape.d(x, y) / relief)));
  const [x0, y0, x1, y1] = shape.box.map((v, i) => (i < 2 ? Math.floor(v) - 1 : Math.ceil(v) + 1));
  const [top, bottom] = [shape.box[1], shape.box[3]];
  for (let y = Math.max(0, y0); y <= Math.min(surface.h - 1, y1); y++) {
    for (let x = Math.max(0, x0); x <= Math.min(surface.w - 1, x1); x++) {
      const cx = x + 0.5;
      const cy = y + 0.5;
      const d = shape.d(cx, cy);
      if (d >= 0) continue;
      const gx = height(cx + 0.5, cy) - height(cx - 0.5, cy);
      const gy = height(cx, cy + 0.5) - height(cx, cy - 0.5);
      const n = norm([-gx * 1.6, -gy * 1.6, 1]);
      let t = base + contrast * (n[0] * LIGHT[0] + n[1] * LIGHT[1] + n[2] * LIGHT[2] - LIGHT[2]);
      t += gradient * (1 - (2 * (cy - top)) / Math.max(1, bottom - top));
      if (d > -1) t -= rim;
      if (tone) t = tone(x, y, t);
      surface.put(x, y, step(ramp, t, x, y, dither), alpha);
    }
  }
}

/** Fills `shape` with one flat colour (no shading): eyes, glints, painted marks. */
export function flat(surface, shape, colour, alpha = 1) {
  const [x0, y0, x1, y1] = shape.box.map((v, i) => (i < 2 ? Math.floor(v) - 1 : Math.ceil(v) + 1));
  for (let y = Math.max(0, y0); y <= Math.min(surface.h - 1, y1); y++) {
    for (let x = Math.max(0, x0); x <= Math.min(surface.w - 1, x1); x++) {
      if (shape.d(x + 0.5, y + 0.5) < 0) surface.put(x, y, colour, alpha);
    }
  }
}
