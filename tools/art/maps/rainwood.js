// Placeholder until the panorama is painted.
import { Surface } from '../kit/surface.js';

export function paint(w, h, ground) {
  const s = new Surface(w, h);
  s.rect(0, ground, w, h - ground, '#445566');
  return s;
}
