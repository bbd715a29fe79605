// From painted layers to atlas cells. Everything is painted at 64 × 64 per cell, one pixel of
// outline at that size, then doubled, so the casters and their spells share the heroes' scale
// and line weight when the game shrinks a 128 cell into its 54-pixel frame.

import { OUTLINE } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { enlarge, outlined } from '../kit/files.js';
import { Surface } from '../kit/surface.js';

export const PAINTED = 64;
export const CELL = 128;
export const FEET_ROW = 124;

/**
 * The three layers of one painted cell: `back` (glows behind, no outline), `solid` (outlined
 * bodies) and `front` (glows and sparks over them, no outline).
 */
export const layers = () => ({
  back: new Surface(PAINTED, PAINTED),
  solid: new Surface(PAINTED, PAINTED),
  front: new Surface(PAINTED, PAINTED),
});

/** The layers flattened, the solid ones outlined in `line`, and doubled to a 128 cell. */
export function finish({ back, solid, front }, line = OUTLINE) {
  const flat = new Surface(PAINTED, PAINTED);
  flat.draw(back);
  flat.draw(outlined(solid, line));
  flat.draw(front);
  return Surface.fromCanvas(enlarge(flat, { scale: CELL / PAINTED }));
}

/** Bounds [left, top, right, bottom] of the pixels of at least `minAlpha`. */
function bounds(cell, minAlpha) {
  const b = [Infinity, Infinity, -Infinity, -Infinity];
  for (let y = 0; y < cell.h; y++) {
    for (let x = 0; x < cell.w; x++) {
      if (cell.alpha(x, y) < minAlpha) continue;
      b[0] = Math.min(b[0], x);
      b[1] = Math.min(b[1], y);
      b[2] = Math.max(b[2], x);
      b[3] = Math.max(b[3], y);
    }
  }
  if (b[0] === Infinity) throw new Error('an empty cell');
  return b;
}

/**
 * A 3 × 2 sheet of the six cells, row-major, each moved up or down so its lowest row of alpha
 * ≥ 128 (the one the game stands it on) is the feet row.
 */
export function atlas(cells) {
  const sheet = new Surface(CELL * 3, CELL * 2);
  cells.forEach((cell, i) => {
    const shift = FEET_ROW - bounds(cell, 128)[3];
    const [left, top, right, bottom] = bounds(cell, 1);
    if (left < 1 || right > CELL - 2 || top + shift < 1 || bottom + shift > CELL - 2) {
      throw new Error(`cell ${i} does not fit once on its feet: ${[left, top + shift, right, bottom + shift]}`);
    }
    sheet.draw(cell, (i % 3) * CELL, Math.floor(i / 3) * CELL + shift);
  });
  return sheet;
}
