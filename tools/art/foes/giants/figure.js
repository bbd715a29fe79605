// A creature as a stack of painted layers (shaded or flat shapes, back to front), fitted to the
// cell: one uniform scale, found once for all six poses, makes the tallest pose exactly as tall
// as the game shows it, and each pose then stands with its lowest pixel on the feet row.

import { OUTLINE } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { outlined } from '../../kit/files.js';
import { fill, flat } from '../../kit/shade.js';
import { Surface } from '../../kit/surface.js';

const CELL = 128;
const FEET = 124;
const POSES = 6;

/** A layer painted as a lit volume of `ramp` (see kit/shade.js `fill` for the options). */
export const shaded = (shape, ramp, o = {}) => ({ shape, ramp, o });

/** A layer of one flat colour: eyes, glints, seams, painted marks. */
export const flatly = (shape, colour) => ({ shape, colour });

/** A line of `colour` round the shape, under it: inner contours where a part overlaps the body. */
export const inked = (s, colour, width = 1) => flatly({
  d: (x, y) => s.d(x, y) - width,
  box: [s.box[0] - width, s.box[1] - width, s.box[2] + width, s.box[3] + width],
}, colour);

/** The shape scaled by `k` about (ax, ay) and then moved down by `dy`. */
function placed(s, k, ax, ay, dy) {
  const [x0, y0, x1, y1] = s.box;
  return {
    d: (x, y) => s.d(ax + (x - ax) / k, ay + (y - ay - dy) / k) * k,
    box: [ax + (x0 - ax) * k, ay + (y0 - ay) * k + dy, ax + (x1 - ax) * k, ay + (y1 - ay) * k + dy],
  };
}

/** A texture given in the creature's own coordinates, so it moves with the body between poses. */
const attached = (tone, k, ax, ay, dy) => (x, y, t) => tone(ax + (x - ax) / k, ay + (y - ay - dy) / k, t);

/** First and last pixel rows any of the shapes covers, scanning from either end of their boxes. */
function rows(shapes) {
  const inRow = (y) => shapes.some((s) => {
    if (y + 0.5 < s.box[1] || y - 0.5 > s.box[3]) return false;
    for (let x = Math.floor(s.box[0]) - 1; x <= Math.ceil(s.box[2]) + 1; x++) {
      if (s.d(x + 0.5, y + 0.5) < 0) return true;
    }
    return false;
  });
  const lo = Math.floor(Math.min(...shapes.map((s) => s.box[1]))) - 1;
  const hi = Math.ceil(Math.max(...shapes.map((s) => s.box[3]))) + 1;
  let top = lo;
  while (top <= hi && !inRow(top)) top++;
  let bottom = hi;
  while (bottom >= top && !inRow(bottom)) bottom--;
  return { top, bottom };
}

/** Rows from the top of the outline to the feet when painted at scale k. */
const heightAt = (poses, k, ax, ay) => Math.max(...poses.map((layers) => {
  const { top, bottom } = rows(layers.map((l) => placed(l.shape, k, ax, ay, 0)));
  return bottom - top + 3;
}));

/**
 * The scale at which the tallest pose measures `height` rows with its outline: the smallest k
 * reaching the height, by bisection (the height only grows with k).
 */
function scaleFor(poses, height, ax, ay) {
  let [lo, hi] = [0.5, 2];
  for (let i = 0; i < 30; i++) {
    const mid = (lo + hi) / 2;
    if (heightAt(poses, mid, ax, ay) >= height) hi = mid;
    else lo = mid;
  }
  const got = heightAt(poses, hi, ax, ay);
  if (got !== height) throw new Error(`no scale gives a tallest pose of ${height} rows (nearest ${got})`);
  return hi;
}

/**
 * paint(pose) for a creature whose `figure(pose)` answers its layers, drawn about the anchor
 * (ax, ay) (between its feet, on the ground) at roughly the right size.
 * @param {(pose: number) => object[]} figure
 * @param {{height: number, anchor?: [number, number], outline?: string}} o
 */
export function painter(figure, { height, anchor = [64, 123], outline = OUTLINE }) {
  let fitted = null;
  const fit = () => {
    if (!fitted) {
      const poses = Array.from({ length: POSES }, (_, pose) => figure(pose));
      fitted = { poses, k: scaleFor(poses, height, ...anchor) };
    }
    return fitted;
  };
  return (pose) => {
    const { poses, k } = fit();
    const layers = poses[pose];
    const { bottom } = rows(layers.map((l) => placed(l.shape, k, ...anchor, 0)));
    const dy = FEET - 1 - bottom;
    const surface = new Surface(CELL, CELL);
    for (const { shape, ramp, o, colour } of layers) {
      const s = placed(shape, k, ...anchor, dy);
      if (ramp) fill(surface, s, ramp, o.tone ? { ...o, tone: attached(o.tone, k, ...anchor, dy) } : o);
      else flat(surface, s, colour);
    }
    return outlined(surface, outline);
  };
}
