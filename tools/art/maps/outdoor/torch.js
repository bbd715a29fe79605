// A wall torch in its iron sconce. The flame's lit spot sits in the five by seven pixels above
// the sconce ring, where the game lays its own flickering flame (and a dark patch when out).

import { OUTLINE } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { outlined } from '../../kit/files.js';
import { Surface } from '../../kit/surface.js';

const IRON = ['#1b1a20', '#2d2b33', '#45424b', '#67636b'];
const WOOD = ['#2a1a10', '#4a3020', '#6d4a30'];
const FLAME = ['#a8401c', '#e0702a', '#f7b24a', '#fde6a0'];

/** Paints a torch whose flame is centred on (x, y). */
export function torch(s, x, y) {
  const t = new Surface(13, 20);
  const [ox, oy] = [6, 5];
  const at = (dx, dy, colour) => t.put(ox + dx, oy + dy, colour);
  // The wall plate and its rivet, below the ring.
  for (let dy = 6; dy <= 11; dy++) for (let dx = -1; dx <= 1; dx++) at(dx, dy, IRON[dx < 0 || dy === 6 ? 2 : 1]);
  at(0, 9, IRON[3]);
  // The handle through the ring.
  for (let dy = 1; dy <= 8; dy++) at(0, dy, WOOD[dy < 4 ? 1 : 2]);
  // The ring the torch rests in.
  for (let dx = -3; dx <= 3; dx++) {
    at(dx, 4, IRON[dx < 0 ? 3 : 2]);
    at(dx, 5, IRON[1]);
  }
  // The head of pitch-soaked rags, embers glowing through.
  for (let dy = 1; dy <= 3; dy++) for (let dx = -2; dx <= 2; dx++) at(dx, dy, (dx + dy) % 3 === 0 ? FLAME[0] : WOOD[Math.abs(dx) === 2 ? 0 : 1]);
  s.draw(outlined(t, OUTLINE), x - ox, y - oy);
  // The flame: a tapering tongue, hottest at its root.
  const tongue = [[0, -3, 1], [-1, -2, 1], [0, -2, 2], [1, -2, 1], [-1, -1, 2], [0, -1, 3], [1, -1, 2], [-2, 0, 1], [-1, 0, 2], [0, 0, 3], [1, 0, 2], [2, 0, 1]];
  for (const [dx, dy, k] of tongue) s.put(x + dx, y + dy, FLAME[k]);
}
