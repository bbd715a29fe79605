// The shaman's healing totem: a carved pole of two stacked faces under a thunderbird, set in a
// mound of earth, its runes glowing jade. The active frame burns its runes brighter, sprouts
// leaves and throws a soft halo.

import { box, capsule, circle, ellipse, polygon, union } from '../kit/shapes.js';
import { fill, flat } from '../kit/shade.js';
import { hash } from '../kit/noise.js';
import { BARK, BEAD_RED, BEAD_TEAL, EARTH, FOREST, JADE, STONE } from './palette.js';
import { grain } from '../kit/texture.js';
import { grainDown } from './grain.js';
import { leaf } from './leaf.js';
import { layers } from './cells.js';

const AXIS = 32;

// A carved face whose brow sits at row `top`: sunken eye sockets lit from within, a nose ridge
// and a mouth, `open` for a round howl, else a grin of teeth.
function face({ solid, front }, top, open, glow) {
  fill(solid, box(AXIS - 8, top, AXIS + 8, top + 2, 1), BARK, { base: 0.7, relief: 1 });
  for (const side of [-1, 1]) {
    flat(solid, ellipse(AXIS + side * 4, top + 4.5, 2.6, 1.8), BARK[0]);
    flat(front, box(AXIS + side * 4 - 1, top + 4, AXIS + side * 4 + 1, top + 5), JADE[glow]);
  }
  fill(solid, polygon([[AXIS, top + 3], [AXIS + 2, top + 9], [AXIS - 2, top + 9]]), BARK, { base: 0.75, relief: 1.5 });
  if (open) {
    flat(solid, ellipse(AXIS, top + 12.5, 3, 2.5), BARK[0]);
    flat(solid, ellipse(AXIS, top + 12.8, 1.6, 1.2), JADE[Math.max(0, glow - 2)]);
  } else {
    flat(solid, box(AXIS - 5, top + 11, AXIS + 5, top + 14, 1), BARK[0]);
    for (let x = AXIS - 4; x <= AXIS + 3; x += 2) flat(solid, box(x, top + 11, x + 1, top + 12), STONE[5]);
  }
}

export function paintTotem(active) {
  const cell = layers();
  const { back, solid, front } = cell;
  const glow = active ? 5 : 3;
  if (active) {
    for (let y = 4; y < 62; y++) {
      for (let x = 12; x < 52; x++) {
        const d = Math.hypot((x + 0.5 - AXIS) / 1.1, (y + 0.5 - 30) / 2.4);
        const a = 0.42 * Math.max(0, 1 - d / 18);
        if (a > 0.04) back.put(x, y, JADE[3], a);
      }
    }
  }
  // Mound and pole.
  fill(solid, ellipse(AXIS, 60, 12, 3.5), EARTH, { relief: 2, base: 0.55, tone: grain(7, 3, 0.3, { octaves: 1 }) });
  for (const [x, r] of [[22, 2.4], [41, 2.8], [35, 1.8]]) fill(solid, circle(x, 59.5, r), STONE, { relief: 1.5 });
  fill(solid, box(AXIS - 7, 12, AXIS + 7, 59, 2), BARK, { relief: 5, base: 0.5, tone: grainDown(3) });
  // Crest: a thunderbird, wings raised and painted in bands, hooked beak towards the foe.
  const wing = (side) => polygon([[AXIS + side * 2, 19], [AXIS + side * 3, 13], [AXIS + side * 14, 4], [AXIS + side * 15.5, 7],
    [AXIS + side * 13.5, 9], [AXIS + side * 15, 11], [AXIS + side * 12.5, 13], [AXIS + side * 13.5, 15.5], [AXIS + side * 9, 17],
    [AXIS + side * 7, 20]]);
  for (const side of [-1, 1]) {
    fill(solid, wing(side), BARK, { relief: 2, base: 0.62, tone: grainDown(11) });
    fill(solid, capsule(AXIS + side * 5, 15, AXIS + side * 11, 9.5, 0.9), BEAD_RED, { relief: 1, base: 0.6, dither: 0 });
    fill(solid, capsule(AXIS + side * 7, 17.5, AXIS + side * 12, 13.5, 0.8), BEAD_TEAL, { relief: 1, base: 0.6, dither: 0 });
  }
  const sprout = active ? 1 : 0.6;
  fill(solid, union(leaf(AXIS - 6, 6.5, 8 * sprout, Math.PI + 0.5), leaf(AXIS - 1, 5, 7 * sprout, -0.8)), FOREST,
    { relief: 1.5, base: 0.55 });
  fill(solid, union(ellipse(AXIS - 1, 12, 5.5, 5), polygon([[AXIS + 3, 9.5], [AXIS + 9, 12], [AXIS + 8, 15.5], [AXIS + 3, 14.5]])), BARK,
    { relief: 2.5, base: 0.6 });
  flat(solid, capsule(AXIS + 4, 13.2, AXIS + 7.5, 13.6, 0.4), BARK[1]);
  flat(front, box(AXIS + 1, 10, AXIS + 3, 12), JADE[glow]);
  // Faces and the rune band between them.
  face(cell, 21, true, glow);
  face(cell, 40, false, glow);
  fill(solid, box(AXIS - 7, 35, AXIS + 7, 38), BARK, { base: 0.3, relief: 1 });
  for (let x = AXIS - 6; x <= AXIS + 5; x++) {
    if (hash(x, 1) < 0.55) flat(front, box(x, 36, x + 1, 37), JADE[glow - (x % 3 === 0 ? 1 : 0)]);
  }
  if (active) {
    for (const [x, y, side] of [[AXIS - 7, 30, -1], [AXIS + 7, 47, 1], [AXIS - 7, 52, -1]]) {
      fill(solid, leaf(x + side * 3.2, y, 7.5, side > 0 ? -0.4 : Math.PI + 0.4), FOREST, { relief: 1, base: 0.6 });
    }
    for (let i = 0; i < 7; i++) {
      const x = 14 + Math.floor(hash(i, 5) * 36);
      const y = 8 + Math.floor(hash(i, 6) * 44);
      front.put(x, y, JADE[5], 0.45);
    }
  }
  return cell;
}
