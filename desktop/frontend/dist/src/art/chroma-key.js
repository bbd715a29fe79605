// Painted atlases and map layers come on a flat magenta background; it is cut away once when
// the image is loaded, never while drawing.

/**
 * Whether the key takes a colour as backdrop: red and blue above 130 and both more than 65 above
 * green. Pinks and purples whose green sits closer to red and blue stay as painted.
 */
export const isSky = (r, g, b) => r > 130 && b > 130 && Math.min(r, b) - g > 65;

/** Makes every backdrop pixel fully transparent. */
export function keySky(canvas) {
  const ctx = canvas.getContext('2d');
  const image = ctx.getImageData(0, 0, canvas.width, canvas.height);
  const d = image.data;
  for (let o = 0; o < d.length; o += 4) {
    if (isSky(d[o], d[o + 1], d[o + 2])) d[o + 3] = 0;
  }
  ctx.putImageData(image, 0, 0);
}
