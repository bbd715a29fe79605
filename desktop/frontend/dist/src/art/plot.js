// Plotting on whole pixels: every coordinate is rounded, so nothing lands between pixels.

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

/** Red, green and blue (0..255) of "#rrggbb"; trailing alpha digits are ignored. */
export function hexToRgb(colour) {
  return {
    r: parseInt(colour.slice(1, 3), 16),
    g: parseInt(colour.slice(3, 5), 16),
    b: parseInt(colour.slice(5, 7), 16),
  };
}
