// Fitting a creature to its on-screen height. The game draws the tallest pose unscaled, so one
// scale, shared by all six poses, must make that pose exactly `height` rows from its top to the
// feet row, outline included; the pixels then stay one to one.

import { FEET_ROW, POSES, finished, paintedRows } from './cell.js';

/**
 * The scale u at which `tallestAt(u)` (rows of the tallest finished pose) is exactly `height`,
 * searched within [lo, hi]; the tallest pose only grows with the scale.
 */
export function scaleFor(height, tallestAt, [lo, hi] = [0.5, 2]) {
  const tries = [];
  let u = 1;
  for (let step = 0; step < 30; step++) {
    const tallest = tallestAt(u);
    tries.push([u, tallest]);
    if (tallest === height) return u;
    if (tallest < height) lo = u;
    else hi = u;
    // Heights grow about in step with the scale, less the outline: proportional guesses first,
    // then halving the bracket.
    const guess = u * (height - 2) / (tallest - 2);
    u = step < 2 && guess > lo && guess < hi ? guess : (lo + hi) / 2;
  }
  throw new Error(`no scale gives a tallest pose of ${height} px: ${JSON.stringify(tries)}`);
}

/**
 * Scaling by `k` about `anchor`, for what a painter draws in design coordinates: `point` places
 * a point, `shape` a signed-distance shape, `pinned` a texture so it stays on the body.
 */
export function scaling(k, [ax, ay]) {
  const at = (v, o) => o + (v - o) * k;
  const back = (v, o) => o + (v - o) / k;
  return {
    point: (x, y) => [at(x, ax), at(y, ay)],
    shape: (s) => ({
      d: (x, y) => s.d(back(x, ax), back(y, ay)) * k,
      box: [at(s.box[0], ax), at(s.box[1], ay), at(s.box[2], ax), at(s.box[3], ay)],
    }),
    pinned: (tone) => (x, y, t) => tone(back(x, ax), back(y, ay), t),
  };
}

/**
 * A painter for the atlas, pose → finished surface, from `paint(pose, u)` answering the pose
 * painted at scale u; the scale is searched once, on first use, for all six poses.
 */
export function fittedCreature(height, paint, outline) {
  let poses;
  const fit = () => {
    const tried = new Map();
    const posesAt = (u) => {
      if (!tried.has(u)) tried.set(u, Array.from({ length: POSES }, (_, pose) => finished(paint(pose, u), outline)));
      return tried.get(u);
    };
    const tallestAt = (u) => Math.max(...posesAt(u).map((p) => FEET_ROW + 1 - paintedRows(p).top));
    return posesAt(scaleFor(height, tallestAt));
  };
  return (pose) => {
    poses ??= fit();
    return poses[pose];
  };
}
