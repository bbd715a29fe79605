// Position hashes and smooth noise: texture, scatter and ridges come out the same on every run
// without any random state.

/** Integer hash of one or more integers, in [0, 1). */
export function hash(...ns) {
  let h = 0x811c9dc5;
  for (const n of ns) {
    h = Math.imul(h ^ (n | 0) ^ 0x9e3779b9, 0x85ebca6b);
    h = Math.imul(h ^ (h >>> 13), 0xc2b2ae35);
    h ^= h >>> 16;
  }
  return (h >>> 0) / 2 ** 32;
}

const smooth = (t) => t * t * (3 - 2 * t);

/** Value noise in [0, 1) over the plane, one lattice cell per `scale` pixels. */
export function noise(x, y, scale, seed = 0) {
  const fx = x / scale;
  const fy = y / scale;
  const ix = Math.floor(fx);
  const iy = Math.floor(fy);
  const tx = smooth(fx - ix);
  const ty = smooth(fy - iy);
  const a = hash(ix, iy, seed);
  const b = hash(ix + 1, iy, seed);
  const c = hash(ix, iy + 1, seed);
  const d = hash(ix + 1, iy + 1, seed);
  return a + (b - a) * tx + (c - a) * ty + (a - b - c + d) * tx * ty;
}

/** Value noise summed over `octaves`, each twice as fine and half as strong, in [0, 1). */
export function fractal(x, y, scale, octaves = 3, seed = 0) {
  let sum = 0;
  let weight = 0;
  for (let k = 0, w = 1; k < octaves; k++, w /= 2) {
    sum += noise(x, y, scale / 2 ** k, seed + k * 101) * w;
    weight += w;
  }
  return sum / weight;
}

const BAYER = [0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5];

/** Ordered 4 × 4 dither threshold at (x, y), in (0, 1). */
export const bayer = (x, y) => (BAYER[(y & 3) * 4 + (x & 3)] + 0.5) / 16;
