// From painted pixels to the files the game reads: enlarging with hard edges, the magenta
// backdrop of painted atlases, outlines and PNG bytes.

import { makeCanvas } from '../../../desktop/frontend/dist/src/art/canvas.js';
import { outline } from '../../../desktop/frontend/dist/src/art/outline.js';
import { Surface } from './surface.js';

const asCanvas = (picture) => (picture instanceof Surface ? picture.toCanvas() : picture);

/**
 * The picture enlarged without smoothing: by a whole `scale` (then cut or padded to w × h), or
 * stretched to exactly w × h when no scale is given.
 */
export function enlarge(picture, { scale, w, h }) {
  const src = asCanvas(picture);
  const dw = scale ? src.width * scale : w;
  const dh = scale ? src.height * scale : h;
  const { canvas, ctx } = makeCanvas(w ?? dw, h ?? dh);
  ctx.drawImage(src, 0, 0, dw, dh);
  return canvas;
}

/** The picture over flat magenta (#ff00ff), the backdrop the painted atlases are keyed from. */
export function onMagenta(picture) {
  const src = asCanvas(picture);
  const { canvas, ctx } = makeCanvas(src.width, src.height);
  ctx.fillStyle = '#ff00ff';
  ctx.fillRect(0, 0, src.width, src.height);
  ctx.drawImage(src, 0, 0);
  return canvas;
}

/** The surface with a one-pixel outline of `colour` round everything painted on it. */
export function outlined(surface, colour) {
  return Surface.fromCanvas(outline(surface.toCanvas(), colour));
}

/** PNG bytes of the picture. */
export const png = (picture) => asCanvas(picture).encodeSync('png');
