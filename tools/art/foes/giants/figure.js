// A creature as a stack of painted layers (shaded or flat shapes, back to front), drawn about an
// anchor between its feet and fitted to its height (see ../fit.js).

import { OUTLINE } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { fill, flat } from '../../kit/shade.js';
import { scaling } from '../../kit/scaling.js';
import { grown } from '../../kit/shapes.js';
import { easel } from '../cell.js';
import { fittedCreature } from '../fit.js';

/** A layer painted as a lit volume of `ramp` (see kit/shade.js `fill` for the options). */
export const shaded = (shape, ramp, o = {}) => ({ shape, ramp, o });

/** A layer of one flat colour: eyes, glints, seams, painted marks. */
export const flatly = (shape, colour) => ({ shape, colour });

/** A line of `colour` round the shape, under it: inner contours where a part overlaps the body. */
export const inked = (s, colour, width = 1) => flatly(grown(s, width), colour);

/**
 * paint(pose) for a creature whose `figure(pose)` answers its layers, drawn about the anchor
 * (ax, ay) (between its feet, on the ground) at roughly the right size.
 * @param {(pose: number) => object[]} figure
 * @param {{height: number, anchor?: [number, number], outline?: string}} o
 */
export function painter(figure, { height, anchor = [64, 123], outline = OUTLINE }) {
  const layersOf = [];
  return fittedCreature(height, (pose, k) => {
    layersOf[pose] ??= figure(pose);
    const place = scaling(k, anchor);
    const surface = easel();
    for (const { shape, ramp, o, colour } of layersOf[pose]) {
      if (ramp) fill(surface, place.shape(shape), ramp, o.tone ? { ...o, tone: place.pinned(o.tone) } : o);
      else flat(surface, place.shape(shape), colour);
    }
    return surface;
  }, outline);
}
