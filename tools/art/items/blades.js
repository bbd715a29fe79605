// Edged weapons, drawn upright and laid on the diagonal: swords, daggers, cleavers and the
// executioner's blade share one painter; axes, the double axe and the reaper share another.

import { box, capsule, circle, cut, intersect, mirrored, polygon, rim, union } from '../kit/shapes.js';
import { along } from '../kit/strokes.js';
import { DIAGONAL, fill, turn, turnPoint, turnedLine } from './brush.js';
import { MID } from './frame.js';
import { M } from './materials.js';

const A = DIAGONAL;

const POMMEL = 1.7;

/** The leather-wrapped grip and the pommel below y0, down to `bottom`. */
function hilt(s, y0, bottom, o) {
  const r = POMMEL;
  const [grip, pommel] = turn(A, capsule(MID, y0, MID, bottom - r * 1.6, 1.1), circle(MID, bottom - r, r));
  fill(s, grip, o.wrapRamp ?? M.leather, { relief: 1.2, tone: (x, y, t) => t - ((x + y) % 3 === 0 ? 0.25 : 0) });
  fill(s, pommel, o.pommel ?? o.guardRamp ?? M.gold, { relief: 1.5, base: 0.55 });
}

/**
 * A sword, dagger or cleaver. `length` runs tip to pommel, `handle` is the grip's length and
 * `width` the blade's half width; `tip` is 'point', 'square' (executioner), 'cleaver' or 'curve'
 * (a swept edge); `edge` paints the cutting edge in another ramp (a glowing one for the ember
 * blade), on one side only when the blade has a `spine`; `hole` and `notches` bite into it;
 * `guardShape` is a bar (default), 'swept' quillons or 'none' (a ferrule); `gem` sits on the guard.
 */
export function sword(o) {
  const { length = 38, width = 2.4, handle = 6, guard = 5, blade = M.steel, tip = 'point' } = o;
  return (s) => {
    const top = MID - length / 2;
    const bottom = MID + length / 2;
    const gy = bottom - POMMEL * 2 - handle;
    const taper = tip === 'point' ? width * 2.2 : 0;
    const points = {
      point: [[MID - width, gy], [MID - width, top + taper], [MID, top], [MID + width, top + taper], [MID + width, gy]],
      square: [[MID - width * 0.75, gy], [MID - width, top + 1], [MID + width + 1, top], [MID + width * 0.75, gy]],
      cleaver: [[MID - width, gy], [MID - width, top + 1], [MID + width - 1, top], [MID + width, top + width], [MID + width, gy]],
      curve: [[MID - width, gy], [MID - width * 0.6, top + 6], [MID + width * 0.4, top], [MID + width * 1.3, top + 5], [MID + width, gy]],
    }[tip];
    let shape = polygon(points);
    if (o.hole) shape = cut(shape, circle(MID - width * 0.35, top + 3, 1.2));
    if (o.notches) for (const k of o.notches) shape = cut(shape, circle(MID + width + 0.5, top + k, 1.7));
    const [bladeShape] = turn(A, shape);
    hilt(s, gy + 1, bottom, o);
    fill(s, bladeShape, blade, { relief: 1.6, base: 0.55, contrast: 1, dither: 0.2, tone: o.tone });
    // The cutting edge: all round a blade, or only on the right of a cleaver's spine.
    const edgeBand = o.spine ? { d: (x, y) => Math.max(rim(shape, 1.2).d(x, y), MID + width * 0.4 - x), box: shape.box } : rim(shape, 1);
    if (o.edge) fill(s, turn(A, edgeBand)[0], o.edge, { relief: 1, base: 0.75, rim: 0 });
    if (o.spine) turnedLine(s, A, MID - width + 1.2, gy - 1, MID - width + 1.2, top + 1.5, blade[1]);
    // The fuller catches the light along the lit half of the blade.
    if (o.fuller !== false) turnedLine(s, A, MID - 0.3, gy - 1.5, MID - 0.3, top + taper + 1.5, o.fuller ?? blade[Math.min(blade.length - 1, 6)]);
    const guardShape = o.guardShape === 'none' ? box(MID - width - 0.5, gy - 0.5, MID + width + 0.5, gy + 1.2, 0.4) : o.guardShape === 'swept'
      ? union(capsule(MID - guard, gy - 1.5, MID, gy, 1, 1.3), capsule(MID, gy, MID + guard, gy - 1.5, 1.3, 1))
      : box(MID - guard, gy - 1, MID + guard, gy + 1.2, 0.7);
    const [guardTurned] = turn(A, guardShape);
    fill(s, guardTurned, o.guardRamp ?? M.gold, { relief: 1.2, base: 0.55 });
    if (o.gem) fill(s, turn(A, circle(MID, gy + 0.1, 1.1))[0], o.gem, { relief: 1, base: 0.7 });
  };
}

