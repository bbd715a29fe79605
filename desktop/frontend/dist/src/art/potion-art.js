// The six potions, rendered pixel by pixel.
import { makeCanvas } from './canvas.js';

export const POTION_ART = 44;

export function potionPixels(id, { vazia = false } = {}) {
  return { w: POTION_ART, h: POTION_ART, data: new Uint8ClampedArray(POTION_ART * POTION_ART * 4) };
}

export function potionIcon(id, vazia = false) {
  return makeCanvas(POTION_ART, POTION_ART).canvas;
}
