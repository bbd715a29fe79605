// Fitting a creature to its on-screen height. Each creature is drawn in cell coordinates with the
// ground on y = 124, then all six poses are repainted at a slightly larger or smaller scale about
// the ground until the tallest one, outlined, measures exactly its height: the game draws that
// pose unscaled, so the pixels stay one to one.

import { OUTLINE } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { outlined } from '../../kit/files.js';
import { fill, flat } from '../../kit/shade.js';
import { Surface } from '../../kit/surface.js';

const CELL = 128;
export const GROUND = 124;
const ORIGIN_X = CELL / 2;
const POSES = 6;

/** `s` enlarged by `u` about the middle of the ground line. */
function scaled(s, u) {
  const at = (v, o) => o + (v - o) * u;
  return {
    d: (x, y) => s.d(ORIGIN_X + (x - ORIGIN_X) / u, GROUND + (y - GROUND) / u) * u,
    box: [at(s.box[0], ORIGIN_X), at(s.box[1], GROUND), at(s.box[2], ORIGIN_X), at(s.box[3], GROUND)],
  };
}

/**
 * What a painter draws with: shapes and single pixels in design coordinates, placed on the
 * surface at scale `u`.
 */
function pen(surface, u) {
  return {
    fill: (shape, ramp, o) => fill(surface, scaled(shape, u), ramp, o),
    flat: (shape, colour) => flat(surface, scaled(shape, u), colour),
    dot: (x, y, colour) => surface.put(ORIGIN_X + (x - ORIGIN_X) * u, GROUND + (y - GROUND) * u, colour),
  };
}

function rows(surface) {
  let top = -1;
  let bottom = -1;
  for (let y = 0; y < surface.h; y++) {
    for (let x = 0; x < surface.w; x++) {
      if (surface.alpha(x, y) === 0) continue;
      if (top < 0) top = y;
      bottom = y;
      break;
    }
  }
  return { top, bottom };
}

/** The surface moved down or up so its lowest painted row lies on the ground row. */
function grounded(surface) {
  const { bottom } = rows(surface);
  const out = new Surface(surface.w, surface.h);
  out.draw(surface, 0, GROUND - bottom);
  return out;
}

/**
 * The six outlined, grounded poses of `draw(pen, pose)` at the scale that makes the tallest pose
 * exactly `height` rows from its top to the ground row inclusive.
 */
export function fitted(height, draw, outline = OUTLINE) {
  const tries = new Map();
  const attempt = (u) => {
    const poses = Array.from({ length: POSES }, (_, pose) => {
      const s = new Surface(CELL, CELL);
      draw(pen(s, u), pose);
      return grounded(outlined(s, outline));
    });
    const tallest = Math.max(...poses.map((p) => GROUND + 1 - rows(p).top));
    tries.set(u, tallest);
    return { poses, tallest };
  };
  // Heights grow about in step with the scale: a proportional guess, then halving the bracket.
  let lo = 0.7;
  let hi = 1.3;
  let u = 1;
  for (let step = 0; step < 14; step++) {
    const { poses, tallest } = attempt(u);
    if (tallest === height) return poses;
    if (tallest < height) lo = Math.max(lo, u);
    else hi = Math.min(hi, u);
    const guess = u * (height - 2) / (tallest - 2);
    u = step < 2 && guess > lo && guess < hi ? guess : (lo + hi) / 2;
  }
  throw new Error(`no scale gives a tallest pose of ${height} px: ${JSON.stringify([...tries])}`);
}

/** A painter for the atlas: pose → surface, fitting the creature once on first use. */
export function creature(height, draw, outline) {
  let poses;
  return (pose) => {
    poses ??= fitted(height, draw, outline);
    return poses[pose];
  };
}
