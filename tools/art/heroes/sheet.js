// From painted cells to an atlas file: cells are painted at their native size on one sheet,
// outlined together, put on the magenta backdrop and enlarged without smoothing.

import { OUTLINE } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { enlarge, onMagenta, outlined, png } from '../kit/files.js';
import { Surface } from '../kit/surface.js';

/**
 * A w × h sheet with `count` cells, each painted by `paintCell(surface, index)` on the sheet
 * itself (the painter knows where its cell lies), then outlined.
 */
export function sheet(w, h, count, paintCell) {
  const surface = new Surface(w, h);
  for (let i = 0; i < count; i++) paintCell(surface, i);
  return outlined(surface, OUTLINE);
}

/** PNG bytes of the sheet on magenta, enlarged by a whole scale (cut to w × h) or stretched to w × h. */
export const atlasPng = (surface, size) => png(enlarge(onMagenta(surface), size));
