// The dark outer outline that separates a sprite from any backdrop.

import { OUTLINE } from './palettes.js';
import { rgb } from './plot.js';

/**
 * The outline pass on RGBA pixels `data`, `w` × `h` row by row: every pixel that is not solid
 * but has a solid neighbour (left, right, up or down) becomes `colour` ([r, g, b]), opaque.
 * Neighbours are judged on the pixels as they were before the pass, so the outline is one pixel
 * wide. `solid(i)` tells whether pixel i (row-major) is solid; by default any pixel with some
 * alpha, so anti-aliased fringe pixels count as solid and keep their colour.
 * @returns the same data
 */
export function outlinePixels(data, w, h, colour, solid = (i) => data[i * 4 + 3] > 0) {
  const full = new Uint8Array(w * h);
  for (let i = 0; i < w * h; i++) full[i] = solid(i) ? 1 : 0;
  const touches = (x, y) => x >= 0 && y >= 0 && x < w && y < h && full[y * w + x] === 1;
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      if (full[y * w + x]) continue;
      if (touches(x - 1, y) || touches(x + 1, y) || touches(x, y - 1) || touches(x, y + 1)) {
        data.set([...colour, 255], (y * w + x) * 4);
      }
    }
  }
  return data;
}

/**
 * `outlinePixels` on a canvas, in `colour` ("#rrggbb").
 * @returns the same canvas
 */
export function outline(canvas, colour = OUTLINE) {
  const ctx = canvas.getContext('2d');
  const image = ctx.getImageData(0, 0, canvas.width, canvas.height);
  outlinePixels(image.data, image.width, image.height, rgb(colour));
  ctx.putImageData(image, 0, 0);
  return canvas;
}
