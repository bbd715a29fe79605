// Dressed stone for built interiors: coursed block walls with lit upper-left arrises and dark
// joints, and carved columns with capital and base.

import { fractal, hash } from '../../kit/noise.js';
import { fill } from '../../kit/shade.js';
import { box } from '../../kit/shapes.js';
import { step } from './tone.js';

/**
 * Coursed blocks over `shape`: courses `course` rows tall, blocks about `block` wide, every other
 * course offset by half a block. `tone(x, y)` adds to the brightness (light, damp, depth).
 */
export function blocks(s, shape, ramp, { course = 8, block = 16, seed = 0, tone = () => 0 } = {}) {
  const [x0, y0, x1, y1] = shape.box.map(Math.round);
  for (let y = Math.max(0, y0); y <= Math.min(s.h - 1, y1); y++) {
    const row = Math.floor(y / course);
    const v = y - row * course;
    const shift = (row % 2) * (block / 2) + Math.floor(hash(row, seed) * 4);
    for (let x = Math.max(0, x0); x <= Math.min(s.w - 1, x1); x++) {
      if (shape.d(x + 0.5, y + 0.5) >= 0) continue;
      const col = Math.floor((x + shift) / block);
      const u = x + shift - col * block;
      const face = hash(row, col, seed);
      let t = 0.38 + face * 0.18 + (fractal(x, y, 6, 2, seed + 1) - 0.5) * 0.25 + tone(x, y);
      if (u === 0 || v === 0) t = 0.05 + tone(x, y) * 0.5;
      else if (u === 1 || v === 1) t += 0.2;
      else if (u === block - 1 || v === course - 1) t -= 0.12;
      // Old chips off the blocks' corners.
      else if (face > 0.8 && u + v < 5) t -= 0.2;
      s.put(x, y, step(ramp, t, x, y, 0.6));
    }
  }
}

/** A fluted column from row `top` to `bottom` centred on `x`, `width` across the shaft. */
export function column(s, { x, top, bottom, width, broken = false, seed = 0 }, ramp) {
  const half = width / 2;
  const cap = Math.round(width * 0.45);
  for (let y = top + (broken ? 0 : cap * 2); y < bottom - cap; y++) {
    for (let c = Math.ceil(x - half); c < x + half; c++) {
      const u = (c - (x - half)) / width;
      if (broken && y < top + 6 + fractal(c, 0, 3, 1, seed) * 10) continue;
      // A cylinder lit from the left, grooved every third pixel.
      let t = 0.85 - Math.abs(u - 0.28) * 1.3 - (u > 0.5 ? 0.15 : 0);
      if ((c - Math.ceil(x - half)) % 3 === 2) t -= 0.2;
      s.put(c, y, step(ramp, t + (fractal(c, y, 5, 2, seed) - 0.5) * 0.2, c, y, 0.7));
    }
  }
  const slab = (y0, y1, grow) => fill(s, box(x - half - grow, y0, x + half + grow, y1, 1), ramp, { relief: 2, base: 0.5, contrast: 1.2 });
  if (!broken) {
    slab(top, top + cap, cap * 0.7);
    slab(top + cap, top + cap * 2, cap * 0.35);
  }
  slab(bottom - cap, bottom - cap / 2, cap * 0.35);
  slab(bottom - cap / 2, bottom, cap * 0.7);
}

/**
 * A floor of flagstones from row `top` to the foot, in courses that widen towards the viewer.
 * `joint(x, y)` colours the gaps (moss, grime); `tone(x, y)` adds to each stone's brightness.
 */
export function flagstones(s, top, ramp, joint, { seed = 0, tone = () => 0 } = {}) {
  let y0 = top;
  for (let row = 0; y0 < s.h; row++) {
    const tall = Math.round(3 + row * 1.6);
    const wide = 14 + row * 9;
    const shift = Math.floor(hash(row, seed) * wide);
    for (let y = y0; y < Math.min(s.h, y0 + tall); y++) {
      const v = y - y0;
      for (let x = 0; x < s.w; x++) {
        const col = Math.floor((x + shift) / wide);
        const u = x + shift - col * wide;
        if (v === tall - 1 || u === 0) {
          s.put(x, y, joint(x, y));
          continue;
        }
        const face = hash(row, col, seed + 1);
        let t = 0.55 - row * 0.04 + (face - 0.5) * 0.3 + (fractal(x, y * 2, 8, 2, seed + 2) - 0.5) * 0.3 + tone(x, y);
        if (v === 0 || u === 1) t += 0.2;
        else if (u === wide - 1) t -= 0.15;
        s.put(x, y, step(ramp, t, x, y, 0.6));
      }
    }
    y0 += tall;
  }
}
