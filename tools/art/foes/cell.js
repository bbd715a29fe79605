// The cell every monster pose is painted in and how a painted pose is finished: outlined, then
// moved so its lowest pixel stands on the feet row, whatever the pose lifts or crouches.

import { OUTLINE } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { outlined } from '../kit/files.js';
import { shiftOnto } from '../kit/painted.js';
import { Surface } from '../kit/surface.js';

export const CELL = 128;
export const FEET_ROW = 124;

// Poses in atlas order.
export const [IDLE_A, IDLE_B, WALK_A, WALK_B, WINDUP, STRIKE] = [0, 1, 2, 3, 4, 5];
export const POSES = 6;

/**
 * A surface to paint a pose on, taller than the cell: a part that a crouch pushes below the
 * feet row is kept, and outlined whole, before the pose is set down in its cell.
 */
export const easel = () => new Surface(CELL, CELL * 2);

/** The pose outlined in `colour` and set down with its lowest pixel on the feet row. */
export function finished(surface, colour = OUTLINE) {
  const drawn = outlined(surface, colour);
  const placed = new Surface(CELL, CELL);
  placed.draw(drawn, 0, shiftOnto(drawn, FEET_ROW));
  return placed;
}
