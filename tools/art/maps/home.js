// Placeholder until the cabin is painted.
import { Surface } from '../kit/surface.js';

export function paint(w, h) {
  const s = new Surface(w, h);
  s.rect(0, 0, w, h, '#252a32');
  return s;
}
