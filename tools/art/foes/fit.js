// Fitting a creature to its on-screen height. The game draws the tallest pose unscaled, so one
// scale, shared by all six poses, must make that pose exactly `height` rows from its top to the
// feet row, outline included; the pixels then stay one to one.

import { paintedBox } from '../kit/painted.js';
import { searchScale } from '../kit/search.js';
import { FEET_ROW, POSES, finished } from './cell.js';

/**
 * The scale u at which `tallestAt(u)` (rows of the tallest finished pose) is exactly `height`,
 * searched within [lo, hi]; the tallest pose only grows with the scale.
 */
export function scaleFor(height, tallestAt, [lo, hi] = [0.5, 2]) {
  const tries = [];
  const { found } = searchScale((u) => {
    tries.push([u, tallestAt(u)]);
    return tries.at(-1)[1] - height;
  }, [lo, hi], {
    trials: 30,
    start: 1,
    // Heights grow about in step with the scale, less the outline: proportional guesses first,
    // then halving the bracket.
    guess: (u, trial) => (trial < 2 ? u * (height - 2) / (tries.at(-1)[1] - 2) : NaN),
  });
  if (found !== undefined) return found;
  throw new Error(`no scale gives a tallest pose of ${height} px: ${JSON.stringify(tries)}`);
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
    const tallestAt = (u) => Math.max(...posesAt(u).map((p) => FEET_ROW + 1 - paintedBox(p)[1]));
    return posesAt(scaleFor(height, tallestAt));
  };
  return (pose) => {
    poses ??= fit();
    return poses[pose];
  };
}
