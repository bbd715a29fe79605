// Lamp fixtures under the points where the game draws its flames and glows: each painter puts
// its lit spot exactly on (x, y). Paint the shaded ones inside a plane so they get their
// outline; the torch is drawn pixel by pixel and outlines itself.

import { OUTLINE, RAMPS } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { outlined } from '../../kit/files.js';
import { fill, flat } from '../../kit/shade.js';
import { box, capsule, circle, ellipse, polygon, union } from '../../kit/shapes.js';
import { Surface } from '../../kit/surface.js';

const METAL = RAMPS.iron;
// The torch's own colours: a darker iron than METAL, pitch-soaked wood and its flame.
const IRON = ['#1b1a20', '#2d2b33', '#45424b', '#67636b'];
const WOOD = ['#2a1a10', '#4a3020', '#6d4a30'];
const FLAME = ['#a8401c', '#e0702a', '#f7b24a', '#fde6a0'];

// A hot spot: the bright core the game's flame sits on, ringed by its embers.
function ember(s, x, y, lit) {
  flat(s, ellipse(x + 0.5, y + 0.5, 2.2, 1.6), lit[0]);
  flat(s, ellipse(x + 0.5, y + 0.5, 1.2, 0.9), lit[1]);
}

// A hanging chain of alternating links from row `top` down to (x, y).
function chain(s, x, top, y, colours = METAL) {
  for (let j = Math.round(top); j < y; j++) s.put(x, j, colours[(j % 3) === 0 ? 2 : 4]);
}

/** A wall brazier: bowl under the fire, stem and a bracket plate `stem` pixels below. */
export function brazier(s, x, y, lit, { stem = 9, colours = METAL } = {}) {
  fill(s, box(x - 0.5, y + 5, x + 1.5, y + 5 + stem), colours, { relief: 1, base: 0.45 });
  fill(s, box(x - 3, y + 4 + stem, x + 4, y + 7 + stem, 1), colours, { relief: 1.5 });
  fill(s, polygon([[x - 7, y + 1], [x + 8, y + 1], [x + 5, y + 6], [x - 4, y + 6]]), colours, { relief: 2, base: 0.55 });
  fill(s, box(x - 8, y, x + 9, y + 2, 0.5), colours, { relief: 1, base: 0.7 });
  flat(s, box(x - 6, y - 1, x + 7, y + 1), lit[0]);
  ember(s, x, y, lit);
}

/** A caged lantern hanging on a chain from row `top`. */
export function lantern(s, x, y, lit, { top = 0, colours = METAL } = {}) {
  chain(s, x, top, y - 5, colours);
  fill(s, polygon([[x - 3, y - 3], [x + 4, y - 3], [x + 2, y - 6], [x - 1, y - 6]]), colours, { relief: 1 });
  flat(s, box(x - 2, y - 3, x + 3, y + 4), lit[0]);
  flat(s, box(x - 1, y - 2, x + 2, y + 3), lit[1]);
  for (const bx of [x - 3, x + 3]) fill(s, box(bx, y - 3, bx + 1, y + 4), colours, { relief: 0.5, base: 0.6 });
  fill(s, box(x - 3, y + 4, x + 4, y + 6), colours, { relief: 1 });
}

/** A candle stub burning on top of a skull, the skull sitting on a small ledge. */
export function skullLamp(s, x, y, lit, { bone = RAMPS.bone, ledge = METAL } = {}) {
  const cx = x + 0.5;
  fill(s, box(x - 1, y + 1, x + 2, y + 5), bone, { relief: 1, base: 0.85 });
  fill(s, box(x - 2, y + 4, x + 3, y + 6), bone, { relief: 1, base: 0.7 });
  const skull = union(circle(cx, y + 10.5, 5.5), box(cx - 3.5, y + 12, cx + 3.5, y + 18, 1.5));
  fill(s, skull, bone, { relief: 3, base: 0.62, contrast: 1.1 });
  for (const ex of [cx - 2.3, cx + 2.3]) flat(s, ellipse(ex, y + 12, 1.6, 1.8), '#140f13');
  flat(s, polygon([[cx - 0.8, y + 15.5], [cx + 0.8, y + 15.5], [cx, y + 14]]), '#140f13');
  for (let k = -2; k <= 2; k += 2) s.put(Math.floor(cx + k), y + 17, '#140f13');
  fill(s, box(x - 7, y + 18, x + 8, y + 21), ledge, { relief: 1.5, base: 0.55 });
  ember(s, x, y, lit);
}

/** A crystal shard on a rock knob, its glowing core at (x, y); `hanging` grows it from the roof. */
export function crystalLamp(s, x, y, colours, { rock = METAL, hanging = false } = {}) {
  const v = (dy) => (hanging ? y - dy : y + dy);
  const flip = (points) => points.map(([px, dy]) => [px, v(dy)]);
  fill(s, ellipse(x + 0.5, v(9), 6, 3.5), rock, { relief: 2 });
  fill(s, polygon(flip([[x - 3, 8], [x - 1, -5], [x + 1, -8], [x + 3, -4], [x + 4, 8]])), colours, { relief: 2.5, base: 0.6, contrast: 1.3 });
  fill(s, polygon(flip([[x - 6, 9], [x - 6, 2], [x - 4, 0], [x - 3, 9]])), colours, { relief: 1.5, base: 0.45 });
  flat(s, ellipse(x + 0.5, y + 0.5, 1.2, 2), colours[colours.length - 1]);
}

/** A glowing spore pod hanging on a vine from row `top`. */
export function sporePod(s, x, y, colours, { top = 0, vine = RAMPS.leaf } = {}) {
  fill(s, capsule(x + 0.5, top, x + 0.5, y - 3, 0.8, 0.6), vine, { relief: 0.8, base: 0.35 });
  fill(s, ellipse(x + 0.5, y + 0.5, 3.5, 4.5), colours, { relief: 3, base: 0.6, contrast: 1.2 });
  flat(s, ellipse(x + 0.5, y + 0.5, 1.5, 2), colours[colours.length - 1]);
  fill(s, polygon([[x - 3, y - 3], [x + 4, y - 3], [x + 0.5, y - 6]]), vine, { relief: 1 });
}

/** A wall sconce: back plate, arm and an oil cup with a candle burning at (x, y). */
export function sconce(s, x, y, lit, { colours = METAL, wax = RAMPS.bone } = {}) {
  fill(s, box(x - 2, y - 2, x + 3, y + 12, 1.5), colours, { relief: 1.5, base: 0.4 });
  fill(s, box(x - 1, y + 1, x + 2, y + 6), wax, { relief: 1, base: 0.75 });
  fill(s, polygon([[x - 4, y + 6], [x + 5, y + 6], [x + 3, y + 9], [x - 2, y + 9]]), colours, { relief: 1.5, base: 0.6 });
  ember(s, x, y, lit);
}

/**
 * A wall torch in its iron sconce, its flame centred on (x, y): the flame fills the five by
 * seven pixels round it, where the game lays its own flickering flame (and a dark patch when out).
 */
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
