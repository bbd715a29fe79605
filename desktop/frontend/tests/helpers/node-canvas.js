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
