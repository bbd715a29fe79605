// Drawing helpers shared by every item painter: shaded parts on the plate, turned drawings, pixel
// lines, cracks and runes, and the tone textures only items use.

import { fill as shade, flat as plain } from '../kit/shade.js';
import { rotated } from '../kit/shapes.js';
import { hash, noise } from '../kit/noise.js';
import { MID } from './frame.js';

/** A shaded part on the plate: see `fill` of the painting kit. */
export const fill = (plate, shape, ramp, o) => shade(plate.surface, plate.shape(shape), ramp, o);

/** A flat part on the plate. */
export const flat = (plate, shape, colour) => plain(plate.surface, plate.shape(shape), colour);

/** Every shape of the list turned by `angle` about the middle of the painting square. */
export const turn = (angle, ...shapes) => shapes.map((s) => rotated(s, angle, MID, MID));

/** The diagonal most weapons lie along: pommel bottom left, tip top right. */
export const DIAGONAL = Math.PI / 4;

/** Where the point (x, y) of an upright drawing lands once the drawing is turned by `angle`. */
export function turnPoint(angle, x, y) {
  const [c, n] = [Math.cos(angle), Math.sin(angle)];
  return [MID + (x - MID) * c - (y - MID) * n, MID + (x - MID) * n + (y - MID) * c];
}

/** A line of an upright drawing, drawn turned by `angle`. */
export function turnedLine(s, angle, ax, ay, bx, by, colour) {
  line(s, ...turnPoint(angle, ax, ay), ...turnPoint(angle, bx, by), colour);
}

/** One-pixel line from (ax, ay) to (bx, by) in `colour`, one pixel wide at any zoom. */
export function line(plate, ax, ay, bx, by, colour) {
  const s = plate.surface;
  [ax, ay] = plate.at(ax, ay);
  [bx, by] = plate.at(bx, by);
  const steps = Math.max(Math.abs(bx - ax), Math.abs(by - ay), 1);
  for (let i = 0; i <= steps; i++) {
    s.put(Math.round(ax + ((bx - ax) * i) / steps - 0.5), Math.round(ay + ((by - ay) * i) / steps - 0.5), colour);
  }
}

/** A one-pixel polyline through the points, as [x, y] pairs. */
export function path(s, points, colour) {
  for (let i = 1; i < points.length; i++) line(s, ...points[i - 1], ...points[i], colour);
}

/** A crack from (x, y) wandering `length` pixels in direction `angle`, dark with a lit lip below. */
export function crack(plate, x, y, angle, length, seed, dark, lip) {
  const s = plate.surface;
  let [px, py] = plate.at(x, y);
  for (let i = 0; i < length * plate.zoom; i++) {
    const a = angle + (hash(seed, i) - 0.5) * 1.4;
    px += Math.cos(a);
    py += Math.sin(a);
    if (s.alpha(Math.floor(px), Math.floor(py)) === 0) break;
    s.put(px, py, dark);
    if (lip && s.alpha(Math.floor(px), Math.floor(py + 1)) && i % 2 === 0) s.put(px, py + 1, lip);
  }
}

/** Small glyphs of `colour` along the points: carved runes that glow. */
export function runes(plate, points, colour, seed = 0) {
  const glyphs = [[[0, 0], [0, 1], [1, 1]], [[0, 0], [1, 0], [0, 1]], [[1, 0], [0, 1], [1, 1]], [[0, 0], [1, 1]], [[0, 0], [0, 1]]];
  points.forEach(([x, y], i) => {
    const [px, py] = plate.at(x, y);
    for (const [dx, dy] of glyphs[Math.floor(hash(seed, i) * glyphs.length)]) plate.surface.put(px + dx, py + dy, colour);
  });
}

// Tone textures: each answers a `tone` option for `fill` (mottling is the kit's `grain`).

/** Stripes along a direction: wood grain, fur, folds. */
export const streaks = (amount, dx, dy, period = 2, seed = 0) => (x, y, t) =>
  t + (noise(x * dx * 2 + y * dy * 0.25, y * dy * 2 + x * dx * 0.25, period, seed) - 0.5) * amount;

/** Rows of rings: chain mail. */
export const mail = (amount) => (x, y, t) => t + (((x + (y >> 1)) & 1) === (y & 1) ? amount : -amount) / 2;

/** Horizontal seams every `period` rows: plate bands, quilting. */
export const seams = (period, amount) => (x, y, t) => t - (y % period === 0 ? amount : 0);
