// How a humanoid is drawn: its painter works in design coordinates with the ground on the feet
// row and draws through a pen that places shapes and single pixels at the scale being tried,
// about the middle of the ground line; the fit repaints all six poses until the tallest one
// measures exactly the creature's height.

import { scaling } from '../../kit/scaling.js';
import { fill, flat } from '../../kit/shade.js';
import { CELL, FEET_ROW, easel } from '../cell.js';
import { fittedCreature } from '../fit.js';

/** What a painter draws with: shapes and single pixels in design coordinates, placed on the surface at scale `u`. */
function pen(surface, u) {
  const place = scaling(u, [CELL / 2, FEET_ROW]);
  return {
    fill: (shape, ramp, o) => fill(surface, place.shape(shape), ramp, o),
    flat: (shape, colour) => flat(surface, place.shape(shape), colour),
    dot: (x, y, colour) => surface.put(...place.point(x, y), colour),
  };
}

/** A painter for the atlas, pose → surface, of the creature `draw(pen, pose)` draws, fitted to `height`. */
export function creature(height, draw, outline) {
  return fittedCreature(height, (pose, u) => {
    const s = easel();
    draw(pen(s, u), pose);
    return s;
  }, outline);
}
