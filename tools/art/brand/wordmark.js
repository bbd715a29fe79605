// "VELLUMHOLD" in our own chunky capitals: two-pixel stems, seven rows, gilded and extruded.

import { makeCanvas } from '../../../desktop/frontend/dist/src/art/canvas.js';
import { outline } from '../../../desktop/frontend/dist/src/art/outline.js';
import { RAMPS } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { P, clamp } from '../../../desktop/frontend/dist/src/art/plot.js';

const GLYPHS = {
  V: ['##..##', '##..##', '##..##', '##..##', '.####.', '.####.', '..##..'],
  E: ['#####', '##...', '##...', '####.', '##...', '##...', '#####'],
  L: ['##...', '##...', '##...', '##...', '##...', '##...', '#####'],
  U: ['##..##', '##..##', '##..##', '##..##', '##..##', '######', '.####.'],
  M: ['##....##', '###..###', '########', '##.##.##', '##....##', '##....##', '##....##'],
  H: ['##..##', '##..##', '##..##', '######', '##..##', '##..##', '##..##'],
  O: ['.####.', '##..##', '##..##', '##..##', '##..##', '##..##', '.####.'],
  D: ['#####.', '##..##', '##..##', '##..##', '##..##', '##..##', '#####.'],
};

export const WORD = 'VELLUMHOLD';
const ROWS = 7;

// The word's solid cells in font units, one gap column between letters.
function cells() {
  const solid = new Set();
  let left = 0;
  for (const letter of WORD) {
    const glyph = GLYPHS[letter];
    glyph.forEach((row, y) => [...row].forEach((c, x) => c === '#' && solid.add(`${left + x},${y}`)));
    left += glyph[0].length + 1;
  }
  return { solid, columns: left - 1 };
}

/**
 * The word with each font cell `block` pixels square: gold darkening downwards, a bright bevel
 * on the upper-left edges, a copper extrusion of `block` pixels to the lower right, outlined.
 */
export function paintWordmark(block) {
  const { solid, columns } = cells();
  const w = columns * block;
  const h = ROWS * block;
  const depth = Math.max(1, Math.round(block / 2));
  const { canvas, ctx } = makeCanvas(w + depth + 2, h + depth + 2);
  const face = (x, y) => x >= 0 && y >= 0 && solid.has(`${Math.floor(x / block)},${Math.floor(y / block)}`);
  for (let y = 0; y < h + depth; y++) {
    for (let x = 0; x < w + depth; x++) {
      if (face(x, y)) {
        let step = 6 - (3.2 * y) / h;
        if (!face(x - 1, y) || !face(x, y - 1)) step += 1;
        else if (!face(x + 1, y) || !face(x, y + 1)) step -= 1;
        P(ctx, x + 1, y + 1, RAMPS.gold[clamp(Math.round(step), 1, 6)]);
      } else {
        for (let d = 1; d <= depth; d++) {
          if (face(x - d, y - d)) {
            P(ctx, x + 1, y + 1, RAMPS.copper[d === 1 && depth > 1 ? 3 : 2]);
            break;
          }
        }
      }
    }
  }
  return outline(canvas);
}
