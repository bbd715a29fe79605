// Where the solid part of a picture lies, for cutting atlas cells down to what they show.

/**
 * The bounds of the pixels with alpha ≥ `minAlpha` inside [x0, x1) × [y0, y1) of `image`
 * (ImageData-shaped; the whole image by default): inclusive `left`, `top`, `right` and
 * `bottom`, or null when there are none.
 * @param {{width: number, height: number, data: Uint8ClampedArray}} image
 * @returns {{left: number, top: number, right: number, bottom: number}|null}
 */
export function solidBounds(image, minAlpha, x0 = 0, y0 = 0, x1 = image.width, y1 = image.height) {
  const { width, data } = image;
  let box = null;
  for (let y = y0; y < y1; y++) {
    for (let x = x0; x < x1; x++) {
      if (data[(y * width + x) * 4 + 3] < minAlpha) continue;
      if (!box) {
        box = { left: x, top: y, right: x, bottom: y };
        continue;
      }
      box.left = Math.min(box.left, x);
      box.right = Math.max(box.right, x);
      box.bottom = y;
    }
  }
  return box;
}
