// Node has no DOM canvas: the art modules draw on @napi-rs/canvas here. Importing this module
// installs the factory once for the whole test file.

import { createCanvas } from '@napi-rs/canvas';
import { setCanvasFactory } from '../../dist/src/art/canvas.js';

setCanvasFactory(createCanvas);

/** [red, green, blue, alpha] of one pixel. */
export function pixel(canvas, x, y) {
  return [...canvas.getContext('2d').getImageData(x, y, 1, 1).data];
}

/** Alpha of every pixel as rows of text, '#' solid and '.' empty, for comparing shapes. */
export function shape(canvas) {
  const { width: w, height: h } = canvas;
  const d = canvas.getContext('2d').getImageData(0, 0, w, h).data;
  return Array.from({ length: h }, (_, y) =>
    Array.from({ length: w }, (_, x) => (d[(y * w + x) * 4 + 3] > 0 ? '#' : '.')).join(''));
}

/** [red, green, blue] of a '#rrggbb' colour. */
export const rgb = (hex) => [1, 3, 5].map((i) => Number.parseInt(hex.slice(i, i + 2), 16));

/**
 * Bounds `{left, top, right, bottom}` of the pixels whose alpha is at least `minAlpha`, within
 * the rectangle `[x, y, w, h]` (the whole picture by default) and counted from its corner; null
 * when there is none. `picture` is a canvas or plain RGBA `{width, height, data}`.
 */
export function opaqueBox(picture, minAlpha = 128, [x0, y0, w, h] = [0, 0, picture.width, picture.height]) {
  const { data, width } = picture.getContext
    ? picture.getContext('2d').getImageData(0, 0, picture.width, picture.height)
    : picture;
  let box = null;
  for (let y = Math.floor(y0); y < y0 + h; y++) {
    for (let x = Math.floor(x0); x < x0 + w; x++) {
      if (data[(y * width + x) * 4 + 3] < minAlpha) continue;
      const [rx, ry] = [x - Math.floor(x0), y - Math.floor(y0)];
      box ??= { left: rx, top: ry, right: rx, bottom: ry };
      box.left = Math.min(box.left, rx);
      box.right = Math.max(box.right, rx);
      box.top = Math.min(box.top, ry);
      box.bottom = Math.max(box.bottom, ry);
    }
  }
  return box;
}
