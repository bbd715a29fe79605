// Laid stone and brick: courses of blocks with mortar joints, each block its own shade, lit on
// its top and left edges. Answers a tone offset to add to a shaded fill.

import { hash } from '../../kit/noise.js';

/** Tone offset of masonry at (x, y): blocks `w` × `h`, every other course shifted by half. */
export function masonryTone(x, y, { w = 10, h = 5, seed = 0 } = {}) {
  const row = Math.floor(y / h);
  const offset = (row % 2) * Math.floor(w / 2);
  const col = Math.floor((x + offset) / w);
  const lx = x + offset - col * w;
  const ly = y - row * h;
  if (lx === 0 || ly === 0) return -0.32;
  let t = (hash(col, row, seed) - 0.5) * 0.22;
  if (ly === 1 || lx === 1) t += 0.14;
  else if (ly === h - 1 || lx === w - 1) t -= 0.1;
  return t;
}
