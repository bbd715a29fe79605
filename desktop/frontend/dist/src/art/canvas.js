// Off-screen canvases for sprites, icons and backdrops. The page makes detached canvas elements;
// Node (tests, the asset generator) has no DOM and installs its own canvas implementation once,
// so every drawing module runs unchanged in both.

/**
 * @typedef {object} CanvasPair
 * @property {HTMLCanvasElement} canvas exactly the requested size
 * @property {CanvasRenderingContext2D} ctx its 2D context, smoothing off
 */

let create = (w, h) => Object.assign(document.createElement('canvas'), { width: w, height: h });

/** Replaces how canvases are made: `factory(w, h)` answers a canvas of that size. */
export function setCanvasFactory(factory) {
  create = factory;
}

/**
 * A new canvas of w × h pixels. Smoothing is off so scaled copies keep hard pixel edges.
 * @returns {CanvasPair}
 */
export function makeCanvas(w, h) {
  const canvas = create(w, h);
  const ctx = canvas.getContext('2d');
  ctx.imageSmoothingEnabled = false;
  return { canvas, ctx };
}
