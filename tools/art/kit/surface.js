// A picture held as plain RGBA bytes. The generator paints pixel by pixel, which is far faster
// on a byte array than through canvas calls, and turns the result into a canvas only to outline,
// scale or encode it.

import { makeCanvas } from '../../../desktop/frontend/dist/src/art/canvas.js';
import { hexToRgb } from '../../../desktop/frontend/dist/src/art/plot.js';

const parsed = new Map();

/** [r, g, b] of "#rrggbb", or the array itself. */
export function rgb(colour) {
  if (Array.isArray(colour)) return colour;
  let found = parsed.get(colour);
  if (!found) {
    const { r, g, b } = hexToRgb(colour);
    found = [r, g, b];
    parsed.set(colour, found);
  }
  return found;
}

/** Mix of two colours, t = 0 gives `a`. */
export function mix(a, b, t) {
  const [p, q] = [rgb(a), rgb(b)];
  return [0, 1, 2].map((i) => Math.round(p[i] + (q[i] - p[i]) * t));
}

export class Surface {
  constructor(w, h) {
    this.w = w;
    this.h = h;
    this.data = new Uint8ClampedArray(w * h * 4);
  }

  /** A surface holding a copy of the canvas's pixels. */
  static fromCanvas(canvas) {
    const s = new Surface(canvas.width, canvas.height);
    s.data.set(canvas.getContext('2d').getImageData(0, 0, s.w, s.h).data);
    return s;
  }

  has(x, y) {
    return x >= 0 && y >= 0 && x < this.w && y < this.h;
  }

  /** Paints the pixel at whole (x, y); `alpha` below 1 composites over what is there. */
  put(x, y, colour, alpha = 1) {
    x = Math.floor(x);
    y = Math.floor(y);
    if (!this.has(x, y) || !(alpha > 0)) return;
    const [r, g, b] = rgb(colour);
    const o = (y * this.w + x) * 4;
    const d = this.data;
    if (alpha >= 1) {
      d[o] = r;
      d[o + 1] = g;
      d[o + 2] = b;
      d[o + 3] = 255;
      return;
    }
    const below = d[o + 3] / 255;
    const out = alpha + below * (1 - alpha);
    for (const [i, c] of [[0, r], [1, g], [2, b]]) {
      d[o + i] = (c * alpha + d[o + i] * below * (1 - alpha)) / out;
    }
    d[o + 3] = out * 255;
  }

  /** [r, g, b, a] at (x, y); outside the surface all zero. */
  get(x, y) {
    if (!this.has(x, y)) return [0, 0, 0, 0];
    const o = (y * this.w + x) * 4;
    return Array.from(this.data.subarray(o, o + 4));
  }

  alpha(x, y) {
    return this.has(x, y) ? this.data[(y * this.w + x) * 4 + 3] : 0;
  }

  clear(x, y) {
    if (this.has(x, y)) this.data.fill(0, (y * this.w + x) * 4, (y * this.w + x) * 4 + 4);
  }

  /** Fills the rectangle with `colour`. */
  rect(x, y, w, h, colour, alpha = 1) {
    for (let j = Math.floor(y); j < y + h; j++) for (let i = Math.floor(x); i < x + w; i++) this.put(i, j, colour, alpha);
  }

  /** Composites another surface over this one with its top-left at (x, y), optionally mirrored. */
  draw(src, x = 0, y = 0, { mirror = false } = {}) {
    for (let j = 0; j < src.h; j++) {
      for (let i = 0; i < src.w; i++) {
        const o = (j * src.w + i) * 4;
        const a = src.data[o + 3];
        if (a === 0) continue;
        const tx = x + (mirror ? src.w - 1 - i : i);
        this.put(tx, y + j, [src.data[o], src.data[o + 1], src.data[o + 2]], a / 255);
      }
    }
  }

  toCanvas() {
    const { canvas, ctx } = makeCanvas(this.w, this.h);
    const image = ctx.createImageData(this.w, this.h);
    image.data.set(this.data);
    ctx.putImageData(image, 0, 0);
    return canvas;
  }
}
