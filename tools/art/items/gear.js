// Off-hand gear and carried things: shields, quivers and bolt cases, bags, totems and skulls.

import { box, capsule, circle, ellipse, grown, intersect, polygon, rotated, union } from '../kit/shapes.js';
import { grain } from '../kit/texture.js';
import { along, tube } from '../kit/strokes.js';
import { crack, fill, flat, streaks } from './brush.js';
import { MID, SPAN } from './frame.js';
import { M } from './materials.js';

const H = SPAN;

/** Heater outline: flat top, straight sides, curving to a point. */
function heater(w) {
  const right = along(8, (t) => [MID + w * (1 - t * t), MID - 3 + (H + 3) * t]);
  return polygon([[MID - w, MID - H], [MID + w, MID - H], ...right, ...right.slice(0, -1).reverse().map(([x, y]) => [2 * MID - x, y])]);
}

/**
 * A shield: `kind` 'heater' or 'round'; `face` (with its `tone`), `edge` and `boss` ramps; a
 * `band` ramp down the middle; `rivets` stud the rim; `cracked` splits it.
 */
export function shield(o) {
  const { kind = 'heater', face = M.iron, edge = M.steel, boss = M.steel } = o;
  return (s) => {
    const outer = kind === 'round' ? circle(MID, MID, H) : heater(H - 1.5);
    fill(s, outer, edge, { relief: 2, base: 0.55 });
    const inner = grown(outer, -2);
    fill(s, inner, face, { relief: 6, base: 0.5, contrast: 0.7, tone: o.tone });
    if (o.band) fill(s, intersect(inner, box(MID - 2, 0, MID + 2, 45)), o.band, { relief: 1.5, base: 0.55 });
    fill(s, circle(MID, kind === 'round' ? MID : MID - 2, kind === 'round' ? 4.5 : 3.5), boss, { relief: 3, base: 0.5, contrast: 1.1 });
    if (o.rivets) {
      const ring = kind === 'round' ? along(8, (t) => [MID + Math.cos(t * 2 * Math.PI) * (H - 1), MID + Math.sin(t * 2 * Math.PI) * (H - 1)]).slice(1)
        : [[MID - H + 3, MID - H + 1], [MID + H - 4, MID - H + 1], [MID - H + 3, MID - 2], [MID + H - 4, MID - 2], [MID, MID + H - 3]];
      for (const [x, y] of ring) { s.put(x, y, edge[6]); s.put(x + 1, y + 1, edge[1]); }
    }
    if (o.cracked) crack(s, MID + 2, MID - H + 1, 1.9, 24, 7, M.shadow[0], face[5]);
  };
}

/**
 * A case carried on the back or hip, tilted by `tilt`: `body` ramp of `width` × `length` with
 * corners rounded by `round`, `band` ramp for its rims and for `bands` across it, and `count`
 * shafts standing out of the top with fletchings alternately `fletch` and `fletch2`, or with
 * their `heads` up.
 */
export function container(o) {
  const { length = 30, width = 4.5, tilt = 0.5, body = M.leather, band = M.hide, fletch = M.cloth, count = 3 } = o;
  return (s) => {
    const top = MID - length / 2 + 6;
    const bottom = MID + length / 2;
    const shafts = [];
    const tips = [];
    for (let i = 0; i < count; i++) {
      const x = MID + (i - (count - 1) / 2) * ((width * 2) / count);
      const y = top - 5 - (i % 2) * 3;
      shafts.push(capsule(x, y, x, top + 2, 0.6));
      tips.push(o.heads ? polygon([[x - 1.6, y + 1.5], [x, y - 2], [x + 1.6, y + 1.5]]) : polygon([[x, y - 3.5], [x + 1.5, y - 1.5], [x + 1.3, y + 3], [x, y + 2], [x - 1.3, y + 3], [x - 1.5, y - 1.5]]));
    }
    const turned = (...list) => list.map((sh) => rotated(sh, tilt, MID, MID));
    turned(...shafts).forEach((sh) => fill(s, sh, M.bark, { relief: 0.8, base: 0.6 }));
    // Alternate fletchings take the second colour so the arrows stay apart.
    turned(...tips).forEach((sh, i) => fill(s, sh, o.heads ? M.steel : i % 2 ? o.fletch2 ?? fletch : fletch, { relief: 1, base: 0.5 + 0.08 * (i % 3) }));
    const [bodyT, mouth, foot, strap] = turned(
      box(MID - width, top, MID + width, bottom, o.round ?? 2),
      box(MID - width - 0.6, top - 0.5, MID + width + 0.6, top + 2.5, 0.8),
      box(MID - width - 0.4, bottom - 3, MID + width + 0.4, bottom, 1),
      box(MID + width - 1.5, top + 2, MID + width - 0.2, bottom - 3));
    fill(s, bodyT, body, { relief: 3, base: 0.5, tone: grain(3, 2, 0.3) });
    fill(s, strap, band, { relief: 0.6, base: 0.35 });
    fill(s, mouth, band, { relief: 1, base: 0.6 });
    fill(s, foot, band, { relief: 1, base: 0.45 });
    for (const at of o.bands ?? []) fill(s, turned(box(MID - width - 0.4, MID + at - 0.8, MID + width + 0.4, MID + at + 0.8, 0.4))[0], band, { relief: 0.8, base: 0.55 });
  };
}

