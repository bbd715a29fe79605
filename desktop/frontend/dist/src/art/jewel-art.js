// The two jewels, rendered pixel by pixel.
import { makeCanvas } from './canvas.js';

export const JOIA_ART = 32;

export function joiaPixels(id, { apagada = false } = {}) {
  return { w: JOIA_ART, h: JOIA_ART, data: new Uint8ClampedArray(JOIA_ART * JOIA_ART * 4) };
}

export function joiaIcon(id, apagada = false) {
  return makeCanvas(JOIA_ART, JOIA_ART).canvas;
}
