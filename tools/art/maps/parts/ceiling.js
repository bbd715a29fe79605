// The cave roof across the top of an underground picture: a dark band of rock with stalactites
// hanging from it, deepest in shadow where it meets the top edge.

import { fractal, hash } from '../../kit/noise.js';
import { rockBand } from './rock.js';

/** Lowest row of the roof at column x: the band's wavy edge and any stalactite hanging there. */
function roofLine(x, { depth, seed = 0, spacing = 24, length = 28 }) {
  let b = depth + (fractal(x, 0, 28, 2, seed) - 0.5) * 10;
  const i0 = Math.floor(x / spacing);
  for (let i = i0 - 2; i <= i0 + 2; i++) {
    const sx = (i + hash(i, seed)) * spacing;
    const l = length * hash(i, seed + 1) ** 1.4;
    const hw = 2.5 + l * 0.22;
    const off = Math.abs(x + 0.5 - sx) / hw;
    if (off < 1) b = Math.max(b, depth + l * (1 - off) ** 1.4);
  }
  return b;
}

/** Paints the roof; `roof` holds roofLine's options and the rock options, `colours` its ramp. */
export function ceiling(s, colours, roof) {
  rockBand(s, 0, s.w, () => 0, (x) => roofLine(x, roof) + 1, colours, {
    w: 22, h: 6, base: 0.36, rim: 0.14, seed: roof.seed,
    shade: (x, y) => -0.3 * Math.max(0, 1 - y / roof.depth),
  });
}