// Axe heads, facing left of an upright haft, centred on height hy.

/** A bearded bit: a straight top from the socket to the horn, an arced edge, a beard curving back. */
function bit(hy, size) {
  const [cx, cy, r] = [MID - size * 0.1, hy + size * 0.1, size];
  const edge = along(8, (t) => {
    const a = Math.PI * (1.24 - 0.5 * t);
    return [cx + Math.cos(a) * r, cy + Math.sin(a) * r];
  });
  return polygon([[MID + 1.5, hy - 2.5], [MID - size * 0.4, hy - 3], ...edge, [MID - size * 0.45, hy + size * 0.35], [MID - size * 0.25, hy + 2.5], [MID + 1.5, hy + 2.5]]);
}

const HEADS = {
  bit: (hy, size) => bit(hy, size),
  double: (hy, size) => union(bit(hy, size), mirrored(bit(hy, size), MID)),
  crescent: (hy, size) => intersect(cut(circle(MID + size * 0.15, hy, size), circle(MID + size * 0.6, hy - size * 0.05, size * 0.92)),
    box(MID - size * 1.2, hy - size, MID + 1.5, hy + size)),
};

/**
 * An axe: `kind` names the head's shape ('bit', 'double' or 'crescent'), `size` its reach from
 * the haft; `haft`, `metal`, `edge` and `collar` ramps set the materials; `wrap` binds that many
 * pixels of grip; `spike` crowns the haft; `marks(s, at, head)` adds runes or cracks, `at(x, y)`
 * placing a point given in upright coordinates.
 */
export function axe(o) {
  const { length = 34, size = 8, kind = 'bit', haft = M.bark, metal = M.iron } = o;
  return (s) => {
    const top = MID - length / 2;
    const bottom = MID + length / 2;
    const hy = top + size;
    const [shaft] = turn(A, capsule(MID, top + 1, MID, bottom - 1, 1.3));
    fill(s, shaft, haft, { relief: 1.3, tone: (x, y, t) => t + ((x * 3 + y) % 5 === 0 ? -0.15 : 0) });
    if (o.wrap) {
      const [grip] = turn(A, capsule(MID, bottom - o.wrap, MID, bottom - 1, 1.5));
      fill(s, grip, M.leather, { relief: 1.2, tone: (x, y, t) => t - ((x + y) % 3 === 0 ? 0.3 : 0) });
    }
    if (o.spike) fill(s, turn(A, polygon([[MID - 1.5, top + 3], [MID, top - 2], [MID + 1.5, top + 3]]))[0], metal, { relief: 1 });
    const upright = HEADS[kind](hy, size);
    const edge = { d: (x, y) => Math.max(rim(upright, 1.2).d(x, y), size * 0.6 - Math.abs(x - MID)), box: upright.box };
    const [head, bright] = turn(A, upright, edge);
    fill(s, head, metal, { relief: 2.2, base: 0.5, contrast: 1 });
    fill(s, bright, o.edge ?? metal, { relief: 1, base: 0.85, rim: 0 });
    const [collar] = turn(A, box(MID - 1.8, hy - 3, MID + 1.8, hy + 3, 0.6));
    fill(s, collar, o.collar ?? metal, { relief: 1, base: 0.45 });
    if (o.marks) o.marks(s, (x, y) => turnPoint(A, x, y), { hy, size });
  };
}
