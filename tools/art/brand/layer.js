// One outlined layer painted pixel by pixel, so shapes stay crisp at any emblem size.

import { makeCanvas } from '../../../desktop/frontend/dist/src/art/canvas.js';
import { outline } from '../../../desktop/frontend/dist/src/art/outline.js';
import { P } from '../../../desktop/frontend/dist/src/art/plot.js';

/** A w × h canvas where `shade(x, y)` gives each pixel's colour (or nothing), then outlined. */
export function shadedLayer(w, h, shade) {
  const { canvas, ctx } = makeCanvas(w, h);
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const colour = shade(x, y);
      if (colour) P(ctx, x, y, colour);
    }
  }
  return outline(canvas);
}
