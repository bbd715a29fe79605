// The dark outer outline that separates a sprite from any backdrop.

import { OUTLINE } from './palettes.js';
import { hexToRgb } from './plot.js';

/**
 * Paints every empty pixel that touches a non-empty one (left, right, up or down) in `colour`.
 * Neighbours are judged on the image as it was before the pass, so the outline is one pixel
 * wide; anti-aliased fringe pixels count as solid and keep their colour.
 * @returns the same canvas
 */
export function outline(canvas, colour = OUTLINE) {
  const { width: w, height: h } = canvas;
  const ctx = canvas.getContext('2d');
  const image = ctx.getImageData(0, 0, w, h);
  const before = image.data.slice();
  const { r, g, b } = hexToRgb(colour);
  const solid = (x, y) => x >= 0 && x < w && y >= 0 && y < h && before[(y * w + x) * 4 + 3] > 0;
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const o = (y * w + x) * 4;
      if (before[o + 3] !== 0) continue;
      if (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)) {
        image.data.set([r, g, b, 255], o);
      }
    }
  }
  ctx.putImageData(image, 0, 0);
  return canvas;
}
