// Jewellery: pendants on cords, rings and earrings.

import { box, capsule, circle, cut, ellipse, polygon, rotated, union } from '../kit/shapes.js';
import { grain } from '../kit/texture.js';
import { along, tube } from '../kit/strokes.js';
import { crack, fill, flat, path, runes } from './brush.js';
import { MID, SPAN } from './frame.js';
import { M } from './materials.js';

const H = SPAN;

const PENDANTS = {
  fang: (x, y) => tube(along(6, (t) => [x + Math.sin(t * 2) * 2.2, y - 3 + t * 13]), 3, 0.4),
  disc: (x, y) => circle(x, y + 4, 7.5),
  bone: (x, y) => union(capsule(x, y - 1, x, y + 8, 2.4), circle(x - 2.2, y + 9.5, 2.5), circle(x + 2.2, y + 9.5, 2.5), circle(x - 2.2, y - 1.5, 2.5), circle(x + 2.2, y - 1.5, 2.5)),
};

/**
 * A necklace: a `cord` ramp hanging in a U to a pendant of `shape` and `ramp` on a `bail`; a disc
 * takes a `setting` ramp round it and a `gem` or a `seed` in it, with a `sprout`; `fangs` strings
 * teeth along the cord; `cracked` splits the pendant.
 */
export function pendant(o) {
  const { shape = 'disc', ramp = M.bone, cord = M.leather } = o;
  return (s) => {
    const cordAt = (t) => [MID - 9 + 18 * t, MID - H + 1 + Math.sin(t * Math.PI) * 11];
    const hang = along(14, cordAt);
    fill(s, tube(hang, 0.7), cord, { relief: 0.7, base: 0.6, tone: (x, y, t) => t + ((x + y) % 2 ? 0.15 : -0.1) });
    if (o.fangs) for (const t of [0.14, 0.27, 0.73, 0.86]) {
      const [x, y] = cordAt(t);
      fill(s, rotated(polygon([[x - 1.6, y], [x + 1.6, y], [x, y + 6]]), (0.5 - t) * 1.4, x, y), M.bone, { relief: 1, base: 0.65 });
    }
    const y = MID - 1.5;
    fill(s, circle(MID, y - 4, 1.4), o.bail ?? M.gold, { relief: 1, base: 0.6 });
    const body = PENDANTS[shape](MID, y);
    fill(s, body, ramp, { relief: 3, base: 0.55, contrast: 1.05 });
    if (o.setting) fill(s, cut(circle(MID, y + 4, 7.5), circle(MID, y + 4, 5.8)), o.setting, { relief: 1.2, base: 0.6 });
    if (o.gem) fill(s, circle(MID, y + 4, 2.8), o.gem, { relief: 1.5, base: 0.65, contrast: 1.1 });
    if (o.seed) fill(s, rotated(ellipse(MID, y + 5, 2.6, 3.8), 0.3, MID, y + 5), o.seed, { relief: 2, base: 0.65, contrast: 1.1 });
    if (o.cracked) crack(s, MID + 4, y - 1, 2, 12, 2, M.shadow[0], ramp[6]);
    if (o.sprout) {
      // A shoot breaking from the top of the seed.
      path(s, [[MID + 0.5, y + 2], [MID, y - 1], [MID - 1, y - 3]], M.leaf[5]);
      fill(s, union(rotated(ellipse(MID - 3.5, y - 3.5, 1.5, 3), -1.1, MID - 3.5, y - 3.5), rotated(ellipse(MID + 2.5, y - 3, 1.4, 2.6), 1.1, MID + 2.5, y - 3)), M.leaf, { relief: 1.2, base: 0.65 });
    }
  };
}

/**
 * A ring: a `metal` band of `thick`-ness and radii `rx`, `ry`, its hole raised by `lift` so the
 * band's near side shows its width; `seal` ramp for a flat signet face; `marks` is the colour of
 * runes round the lower half; `hammered` dents the metal.
 */
export function ring(o) {
  const { metal = M.gold, thick = 2.6, rx = 10, ry = 10, lift = 0 } = o;
  return (s) => {
    const cy = MID + (o.seal ? 4 : 0);
    const inner = ellipse(MID, cy - lift, rx - thick, ry - thick - lift * 0.5);
    const hoop = cut(ellipse(MID, cy, rx, ry), inner);
    // The far inside of the band, seen through the hole.
    if (lift) fill(s, cut(ellipse(MID, cy - lift * 0.5, rx - thick + 0.8, ry - thick), inner), metal, { relief: 1, base: 0.25 });
    fill(s, hoop, metal, { relief: thick * 0.6, base: 0.55, contrast: 1.1, tone: o.hammered ? grain(3, 1.5, 0.4) : undefined });
    if (o.marks) runes(s, along(6, (t) => [MID + Math.cos(Math.PI * (0.15 + 0.7 * t)) * (rx - thick / 2) - 0.5, cy + Math.sin(Math.PI * (0.15 + 0.7 * t)) * (ry - thick / 2) - 0.5]), o.marks, 8);
    if (o.seal) {
      fill(s, box(MID - 5.5, cy - ry - 4, MID + 5.5, cy - ry + 4, 2), metal, { relief: 2.5, base: 0.55, contrast: 1.1 });
      fill(s, box(MID - 3.5, cy - ry - 2, MID + 3.5, cy - ry + 2, 1), o.seal, { relief: 1, base: 0.4 });
      flat(s, box(MID - 0.5, cy - ry - 1.5, MID + 0.5, cy - ry + 1.5), metal[6]);
    }
  };
}

/** An earring: a hook above a `metal` hoop holding a `gem` drop. */
export function earring(o) {
  const { metal = M.silver, gem = M.arcane } = o;
  return (s) => {
    fill(s, tube(along(10, (t) => [MID + 4 * Math.sin(t * 4.2 - 0.6), MID - H + 5 - 4 * Math.cos(t * 4.2 - 0.6)]), 0.8), metal, { relief: 0.8, base: 0.6 });
    fill(s, cut(circle(MID, MID - 1, 5), circle(MID, MID - 1, 3)), metal, { relief: 1.2, base: 0.6, contrast: 1.1 });
    fill(s, union(circle(MID, MID + 7.5, 5), polygon([[MID - 3.5, MID + 4.5], [MID + 3.5, MID + 4.5], [MID, MID + 1]])), gem, { relief: 3, base: 0.55, contrast: 1.1 });
    s.put(MID - 2, MID + 5.5, '#ffffff');
  };
}
