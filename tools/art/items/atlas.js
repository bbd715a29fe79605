// Lays icons on an atlas the way the game cuts it: cell c of a C × R grid over W × H spans
// floor(col × W / C) to floor((col + 1) × W / C) across and likewise down. Each icon is enlarged
// by a whole factor and centred in its cell; cells past the last icon stay empty.

import { makeCanvas } from '../../../desktop/frontend/dist/src/art/canvas.js';
import { enlarge } from '../kit/files.js';

/** Pixel bounds of cell `c` of a grid: {left, top, right, bottom}, right and bottom exclusive. */
function cellBounds({ w, h, cols, rows }, c) {
  const [col, row] = [c % cols, Math.floor(c / cols)];
  return {
    left: Math.floor((col * w) / cols),
    right: Math.floor(((col + 1) * w) / cols),
    top: Math.floor((row * h) / rows),
    bottom: Math.floor(((row + 1) * h) / rows),
  };
}

/** A canvas of the grid's size holding `icons` (surfaces) in cell order, each enlarged by `scale`. */
export function atlas(grid, icons) {
  const { canvas, ctx } = makeCanvas(grid.w, grid.h);
  icons.forEach((icon, c) => {
    const { left, right, top, bottom } = cellBounds(grid, c);
    const [w, h] = [icon.w * grid.scale, icon.h * grid.scale];
    ctx.drawImage(enlarge(icon, { scale: grid.scale }), left + Math.floor((right - left - w) / 2),
      top + Math.floor((bottom - top - h) / 2));
  });
  return canvas;
}
