// Painted atlases and map layers come on a flat magenta background; it is cut away once when
// the image is loaded, never while drawing.

/**
 * Makes magenta pixels fully transparent: red and blue above 130 and both more than 65 above
 * green. Pinks and purples whose green sits closer to red and blue stay as painted.
 */
export function keySky(canvas) {
  const ctx = canvas.getContext('2d');
  const image = ctx.getImageData(0, 0, canvas.width, canvas.height);
  const d = image.data;
  for (let o = 0; o < d.length; o += 4) {
    if (d[o] > 130 && d[o + 2] > 130 && Math.min(d[o], d[o + 2]) - d[o + 1] > 65) d[o + 3] = 0;
  }
  ctx.putImageData(image, 0, 0);
}
