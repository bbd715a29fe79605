// Finishing passes over a painted robe: pleats down the skirt and metal trims along its edges.
// They work on the finished pixels, so they follow whatever shape the pose gave the cloth.

import { noise } from '../kit/noise.js';
import { rgb } from '../kit/surface.js';

/** Colour → ramp step, for the colours of `ramp`. */
const indexOf = (ramp) => new Map(ramp.map((c, i) => [rgb(c).join(), i]));

/**
 * Turns cloth into metal trim where the cloth meets skin (cuffs, the hood's rim) and along the
 * robe's hem, so the trims follow whatever shape the pose gave the cloth.
 */
export function trim(surface, { cloth, metal, skin: skinRamp }, hemFrom) {
  const clothAt = indexOf(cloth);
  const skinAt = indexOf(skinRamp);
  const skin = (x, y) => surface.alpha(x, y) === 255 && skinAt.has(surface.get(x, y).slice(0, 3).join());
  const changes = [];
  for (let y = 0; y < surface.h; y++) {
    for (let x = 0; x < surface.w; x++) {
      const k = clothAt.get(surface.get(x, y).slice(0, 3).join());
      if (k === undefined || surface.alpha(x, y) !== 255) continue;
      const hem = y >= hemFrom && [1, 2].some((d) => !clothAt.has(surface.get(x, y + d).slice(0, 3).join()));
      const rim = [[1, 0], [-1, 0], [0, 1], [0, -1]].some(([dx, dy]) => skin(x + dx, y + dy));
      if (hem || rim) changes.push([x, y, metal[Math.min(metal.length - 1, Math.round((k * (metal.length - 1)) / (cloth.length - 1)) + 1)]]);
    }
  }
  for (const [x, y, c] of changes) surface.put(x, y, c);
}

/**
 * Pleats the robe below the waist: creases fanning out from above the belt, a shadow step on
 * each with a lit step beside it, so the long skirt reads as heavy folded cloth.
 */
export function pleats(surface, cloth, [px, py]) {
  const clothAt = indexOf(cloth);
  const apex = py - 30;
  for (let y = Math.ceil(py + 2); y < surface.h; y++) {
    for (let x = 0; x < surface.w; x++) {
      const k = clothAt.get(surface.get(x, y).slice(0, 3).join());
      if (k === undefined) continue;
      const u = ((x + 0.5 - px) * 30) / (y + 0.5 - apex) + noise(x, y, 8, 29) * 0.8;
      const f = u / 3.6 - Math.floor(u / 3.6);
      const step = f < 0.22 ? -1 : f < 0.45 ? 1 : 0;
      if (step) surface.put(x, y, cloth[Math.min(cloth.length - 1, Math.max(0, k + step))]);
    }
  }
}
