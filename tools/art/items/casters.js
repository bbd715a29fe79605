// Casters' weapons and foci: staves laid on the diagonal, the grimoire and the amber focus.

import { box, capsule, circle, cut, ellipse, polygon, rotated, union } from '../kit/shapes.js';
import { grain } from '../kit/texture.js';
import { along, tube } from '../kit/strokes.js';
import { DIAGONAL, fill, flat, streaks, turn, turnPoint } from './brush.js';
import { MID, SPAN } from './frame.js';
import { M } from './materials.js';

const A = DIAGONAL;
const H = SPAN;

/**
 * A staff: a shaft of `wood` (`twisted` winds it) topped by `head`: 'claws' (metal prongs round an
 * orb), 'crescent' (a metal crescent cradling a crystal), 'roots' (a knot of roots round a stone)
 * or 'leaves' (a living branch); `orb` ramp of the held glow.
 */
export function staff(o) {
  const { length = 34, wood = M.bark, metal = M.iron, orb = M.ember, head = 'claws' } = o;
  return (s) => {
    const top = MID - length / 2;
    const bottom = MID + length / 2;
    const hy = top + 5;
    const shaftPoints = along(12, (t) => [MID + (o.twisted ? Math.sin(t * 14) * 0.8 : 0), hy + 3 + (bottom - hy - 4) * t]);
    const [shaft] = turn(A, tube(shaftPoints, 1.5, 1.2));
    fill(s, shaft, wood, { relief: 1.3, base: 0.55, tone: streaks(0.3, 0, 1, 1.5) });
    const parts = {
      claws: () => [union(...[-1, 1].map((sgn) => tube(along(6, (t) => [MID + sgn * (1 + 4 * Math.sin(t * 2.6)), hy + 4 - 9 * t]), 1.1, 0.5)), box(MID - 2.2, hy + 2, MID + 2.2, hy + 5, 0.8)), metal],
      crescent: () => [cut(circle(MID, hy, 6.5), circle(MID, hy - 3.5, 5.5)), metal],
      roots: () => [union(...[-1, 0, 1].map((k) => tube(along(6, (t) => [MID + k * 3 * Math.sin(t * 3) + Math.sin(t * 9 + k) * 0.8, hy + 5 - 10 * t]), 1.2, 0.6))), wood],
      leaves: () => [union(...[[-4.5, -1, -0.7], [4, -2, 0.7], [-2, -6, -0.3], [2.5, -7, 0.4], [5, 3, 1.2]].map(([dx, dy, a]) => rotated(ellipse(MID + dx, hy + dy, 1.8, 3.6), a, MID + dx, hy + dy))), M.leaf],
    };
    const [crownShape, crownRamp] = parts[head]();
    const orbShape = circle(MID, hy - (head === 'crescent' ? 2.5 : 0), head === 'leaves' ? 2.5 : 3.3);
    const [crownT, orbT] = turn(A, crownShape, orbShape);
    if (head !== 'crescent') fill(s, orbT, orb, { relief: 2.5, base: 0.65, contrast: 1.1 });
    fill(s, crownT, crownRamp, { relief: 1.6, base: 0.55, contrast: 1.05, tone: head === 'leaves' ? streaks(0.3, 1, 1, 1) : undefined });
    if (head === 'crescent') fill(s, turn(A, polygon([[MID - 2, hy - 3], [MID, hy - 8.5], [MID + 2, hy - 3], [MID, hy + 0.5]]))[0], orb, { relief: 1.5, base: 0.7, contrast: 1.2 });
    if (o.binding) fill(s, turn(A, box(MID - 1.7, hy + 7, MID + 1.7, hy + 10, 0.5))[0], o.binding, { relief: 1, base: 0.55 });
    if (head === 'leaves' || head === 'roots') {
      const [x, y] = turnPoint(A, MID + 2, hy + 13);
      fill(s, rotated(ellipse(x, y, 1.4, 2.8), 1.2, x, y), M.leaf, { relief: 1, base: 0.6 });
    }
  };
}

/** A closed book in three-quarter view: `cover` ramp, `emblem` ramp glowing on it, metal corners. */
export function grimoire(o) {
  const { cover = M.ash, emblem = M.ember, metal = M.iron } = o;
  return (s) => {
    fill(s, polygon([[MID - 9, MID - H + 2], [MID + 11, MID - H + 4], [MID + 11, MID + H - 1], [MID - 9, MID + H - 4]]), M.bone, { relief: 1, base: 0.75, tone: (x, y, t) => t - (y % 2 ? 0.2 : 0) });
    const front = polygon([[MID - H, MID - H], [MID + 8, MID - H + 2], [MID + 8, MID + H], [MID - H, MID + H - 2]]);
    fill(s, front, cover, { relief: 3, base: 0.5, tone: grain(12, 2, 0.3) });
    fill(s, polygon([[MID - H, MID - H], [MID - H + 3, MID - H + 0.3], [MID - H + 3, MID + H - 1.7], [MID - H, MID + H - 2]]), cover, { relief: 1, base: 0.3 });
    for (const [x, y] of [[MID + 6, MID - H + 2], [MID + 6, MID + H - 2]]) fill(s, box(x - 1.5, y - 1.5, x + 2, y + 2, 0.5), metal, { relief: 1, base: 0.6 });
    const sigil = union(cut(circle(MID - 1.5, MID, 5.5), circle(MID - 1.5, MID, 4)), polygon([[MID - 3.5, MID + 3], [MID - 1.5, MID - 4], [MID + 0.5, MID + 3]]));
    fill(s, sigil, emblem, { relief: 1, base: 0.7, contrast: 1.2 });
    fill(s, box(MID + 7, MID - 2, MID + 11, MID + 2, 0.6), metal, { relief: 1, base: 0.55 });
  };
}

/** An orb of `glow` with a bright core, gripped by `metal` claws on a short carved grip. */
export function focus(o) {
  const { glow = M.amber, metal = M.gold } = o;
  return (s) => {
    fill(s, capsule(MID, MID + 5, MID, MID + H - 1, 1.7, 2.4), M.bark, { relief: 1.5, base: 0.55, tone: streaks(0.3, 0, 1, 1.5) });
    fill(s, box(MID - 3.5, MID + 3, MID + 3.5, MID + 6.5, 1.2), metal, { relief: 1.2, base: 0.55 });
    fill(s, circle(MID, MID - 4, 8.5), glow, { relief: 6, base: 0.55, contrast: 1.1, tone: grain(14, 3, 0.35) });
    fill(s, circle(MID + 0.5, MID - 3.5, 3.5), glow, { relief: 3, base: 0.85, contrast: 0.4 });
    flat(s, ellipse(MID - 3.5, MID - 8, 1.8, 1.2), glow[glow.length - 1]);
    // Claws curling up over the orb's sides.
    for (const sgn of [-1, 1]) fill(s, tube(along(6, (t) => [MID + sgn * (2.5 + 6.8 * Math.sin(t * 2.1)), MID + 4.5 - 10 * t]), 1.4, 0.6), metal, { relief: 1.2, base: 0.6 });
    fill(s, tube(along(4, (t) => [MID, MID + 4.5 - 4 * t]), 1.3, 0.6), metal, { relief: 1.2, base: 0.6 });
  };
}
