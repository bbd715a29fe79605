// The panorama's repetitions: where each copy of a layer lands for the camera's scroll. The
// painter, the torches and the sun's occlusion all walk the same copies, so what is drawn, what
// burns on it and what hides the sun always agree.

import { alphaAt } from './maps.js';
import { mod } from './plot.js';

const odd = (n) => Math.abs(n % 2) === 1;

/**
 * The copies of `layer` across the world: left edge `x`, repetition number `n` and whether it is
 * drawn `mirrored`, left to right until past the world's right edge.
 */
export function layerCopies(layer, world) {
  const width = layer.canvas.width;
  const shift = (world.scroll ?? 0) * layer.speed;
  const copies = [];
  let n = Math.floor(shift / width);
  for (let x = 0 - Math.floor(mod(shift, width)); x < world.w; x += width, n += 1) {
    copies.push({ x, n, mirrored: layer.mirror && odd(n) });
  }
  return copies;
}

/** Top row of a layer in the world: its `ground` row lies on the ground line. */
export const layerTop = (layer, world) => world.chao - layer.ground;

/** Paints the terrain layers in order, each at its opacity. */
export function drawTerrain(ctx, layers, world) {
  for (const layer of layers) {
    const { canvas } = layer;
    const top = layerTop(layer, world);
    ctx.save();
    ctx.globalAlpha = layer.opacity;
    for (const { x, mirrored } of layerCopies(layer, world)) {
      if (mirrored) {
        ctx.save();
        ctx.translate(x + canvas.width, top);
        ctx.scale(-1, 1);
        ctx.drawImage(canvas, 0, 0);
        ctx.restore();
      } else {
        ctx.drawImage(canvas, x, top);
      }
    }
    ctx.restore();
  }
}

/** Alpha (0..1) of the drawn layer at world point (x, y), read from its kept mask. */
export function terrainAlpha(layer, world, x, y) {
  const width = layer.canvas.width;
  const shift = (world.scroll ?? 0) * layer.speed;
  const pos = Math.floor(x) + Math.floor(mod(shift, width));
  const n = Math.floor(shift / width) + Math.floor(pos / width);
  const col = mod(pos, width);
  const local = layer.mirror && odd(n) ? width - 1 - col : col;
  return alphaAt(layer.mask, local, y - world.chao + layer.ground);
}
