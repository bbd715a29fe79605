// One item icon: painted on a roomy square, outlined, then trimmed to what was painted. The game
// trims each cell the same way and shrinks it until its larger side is 29, so an icon whose
// larger side is 29, enlarged by a whole factor, comes back pixel for pixel. Painters draw at a
// nominal size; the icon is repainted at the largest zoom that keeps it within 29 pixels.

import { OUTLINE } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { outlined } from '../kit/files.js';
import { paintedBox } from '../kit/painted.js';
import { searchScale } from '../kit/search.js';
import { scaling } from '../kit/scaling.js';
import { Surface } from '../kit/surface.js';

/** Largest side of an icon, outline included. */
const ICON = 29;

// The painting square leaves room round the icon so a trial that strays is seen, not clipped.
const ROOM = 45;

/** Centre of the painting square; a body drawn within MID ± SPAN fills the icon at zoom 1. */
export const MID = ROOM / 2;
export const SPAN = (ICON - 2) / 2;

/**
 * A surface seen through a zoom about its middle, which `shift` may move: painters give
 * coordinates at nominal size and the plate places them. `shape` zooms a shape; `put` and `alpha`
 * map a nominal pixel's centre.
 */
class Plate {
  constructor(surface, zoom, shift = 0) {
    this.surface = surface;
    this.zoom = zoom;
    this.place = scaling(zoom, [MID, MID], [MID + shift, MID + shift]);
  }

  /** Where the nominal point (x, y) lands on the surface. */
  at(x, y) {
    return this.place.point(x, y);
  }

  shape(s) {
    return this.place.shape(s);
  }

  put(x, y, colour) {
    this.surface.put(...this.at(Math.floor(x) + 0.5, Math.floor(y) + 0.5), colour);
  }

  alpha(x, y) {
    const [px, py] = this.at(Math.floor(x) + 0.5, Math.floor(y) + 0.5);
    return this.surface.alpha(Math.floor(px), Math.floor(py));
  }
}

const touches = (box) => box[0] === 0 || box[1] === 0 || box[2] === ROOM - 1 || box[3] === ROOM - 1;

// The outline adds a pixel on each side of the painted body.
const fits = (box) => box && box[2] - box[0] + 3 <= ICON && box[3] - box[1] + 3 <= ICON && !touches(box);

function paintAt(paint, zoom, shift) {
  const surface = new Surface(ROOM, ROOM);
  paint(new Plate(surface, zoom, shift));
  return surface;
}

const largerSide = (box) => Math.max(box[2] - box[0], box[3] - box[1]) + 3;

/** The painting at the largest zoom that fits, found by halving the range (the smallest when none fits). */
function largest(paint, shift) {
  let best = null;
  const { lo } = searchScale((zoom) => {
    const trial = paintAt(paint, zoom, shift);
    if (!fits(paintedBox(trial))) return 1;
    best = trial;
    return -1;
  }, [0.6, 1.8], { trials: 9 });
  return best ?? paintAt(paint, lo, shift);
}

/**
 * The icon `paint(plate)` draws at the largest zoom that fits, outlined and trimmed to its
 * painted pixels. A symmetric figure grows two pixels at a time, so when it skips 29 it is
 * painted again half a pixel over, which changes the parity of its width.
 */
export function icon(paint, name) {
  let best = largest(paint, 0);
  if (paintedBox(best) && largerSide(paintedBox(best)) < ICON) {
    const shifted = largest(paint, 0.5);
    if (largerSide(paintedBox(shifted)) > largerSide(paintedBox(best))) best = shifted;
  }
  const done = outlined(best, OUTLINE);
  const box = paintedBox(done);
  if (!box) throw new Error(`${name}: nothing painted`);
  const [w, h] = [box[2] - box[0] + 1, box[3] - box[1] + 1];
  if (w > ICON || h > ICON) throw new Error(`${name}: ${w} × ${h} is larger than the icon`);
  const out = new Surface(w, h);
  for (let y = 0; y < h; y++) for (let x = 0; x < w; x++) out.data.set(done.get(box[0] + x, box[1] + y), (y * w + x) * 4);
  return out;
}
