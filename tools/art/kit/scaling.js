// Drawing at a scale: painters give points, shapes and textures in design coordinates and a
// scaling places them on the surface at the size being painted.

import { scaled } from './shapes.js';

/**
 * Scaling by `k` about the design point `from`, which lands on `to` (`from` itself unless
 * given): `point` places a point, `shape` a signed-distance shape, `pinned` a texture so it stays
 * on the body whatever the scale.
 */
export function scaling(k, [ax, ay], [bx, by] = [ax, ay]) {
  const back = (v, from, to) => from + (v - to) / k;
  return {
    point: (x, y) => [bx + (x - ax) * k, by + (y - ay) * k],
    shape: (s) => scaled(s, k, [ax, ay], [bx, by]),
    pinned: (tone) => (x, y, t) => tone(back(x, ax, bx), back(y, ay, by), t),
  };
}
