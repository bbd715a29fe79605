// Plotting on whole pixels: every coordinate is rounded, so nothing lands between pixels. Also
// the small number and colour helpers the painters share.

/** Fills the pixel at (round(x), round(y)). */
export function P(ctx, x, y, colour) {
  ctx.fillStyle = colour;
  ctx.fillRect(Math.round(x), Math.round(y), 1, 1);
}

/** Fills the rectangle at (round(x), round(y)) of size (round(w), round(h)). */
export function RC(ctx, x, y, w, h, colour) {
  ctx.fillStyle = colour;
  ctx.fillRect(Math.round(x), Math.round(y), Math.round(w), Math.round(h));
}

/** `v` limited to [a, b]. */
export const clamp = (v, a, b) => Math.min(b, Math.max(a, v));

/** `v` modulo `m`, always in [0, m) for a positive `m`, negative `v` included. */
export const mod = (v, m) => ((v % m) + m) % m;

const lerp = (a, b, t) => a + (b - a) * t;

/**
 * n values spread evenly through `keys` (at least two), the first on keys[0] and the last on the
 * last key, each blended from its two neighbouring keys by `mix(a, b, t)` (numbers by default).
 * @template T
 * @param {number} n
 * @param {readonly T[]} keys
 * @param {(a: T, b: T, t: number) => T} [mix]
 * @returns {T[]}
 */
export function interpolate(n, keys, mix = lerp) {
  const last = keys.length - 1;
  return Array.from({ length: n }, (_, i) => {
    const s = (n === 1 ? 0 : i / (n - 1)) * last;
    const j = Math.min(last - 1, Math.floor(s));
    return mix(keys[j], keys[j + 1], s - j);
  });
}

/** Red, green and blue (0..255) of "#rrggbb"; trailing alpha digits are ignored. */
export function hexToRgb(colour) {
  return {
    r: parseInt(colour.slice(1, 3), 16),
    g: parseInt(colour.slice(3, 5), 16),
    b: parseInt(colour.slice(5, 7), 16),
  };
}

/** [r, g, b] (0..255) of "#rrggbb". */
export function rgb(colour) {
  const { r, g, b } = hexToRgb(colour);
  return [r, g, b];
}
