// Where the painted pixels of a surface lie, and how far to move a painted figure so it stands
// on a given row.

/** Bounds [left, top, right, bottom] (inclusive) of the pixels of alpha ≥ `minAlpha`; null when there are none. */
export function paintedBox(surface, minAlpha = 1) {
  let box = null;
  for (let y = 0; y < surface.h; y++) {
    for (let x = 0; x < surface.w; x++) {
      if (surface.alpha(x, y) < minAlpha) continue;
      box = box ? [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y)] : [x, y, x, y];
    }
  }
  return box;
}

/**
 * Rows to move the surface's picture down (up when negative) so its lowest row holding alpha
 * ≥ `minAlpha` lands on `row`.
 */
export function shiftOnto(surface, row, minAlpha = 1) {
  const box = paintedBox(surface, minAlpha);
  if (!box) throw new Error('nothing painted to set down');
  return row - box[3];
}