/**
 * A bag: 'pack' (a backpack with a flap, straps, side pockets and a buckle) or 'pouch' (a round
 * hip pouch closed by a tooth); `body` and `flap` ramps, `furred` flap, `toggle` ramp of the
 * buckle or tooth.
 */
export function bag(o) {
  const { kind = 'pack', body = M.sand, flap = M.leather } = o;
  return (s) => {
    if (kind === 'pack') {
      fill(s, capsule(MID - 4, MID - H + 2.5, MID + 4, MID - H + 2.5, 1.3), M.leather, { relief: 1 });
      fill(s, box(MID - 12, MID - 1, MID - 8, MID + 9, 1.5), body, { relief: 2, base: 0.4 });
      fill(s, box(MID + 8, MID - 1, MID + 12, MID + 9, 1.5), body, { relief: 2, base: 0.35 });
      fill(s, box(MID - 10, MID - H + 4, MID + 10, MID + H, 3), body, { relief: 4, base: 0.5, tone: grain(5, 2, 0.35) });
      const lid = polygon([[MID - 10.5, MID - H + 4], [MID + 10.5, MID - H + 4], [MID + 9.5, MID + 1], [MID, MID + 3], [MID - 9.5, MID + 1]]);
      fill(s, lid, flap, { relief: 2.5, base: 0.55, tone: grain(6, 2, 0.3) });
      for (const x of [MID - 6, MID + 5]) fill(s, box(x, MID - 4, x + 1.6, MID + 9), M.leather, { relief: 0.6, base: 0.35 });
      fill(s, box(MID - 1.8, MID + 0.5, MID + 1.8, MID + 4), o.toggle ?? M.gold, { relief: 1, base: 0.6 });
      return;
    }
    fill(s, capsule(MID - 10, MID - H + 3, MID + 10, MID - H + 3, 1), M.leather, { relief: 1 });
    const sack = union(ellipse(MID, MID + 4, 12.5, 9.5), box(MID - 10.5, MID - 8, MID + 10.5, MID + 4, 3));
    fill(s, sack, body, { relief: 4, base: 0.5, tone: grain(8, 2, 0.35) });
    const lid = polygon([[MID - 11, MID - 9], [MID + 11, MID - 9], ...along(6, (t) => [MID + 11 - 22 * t, MID - 1 + Math.sin(t * Math.PI) * 5])]);
    fill(s, lid, flap, { relief: 2, base: 0.55, tone: o.furred ? streaks(0.6, 0, 1, 1.3, 2) : grain(0, 2, 0.3) });
    fill(s, polygon([[MID - 1.3, MID + 2], [MID + 1.3, MID + 2], [MID, MID + 7]]), o.toggle ?? M.bone, { relief: 1, base: 0.65 });
  };
}

/** A feather hanging from (x, y), turned by `angle`, its tip dipped in `tips`. */
function feather(s, x, y, angle, ramp, tips = M.onyx) {
  const vane = rotated(ellipse(x, y + 3.5, 1.5, 3.5), angle, x, y);
  fill(s, vane, ramp, { relief: 1, base: 0.6 });
  fill(s, intersect(vane, box(0, y + 5, 45, 45)), tips, { relief: 1, base: 0.5 });
}

/** Eyes and mouth of a carved face centred at (x, y): `glow` colours the eyes. */
function carvedFace(s, x, y, wood, glow) {
  fill(s, box(x - 5, y - 4.5, x + 5, y - 2.5, 0.8), wood, { relief: 1, base: 0.75 });
  for (const dx of [-2.5, 1.5]) { s.put(x + dx, y - 1, glow[4]); s.put(x + dx + 1, y - 1, glow[2]); }
  flat(s, box(x - 3, y + 3, x + 3, y + 5), M.shadow[1]);
  for (const dx of [-2, 0, 2]) s.put(x + dx, y + 3, M.bone[6]);
}

/**
 * A carved totem pole: `wood` ramp, `crown` 'horns' or 'leaves', `glow` ramp of its eyes, `paint`
 * stripes and hanging `feathers` with `featherTips`.
 */
