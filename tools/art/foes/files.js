// One atlas per monster art id: six 128 × 128 cells in a 3 × 2 grid (idle-a, idle-b, walk-a,
// walk-b, windup, strike), on real alpha, facing left, feet on row 124. Each creature is painted
// at one pixel per world pixel, its tallest pose exactly as tall as the game shows it, so the
// strip draws it unscaled.

import { ENEMY_ART } from '../../../desktop/frontend/dist/src/art/enemies.js';
import { png } from '../kit/files.js';
import { grid } from '../kit/grid.js';
import { CELL, POSES } from './cell.js';
import { BEASTS } from './beasts.js';
import { GIANTS } from './giants.js';
import { HUMANOIDS } from './humanoids.js';

/** Art id → function painting pose 0–5 as a 128 × 128 surface. */
export const CREATURES = { ...HUMANOIDS, ...GIANTS, ...BEASTS };

const atlas = (paintPose) => grid(Array.from({ length: POSES }, (_, pose) => paintPose(pose)), 3, CELL, CELL);

export const FOE_FILES = Object.fromEntries(Object.keys(ENEMY_ART).map((id) => [
  `desktop/frontend/dist/assets/mobs/rework-final/${id}/atlas.png`,
  () => {
    if (!Object.hasOwn(CREATURES, id)) throw new Error(`no painter for the monster art "${id}"`);
    return png(atlas(CREATURES[id]));
  },
]));
