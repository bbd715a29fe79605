// Spell art of the casters: totems, roots and fire, cut from one atlas of 128 × 128 cells and
// measured once, so a frame draws only the visible box of a cell and reads no pixel.
import { solidBounds } from './bounds.js';
import { makeCanvas } from './canvas.js';
import { loadImage, once } from './images.js';

const ATLAS = '/assets/characters/casters/spells/atlas.png';
const CELULA = 128;
/** 0 totem idle, 1 totem active, 2 roots sprouting, 3 roots grown, 4 fireball, 5 fire impact. */
const QUADROS = 6;
const ALFA_MINIMO = 128;

/**
 * @typedef {object} SpellFrame
 * @property {HTMLCanvasElement} canvas the whole 128 × 128 cell
 * @property {number} left
 * @property {number} top
 * @property {number} width
 * @property {number} height the box of the pixels with alpha ≥ 128 inside the cell
 */

/** @type {SpellFrame[]} */
let quadros = [];

function corta(imagem) {
  const { width: W, height: H } = imagem;
  const { canvas: atlas, ctx } = makeCanvas(W, H);
  ctx.drawImage(imagem, 0, 0);
  const pixels = ctx.getImageData(0, 0, W, H);
  const colunas = Math.max(1, Math.floor(W / CELULA));
  return Array.from({ length: QUADROS }, (_, i) => {
    const x0 = (i % colunas) * CELULA;
    const y0 = Math.floor(i / colunas) * CELULA;
    // A cell that falls off a short atlas is as empty as a blank one.
    const box = x0 < W && y0 < H
      ? solidBounds(pixels, ALFA_MINIMO, x0, y0, Math.min(W, x0 + CELULA), Math.min(H, y0 + CELULA))
      : null;
    if (!box) throw new Error(`Empty spell art frame ${i}`);
    const celula = makeCanvas(CELULA, CELULA);
    celula.ctx.drawImage(atlas, x0, y0, CELULA, CELULA, 0, 0, CELULA, CELULA);
    return {
      canvas: celula.canvas, left: box.left - x0, top: box.top - y0,
      width: box.right - box.left + 1, height: box.bottom - box.top + 1,
    };
  });
}

/**
 * Loads and measures the six spell frames once; later calls share the same promise, and a
 * failure (a bad decode, an empty cell) rejects and is forgotten so the next call starts over.
 * @returns {Promise<number>} how many frames there are
 */
export const preloadSpellArt = once(async () => {
  quadros = corta(await loadImage(ATLAS));
  return quadros.length;
});

/** The measured spell frames, empty until the preload completes (for the preview pages). */
export const spellFrames = () => quadros;

/**
 * Draws the visible box of spell frame `index` stretched to `width` × `height`, its bottom centre
 * at (x, y); nothing before the frames are loaded.
 */
export function drawSpellArt(ctx, index, x, y, width, height = width) {
  const q = quadros[index];
  if (!q || !(width > 0) || !(height > 0)) return;
  ctx.drawImage(q.canvas, q.left, q.top, q.width, q.height, Math.round(x - width / 2), Math.round(y - height), width, height);
}