export function totem(o) {
  const { wood = M.bark, glow = M.ember, crown = 'horns' } = o;
  return (s) => {
    const top = MID - H + 5;
    if (crown === 'horns') {
      for (const sgn of [-1, 1]) {
        fill(s, tube(along(8, (t) => [MID + sgn * (3 + 8 * t), top + 3 - 8 * t * t]), 1.8, 0.6), M.bone, { relief: 1.2, base: 0.6 });
      }
    } else {
      for (const [dx, dy, a] of [[-7, -1, -0.8], [7, -1, 0.8], [-4, -6, -0.35], [4, -6, 0.35], [0, -8, 0]]) {
        fill(s, rotated(ellipse(MID + dx, top + dy, 2.6, 4.5), a, MID + dx, top + dy), M.leaf, { relief: 1.5, base: 0.55 });
      }
    }
    const pole = union(box(MID - 5, top, MID + 5, MID + 4.5, 1.5), box(MID - 3, MID + 4, MID + 3, MID + H));
    fill(s, pole, wood, { relief: 3, base: 0.5, tone: streaks(0.35, 0, 1, 1.5, 4) });
    fill(s, box(MID - 9, MID + 5.5, MID + 9, MID + 7.5, 1), wood, { relief: 1, base: 0.4 });
    carvedFace(s, MID, top + 7, wood, glow);
    if (o.paint) for (const y of [top + 1, MID + 9]) flat(s, box(MID - 4, y, MID + 4, y + 1), o.paint[3]);
    if (o.feathers) {
      // Feathers on thongs from the crossbar ends, their tips dipped dark.
      for (const sgn of [-1, 1]) {
        const x = MID + sgn * 7.5;
        fill(s, capsule(x, MID + 7, x, MID + 8.5, 0.5), M.leather, { relief: 0.5 });
        feather(s, x, MID + 8, sgn * 0.15, o.feathers, o.featherTips);
      }
    }
  };
}

/**
 * A skull seen from the front: `beast` lengthens it into a snout with `horns` and `glow`ing eyes;
 * `cord` hangs it from a thong; `feathers` with `featherTips` hang from its cheeks; `cracked`
 * splits the brow.
 */
export function skull(o) {
  const { bone = M.bone } = o;
  return (s) => {
    const cy = o.beast ? MID - 4 : MID - 3;
    if (o.horns) {
      for (const sgn of [-1, 1]) {
        fill(s, tube(along(10, (t) => [MID + sgn * (5 + 8 * Math.sin(t * 1.9)), cy - 2 - 11 * t + 3 * t * t]), 2.3, 0.5), o.horns, { relief: 1.4, base: 0.55, tone: (x, y, t) => t - (y % 3 === 0 ? 0.12 : 0) });
      }
    }
    if (o.cord) {
      fill(s, capsule(MID - 9, MID - H + 1, MID - 4, cy - 4, 0.6), M.leather, { relief: 0.5 });
      fill(s, capsule(MID + 9, MID - H + 1, MID + 4, cy - 4, 0.6), M.leather, { relief: 0.5 });
    }
    const head = o.beast
      ? union(ellipse(MID, cy, 8, 6.5), polygon([[MID - 5.5, cy + 2], [MID + 5.5, cy + 2], [MID + 3, MID + H], [MID - 3, MID + H]]))
      : union(ellipse(MID, cy, 9.5, 9), box(MID - 5.5, cy + 4, MID + 5.5, cy + 12, 2.5));
    fill(s, head, bone, { relief: 4, base: 0.55, tone: grain(9, 2, 0.2) });
    for (const sgn of [-1, 1]) {
      const eye = o.beast ? ellipse(MID + sgn * 3.6, cy + 0.5, 2.1, 1.7) : ellipse(MID + sgn * 3.8, cy + 2, 2.6, 2.4);
      fill(s, eye, M.shadow, { relief: 1, base: 0.3 });
      if (o.glow) s.put(MID + sgn * 3.6 - 0.5, cy + (o.beast ? 0.5 : 2), o.glow);
    }
    const nose = o.beast ? [MID - 0.5, MID + H - 3] : [MID - 0.5, cy + 5.5];
    flat(s, polygon([[nose[0] - 1, nose[1] + 1.5], [nose[0] + 0.5, nose[1] - 1], [nose[0] + 2, nose[1] + 1.5]]), M.shadow[1]);
    if (!o.beast) for (let x = MID - 4; x < MID + 4; x += 2) flat(s, box(x, cy + 9, x + 1, cy + 11), M.shadow[2]);
    if (o.cracked) crack(s, MID + 1, cy - 8, 1.3, 9, 3, M.shadow[1], bone[6]);
    // Feathers tied under the cheekbones, hanging out past the jaw.
    if (o.feathers) for (const sgn of [-1, 1]) feather(s, MID + sgn * 7, cy + 6, -sgn * 0.6, o.feathers, o.featherTips);
  };
}
