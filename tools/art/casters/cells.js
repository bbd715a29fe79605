// From painted layers to atlas cells. Everything is painted at 64 × 64 per cell, one pixel of
// outline at that size, then doubled, so the casters and their spells share the heroes' scale
// and line weight when the game shrinks a 128 cell into its 54-pixel frame.

import { OUTLINE } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { enlarge, outlined } from '../kit/files.js';
import { grid } from '../kit/grid.js';
import { paintedBox, shiftOnto } from '../kit/painted.js';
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

/**
 * A 3 × 2 sheet of the six cells, row-major, each moved up or down so its lowest row of alpha
 * ≥ 128 (the one the game stands it on) is the feet row.
 */
export function atlas(cells) {
  return grid(cells, 3, CELL, CELL, (cell, i) => {
    const shift = shiftOnto(cell, FEET_ROW, 128);
    const [left, top, right, bottom] = paintedBox(cell);
    if (left < 1 || right > CELL - 2 || top + shift < 1 || bottom + shift > CELL - 2) {
      throw new Error(`cell ${i} does not fit once on its feet: ${[left, top + shift, right, bottom + shift]}`);
    }
    return shift;
  });
}
