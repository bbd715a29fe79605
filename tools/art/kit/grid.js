// Cells laid out row by row on one sheet: the atlases the game cuts back into frames.

import { Surface } from './surface.js';

/**
 * The cells (surfaces of w × h) laid row-major, `cols` to a row, on one sheet; `drop(cell, i)`
 * answers how many rows to move cell i down within its place (none by default).
 */
export function grid(cells, cols, w, h, drop = () => 0) {
  const sheet = new Surface(w * cols, h * Math.ceil(cells.length / cols));
  cells.forEach((cell, i) => sheet.draw(cell, (i % cols) * w, Math.floor(i / cols) * h + drop(cell, i)));
  return sheet;
}
