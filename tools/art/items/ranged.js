// Bows, crossbows and their ammunition, drawn upright and laid on the diagonal.

import { box, capsule, circle, moved, polygon, union } from '../kit/shapes.js';
import { along, tube } from '../kit/strokes.js';
import { DIAGONAL, fill, streaks, turn, turnPoint, turnedLine } from './brush.js';
import { MID } from './frame.js';
import { M } from './materials.js';

const A = DIAGONAL;
const STRING = '#d8d0bc';
const STRING_SHADE = '#8d7f6c';

/**
 * A bow: the limbs, `thick` at the grip, bend `depth` pixels away from the string over `length`;
 * `recurve` curls the tips back towards the string; `wood` and `grip` are ramps.
 */
export function bow(o) {
  const { length = 40, depth = 6, recurve = 0, wood = M.bark, grip = M.leather, thick = 1.3 } = o;
  return (s) => {
    const half = length / 2;
    const x = (t) => MID + 2 - depth * (1 - t * t) + recurve * Math.max(0, Math.abs(t) - 0.7) ** 2 * 40;
    const limbs = tube(along(16, (u) => [x(2 * u - 1), MID + (2 * u - 1) * half]), thick * 0.7, thick * 0.7);
    const belly = tube(along(8, (u) => [x(u - 0.5), MID + (u - 0.5) * half]), thick, thick);
    const tips = [x(-1), MID - half + 0.5, x(1), MID + half - 0.5];
    turnedLine(s, A, tips[0] + 0.6, tips[1], tips[2] + 0.6, tips[3], STRING);
    const [wood1, wood2, wrap] = turn(A, limbs, belly, box(x(0) - 1.6, MID - 2.5, x(0) + 1.6, MID + 2.5, 0.8));
    fill(s, wood1, wood, { relief: 1, base: 0.55 });
    fill(s, wood2, wood, { relief: 1.2, base: 0.6 });
    fill(s, wrap, grip, { relief: 1, tone: (px, py, t) => t - ((px + py) % 2 === 0 ? 0.2 : 0) });
    for (const [tx, ty] of [[tips[0], tips[1]], [tips[2], tips[3]]]) s.put(...turnPoint(A, tx, ty), M.bone[5]);
  };
}

/**
 * A loaded crossbow, butt down: the stock's `wood`; the prod (`prod` ramp, else `metal`) spans
 * `span` pixels each side; `bands` of metal on the stock at the given heights, a `crank` at the
 * butt, a `gem` for the ornate ones, `marks(s, at, parts)` for cracks.
 */
export function crossbow(o) {
  const { length = 40, span = 9, wood = M.bark, metal = M.iron, prodBend = 3.5 } = o;
  return (s) => {
    const top = MID - length / 2;
    const bottom = MID + length / 2;
    const py = top + 6;
    const stock = polygon([[MID - 1.6, top + 1], [MID + 1.6, top + 1], [MID + 1.8, bottom - 9], [MID + 3, bottom], [MID - 3, bottom], [MID - 1.8, bottom - 9]]);
    const prod = tube(along(12, (u) => [MID + (u - 0.5) * 2 * span, py + prodBend * (2 * u - 1) ** 2]), 1.7, 1.7);
    const tips = [MID - span + 0.5, py + prodBend, MID + span - 0.5, py + prodBend];
    const nutY = MID + 2;
    const [stockT, prodT, nut, trigger, bolt, head] = turn(A, stock, prod, circle(MID, nutY, 1.4), capsule(MID + 1.5, bottom - 11, MID + 3.5, bottom - 8, 0.8),
      capsule(MID, top - 1, MID, nutY, 0.6), polygon([[MID - 1.5, top + 1], [MID, top - 3], [MID + 1.5, top + 1]]));
    fill(s, trigger, metal, { relief: 1 });
    fill(s, stockT, wood, { relief: 1.8, base: 0.55, tone: streaks(0.3, 1, 0.2, 2) });
    for (const [a, b] of [[tips[0], tips[1]], [tips[2], tips[3]]]) turnedLine(s, A, a, b, MID, nutY, STRING_SHADE);
    fill(s, prodT, o.prod ?? metal, { relief: 1.4, base: 0.6, contrast: 1.1 });
    for (const at of o.bands ?? []) fill(s, turn(A, box(MID - 2.2, at - 0.9 + MID, MID + 2.2, at + 0.9 + MID, 0.4))[0], metal, { relief: 1 });
    fill(s, bolt, M.bark, { relief: 0.7, base: 0.7 });
    fill(s, head, M.steel, { relief: 1, base: 0.6 });
    fill(s, nut, metal, { relief: 1, base: 0.7 });
    if (o.crank) fill(s, turn(A, union(box(MID - 3.5, bottom - 4, MID + 3.5, bottom - 2.5, 0.4), circle(MID - 3.5, bottom - 3.2, 1.3)))[0], metal, { relief: 1 });
    if (o.gem) fill(s, turn(A, circle(MID, py + 2.5, 1.6))[0], o.gem, { relief: 1.2, base: 0.65 });
    if (o.marks) o.marks(s, (x, y) => turnPoint(A, x, y), { top, bottom, py });
  };
}

const HEADS = {
  leaf: (x, y) => polygon([[x - 2.2, y + 2.5], [x, y - 3], [x + 2.2, y + 2.5], [x, y + 1.5]]),
  bolt: (x, y) => polygon([[x - 2, y + 2.2], [x, y - 2.8], [x + 2, y + 2.2]]),
  needle: (x, y) => polygon([[x - 1.3, y + 2.5], [x, y - 5], [x + 1.3, y + 2.5]]),
};

const BUNDLE = 3;

/**
 * A tied bundle of arrows or bolts: `head` shape and `metal` ramp, `fletch` ramp, `shaft` ramp
 * and `thick`-ness; bolts are shorter (`length`).
 */
export function ammo(o) {
  const { length = 30, head = 'leaf', metal = M.steel, fletch = M.cloth, shaft = M.bark } = o;
  const [count, gap] = [BUNDLE, 3.4];
  return (s) => {
    const top = MID - length / 2;
    const bottom = MID + length / 2;
    for (let i = 0; i < count; i++) {
      const [dx, dy] = [(i - (count - 1) / 2) * gap, Math.abs(i - (count - 1) / 2) * 2.5];
      const parts = [
        capsule(MID, top + 3, MID, bottom - 1, o.thick ?? 0.6),
        HEADS[head](MID, top + 2.5),
        polygon([[MID, bottom - 7], [MID - 2.3, bottom - 3.5], [MID - 2.3, bottom], [MID, bottom - 2]]),
        polygon([[MID, bottom - 7], [MID + 2.3, bottom - 3.5], [MID + 2.3, bottom], [MID, bottom - 2]]),
      ].map((p) => moved(p, dx, dy));
      const [stick, tip, f1, f2] = turn(A, ...parts);
      fill(s, f1, fletch, { relief: 1, base: 0.6 });
      fill(s, f2, fletch, { relief: 1, base: 0.4 });
      fill(s, stick, shaft, { relief: 0.8, base: 0.6 });
      fill(s, tip, metal, { relief: 1.2, base: 0.6, contrast: 1.1 });
    }
    // The cord tying the bundle.
    const half = ((count - 1) / 2) * gap + 1;
    fill(s, turn(A, box(MID - half, MID + 3, MID + half, MID + 5, 0.5))[0], M.leather, { relief: 1, base: 0.55 });
  };
}
