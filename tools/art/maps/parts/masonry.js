// Laid stone: courses of blocks with mortar joints, each block its own shade, lit on its top and
// left edges; carved pillars of such blocks, and fluted columns with capital and base.

import { fractal, hash } from '../../kit/noise.js';
import { fill } from '../../kit/shade.js';
import { box } from '../../kit/shapes.js';
import { step } from '../../kit/tone.js';

/**
 * The block holding (x, y) in courses `h` rows tall of blocks `w` wide, every other course
 * shifted by half a block and each by up to `jitter` more: its course and column and where
 * (u, v) the pixel sits in it from its top-left joint.
 */
function blockAt(x, y, w, h, { jitter = 0, seed = 0 } = {}) {
  const row = Math.floor(y / h);
  const shift = (row % 2) * Math.floor(w / 2) + Math.floor(hash(row, seed) * jitter);
  const col = Math.floor((x + shift) / w);
  return { row, col, u: x + shift - col * w, v: y - row * h };
}

/** Tone offset of masonry at (x, y), to add to a shaded fill: blocks `w` × `h`. */
export function masonryTone(x, y, { w = 10, h = 5, seed = 0 } = {}) {
  const { row, col, u, v } = blockAt(x, y, w, h);
  if (u === 0 || v === 0) return -0.32;
  let t = (hash(col, row, seed) - 0.5) * 0.22;
  if (v === 1 || u === 1) t += 0.14;
  else if (v === h - 1 || u === w - 1) t -= 0.1;
  return t;
}

/** A `tone` for a shaded fill laying it in masonry blocks, their shading scaled by `weight`. */
export const masonryShade = ({ w, h, seed }, weight = 1) => (x, y, t) => t + masonryTone(x, y, { w, h, seed }) * weight;

/**
 * A square pillar centred on column `cx`, `width` across, from row `top` down to `foot`: blocks
 * `course` rows tall with a flute every `flute` columns, a capital from row `capital` and a plinth.
 */
export function pillar(s, cx, { top, capital, foot, width, course, flute }, ramp) {
  const x0 = cx - width / 2;
  const laid = masonryShade({ w: width + 2, h: course, seed: cx }, 0.6);
  const fluted = (x, y, t) => laid(x, y, t) - ((x - x0) % flute === flute >> 1 ? 0.14 : 0);
  fill(s, box(x0, top, x0 + width, foot), ramp, { relief: 6, base: 0.46, tone: fluted });
  fill(s, box(x0 - 4, capital, x0 + width + 4, capital + 8, 1), ramp, { relief: 2, base: 0.58 });
  fill(s, box(x0 - 5, foot - 10, x0 + width + 5, foot, 1), ramp, { relief: 2, base: 0.5 });
}

/**
 * Coursed blocks over `shape`: courses `course` rows tall, blocks about `block` wide, worn and
 * chipped. `tone(x, y)` adds to the brightness (light, damp, depth).
 */
export function blocks(s, shape, ramp, { course = 8, block = 16, seed = 0, tone = () => 0 } = {}) {
  const [x0, y0, x1, y1] = shape.box.map(Math.round);
  for (let y = Math.max(0, y0); y <= Math.min(s.h - 1, y1); y++) {
    for (let x = Math.max(0, x0); x <= Math.min(s.w - 1, x1); x++) {
      if (shape.d(x + 0.5, y + 0.5) >= 0) continue;
      const { row, col, u, v } = blockAt(x, y, block, course, { jitter: 4, seed });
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
