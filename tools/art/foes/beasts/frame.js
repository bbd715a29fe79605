// The cell every beast is painted in and how a painted pose is finished: outlined, then dropped
// so its lowest pixel stands on the feet row whatever the pose lifts or crouches.

import { OUTLINE } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { outlined } from '../../kit/files.js';
import { Surface } from '../../kit/surface.js';

export const CELL = 128;
export const FEET_ROW = 124;

/** Pose numbers in atlas order. */
export const POSE = Object.freeze({ IDLE_A: 0, IDLE_B: 1, WALK_A: 2, WALK_B: 3, WINDUP: 4, STRIKE: 5 });

export const blank = () => new Surface(CELL, CELL);

/** Lowest row holding a painted pixel, -1 when there is none. */
function lowestRow(surface) {
  for (let y = surface.h - 1; y >= 0; y--) {
    for (let x = 0; x < surface.w; x++) if (surface.alpha(x, y) > 0) return y;
  }
  return -1;
}

/** The pose outlined in `colour` and set down with its lowest pixel on the feet row. */
export function finished(surface, colour = OUTLINE) {
  const drawn = outlined(surface, colour);
  const placed = blank();
  placed.draw(drawn, 0, FEET_ROW - lowestRow(drawn));
  return placed;
}
