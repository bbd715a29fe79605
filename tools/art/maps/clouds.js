// Placeholder until the clouds are painted.
import { Surface } from '../kit/surface.js';

export function paint(w, h) {
  const s = new Surface(w, h);
  s.rect(w / 4, h / 3, w / 2, h / 3, '#ddeeff');
  return s;
}
