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

/**
 * Remembers `fazer(...args)` for the life of the page, once per key `chaveDe(...args)` (by
 * default the first argument).
 * @template {unknown[]} A
 * @template T
 * @param {(...args: A) => T} fazer
 * @param {(...args: A) => unknown} [chaveDe]
 * @returns {(...args: A) => T}
 */
export function memoriza(fazer, chaveDe = (chave) => chave) {
  const feitos = new Map();
  return (...args) => {
    const chave = chaveDe(...args);
    if (!feitos.has(chave)) feitos.set(chave, fazer(...args));
    return feitos.get(chave);
  };
}

// Gradients are painted once per size and copied afterwards: a copy costs far less than shading
// a gradient anew over the whole world on every frame, above all in the window's canvas.
const faixa = memoriza(
  (w, h, y0, y1, stops) => {
    const { canvas, ctx } = makeCanvas(w, h);
    const g = ctx.createLinearGradient(0, y0, 0, y1);
    for (const [at, colour] of stops) g.addColorStop(at, colour);
    ctx.fillStyle = g;
    ctx.fillRect(0, 0, w, h);
    return canvas;
  },
  (w, h, y0, y1, stops) => `${w}|${h}|${y0}|${y1}|${stops.join(';')}`,
);

/**
 * Lays a band `world.w` wide and `height` tall at row `top` of `ctx`, filled with the vertical
 * gradient through `stops` ([offset, colour] pairs) from row `y0` to row `y1`.
 */
export function fillGradient(ctx, world, y0, y1, stops, top = 0, height = world.h) {
  ctx.drawImage(faixa(world.w, height, y0 - top, y1 - top, stops), 0, top);
}

/**
 * A `size` × `size` canvas holding a round glow: the radial gradient through `stops`
 * ([offset, colour] pairs) from radius `inner` out to the edge, centred.
 * @returns {HTMLCanvasElement}
 */
export function radialGlow(size, stops, inner = 0) {
  const { canvas, ctx } = makeCanvas(size, size);
  const g = ctx.createRadialGradient(size / 2, size / 2, inner, size / 2, size / 2, size / 2);
  for (const [at, colour] of stops) g.addColorStop(at, colour);
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, size, size);
  return canvas;
}
