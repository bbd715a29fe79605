// Head and body armour seen from the front: helmets, the hood, the crown and chest pieces.

import { box, capsule, circle, cut, ellipse, grown, intersect, polygon, rim, union } from '../kit/shapes.js';
import { along, tube } from '../kit/strokes.js';
import { crack, fill, flat, path, runes, streaks } from './brush.js';
import { MID, SPAN } from './frame.js';
import { M } from './materials.js';

const H = SPAN;

/**
 * A helmet: a `metal` dome with `visor` 'slit' (a great helm), 'nasal' or 'open', a `ridge`
 * (unless false), a `band` ramp and `rivets`; a `brim` for the crossbowman's kettle hat; `horns`
 * ramp for curled horns.
 */
export function helmet(o) {
  const { metal = M.iron, visor = 'nasal' } = o;
  return (s) => {
    const top = MID - H + (o.horns ? 6 : 0);
    const bottom = MID + H - (o.brim ? 6 : 0);
    if (o.horns) {
      for (const sgn of [-1, 1]) {
        fill(s, tube(along(10, (t) => [MID + sgn * (7 + 6.5 * Math.sin(t * 2)), top + 8 - 14 * t + 5 * t * t]), 2.6, 0.6), o.horns, { relief: 1.5, base: 0.6, tone: (x, y, t) => t - (y % 3 === 0 ? 0.15 : 0) });
      }
    }
    const w = o.brim ? 8.5 : 10;
    // A kettle hat is a low dome over its brim; the closed helms come down over the face.
    const dome = o.brim ? intersect(ellipse(MID, bottom, w, 13), box(0, 0, 45, bottom)) : union(ellipse(MID, top + w, w, w), box(MID - w, top + w, MID + w, bottom, 1.5));
    fill(s, dome, metal, { relief: 4, base: 0.5, contrast: 1 });
    if (o.ridge !== false) fill(s, box(MID - 0.8, top + 1, MID + 0.8, top + w + 4), metal, { relief: 1, base: 0.8 });
    if (visor === 'slit') {
      flat(s, box(MID - w + 2, top + w + 2, MID + w - 2, top + w + 4), M.shadow[1]);
      flat(s, box(MID - 0.7, top + w + 4, MID + 0.7, bottom - 3), M.shadow[1]);
      for (let y = top + w + 6; y < bottom - 2; y += 2) for (const dx of [-5, 4]) s.put(MID + dx, y, M.shadow[2]);
    } else if (visor === 'nasal') {
      const face = box(MID - w + 2.5, top + w + 1, MID + w - 2.5, bottom + 1, 2);
      flat(s, cut(face, box(MID - 1.2, 0, MID + 1.2, bottom - 3)), M.shadow[1]);
      fill(s, box(MID - 1.2, top + w, MID + 1.2, bottom - 3), metal, { relief: 1, base: 0.7 });
    }
    if (o.brim) {
      fill(s, ellipse(MID, bottom, H, 5), metal, { relief: 2.5, base: 0.45, contrast: 1 });
      fill(s, ellipse(MID, bottom - 1, H - 1.5, 3), metal, { relief: 2, base: 0.3 });
    }
    const bandY = o.brim ? bottom - 3.5 : top + w - 1.5;
    if (o.band) fill(s, intersect(dome, box(0, bandY, 45, bandY + 2)), o.band, { relief: 1, base: 0.6 });
    if (o.rivets) for (let x = MID - w + 2; x <= MID + w - 2; x += 3) s.put(x, top + w - 0.5, metal[6]);
  };
}

const HOOD_EYES = '#9f7be0';

/** A hood: `cloth` ramp, deep shadow inside and faintly glowing eyes. */
export function hood(o) {
  const { cloth = M.onyx } = o;
  return (s) => {
    const shape = union(polygon([[MID, MID - H], [MID + 8, MID - 7], [MID + 11, MID + 4], [MID + H, MID + H], [MID - H, MID + H], [MID - 11, MID + 4], [MID - 8, MID - 7]]), ellipse(MID, MID - 2, 10, 9));
    fill(s, shape, cloth, { relief: 5, base: 0.55, contrast: 1, tone: streaks(0.25, 1, 0, 2, 3) });
    const opening = union(ellipse(MID, MID + 1, 6, 7), box(MID - 6, MID + 1, MID + 6, MID + 9, 2));
    fill(s, opening, M.shadow, { relief: 3, base: 0.2 });
    fill(s, rim(grown(opening, 1), 1), cloth, { relief: 1, base: 0.85 });
    for (const dx of [-3, 2]) s.put(MID + dx, MID + 2, HOOD_EYES);
  };
}

/** A crown: a `metal` band with five peaks and three gems; a `cracked` one split down a side. */
export function crown(o) {
  const { metal = M.gold } = o;
  const points = 5;
  return (s) => {
    const peaks = along(points * 2, (t) => [MID - H + 2 * H * t, MID - 4 - (Math.round(t * points * 2) % 2 === 0 ? 8 : 0)]);
    const body = union(polygon([[MID - H, MID + 6], ...peaks, [MID + H, MID + 6]]), box(MID - H, MID + 1, MID + H, MID + 9, 1.5));
    fill(s, body, metal, { relief: 3, base: 0.55, contrast: 1.1 });
    fill(s, box(MID - H, MID + 2, MID + H, MID + 4), metal, { relief: 1, base: 0.35 });
    for (const [x, y] of peaks.filter((_, i) => i % 2 === 0)) fill(s, circle(x, y + 1.5, 1.5), metal, { relief: 1, base: 0.8 });
    for (let i = 0; i < 3; i++) fill(s, ellipse(MID - 8 + i * 8, MID + 6.5, 2, 1.8), i === 1 ? M.ruby : M.emerald, { relief: 1.2, base: 0.6 });
    if (o.cracked) {
      crack(s, MID + 3.5, MID - 11, 1.75, 22, 11, M.shadow[0], metal[6]);
      crack(s, MID + 4, MID - 3, 0.6, 6, 12, M.shadow[0]);
    }
  };
}

/**
 * A chest piece: `body` ramp with its `texture` (a fill tone) on a torso whose `shoulders` are
 * 'sleeves' (of the `sleeve` ramp), 'pauldrons' (`pauldron` ramp, `pauldronSize`), 'pelt' or
 * 'bare'; `trim` ramp round the edges; `front` details ('plate', 'bands', 'laces', 'buttons',
 * 'studs', 'sash', 'straps', 'runes', 'muscles', 'paint', 'tatters', 'claws'), sash, straps and
 * paint in the `detail` ramp; `collar` ramp with its `collarTone`; `belt` ramp.
 */
export function chest(o) {
  const { body = M.iron, shoulders = 'sleeves', detail = body } = o;
  return (s) => {
    const top = MID - H + 1.5;
    const outline = [[MID - 4, top], [MID - 8.5, top + 1.2], [MID - 10.5, top + 4], [MID - 9.8, MID - 1], [MID - 8.3, MID + 5],
      [MID - 9.3, MID + H - 1], [MID - 8.5, MID + H]];
    const torso = cut(polygon([...outline, ...outline.slice().reverse().map(([x, y]) => [2 * MID - x, y])]), ellipse(MID, top - 0.5, 4.2, 3.5));
    if (shoulders === 'sleeves' || shoulders === 'pelt') {
      for (const sgn of [-1, 1]) {
        const arm = polygon([[MID + sgn * 8, top + 1], [MID + sgn * 11.5, top + 2.5], [MID + sgn * H, MID + 3], [MID + sgn * 9.5, MID + 4]]);
        fill(s, arm, o.sleeve ?? body, { relief: 2.5, base: 0.45, tone: o.texture });
      }
    }
    fill(s, torso, body, { relief: 5, base: 0.5, contrast: 0.95, tone: o.texture });
    if (o.trim) fill(s, rim(torso, 1.2), o.trim, { relief: 1, base: 0.6 });
    const F = o.front ?? [];
    if (F.includes('plate')) {
      fill(s, ellipse(MID, MID - 2, 8, 8.5), body, { relief: 5, base: 0.6, contrast: 1.1 });
      flat(s, box(MID - 0.5, MID - 9, MID + 0.5, MID + 5), body[Math.min(6, body.length - 1)]);
    }
    if (F.includes('bands')) for (let y = MID + 2; y < MID + H - 2; y += 3) flat(s, intersect(torso, box(0, y, 40, y + 1)), body[1]);
    if (F.includes('laces')) {
      flat(s, box(MID - 0.5, MID - 9, MID + 0.5, MID + 6), M.shadow[2]);
      for (let y = MID - 8; y < MID + 5; y += 3) { s.put(MID - 1, y, M.bone[5]); s.put(MID + 1, y + 1, M.bone[5]); }
    }
    if (F.includes('buttons')) for (let y = MID - 8; y < MID + 7; y += 3) s.put(MID, y, M.gold[5]);
    if (F.includes('studs')) for (let y = MID - 7; y < MID + 8; y += 3) for (let x = MID - 7; x <= MID + 7; x += 3.5) if (torso.d(x, y) < -1) { s.put(x, y, M.steel[6]); s.put(x + 1, y + 1, M.steel[1]); }
    if (F.includes('sash')) fill(s, intersect(torso, polygon([[MID - 10, MID - 8], [MID - 7, MID - 11], [MID + 10, MID + 6], [MID + 8, MID + 9]])), detail, { relief: 1.5, base: 0.55 });
    if (F.includes('straps')) for (const sgn of [-1, 1]) fill(s, intersect(torso, polygon([[MID + sgn * 7, MID - H + 2], [MID + sgn * 4, MID - H + 2], [MID - sgn * 7, MID + 5], [MID - sgn * 4, MID + 5]])), detail, { relief: 1, base: 0.45 });
    if (F.includes('runes')) runes(s, [[MID - 5, MID - 5], [MID - 1, MID - 2], [MID + 3, MID - 5], [MID - 3, MID + 3], [MID + 2, MID + 3]], M.rune[3], 5);
    if (F.includes('muscles')) {
      for (const sgn of [-1, 1]) path(s, [[MID + sgn * 7.5, MID - 4], [MID + sgn * 4, MID - 2], [MID + sgn * 1, MID - 3]], body[2]);
      flat(s, box(MID - 0.5, MID - 8, MID + 0.5, MID + 5), body[2]);
      for (let y = MID; y < MID + 6; y += 2.5) for (const dx of [-2.5, 1.5]) s.put(MID + dx, y, body[2]);
    }
    if (F.includes('paint')) {
      for (const sgn of [-1, 1]) for (let k = 0; k < 3; k++) flat(s, intersect(torso, capsule(MID + sgn * 3, MID - 6 + k * 3.5, MID + sgn * 8, MID - 7 + k * 3.5, 0.7)), detail[3]);
      flat(s, circle(MID, MID - 3, 1.6), detail[4]);
    }
    if (F.includes('tatters')) for (let x = MID - 8; x < MID + 9; x += 3) flat(s, polygon([[x, MID + H + 0.5], [x + 1.5, MID + H - 3], [x + 3, MID + H + 0.5]]), M.shadow[0]);
    if (F.includes('claws')) for (let k = 0; k < 3; k++) flat(s, capsule(MID + 2 + k * 2, MID - 6 + k, MID - 2 + k * 2, MID + 4 + k, 0.5), M.shadow[1]);
    if (shoulders === 'pauldrons') {
      const size = o.pauldronSize ?? 5;
      for (const sgn of [-1, 1]) {
        const [cx, cy] = [MID + sgn * (H - size), MID - H + size + 0.5];
        const p = ellipse(cx, cy, size, size * 0.85);
        fill(s, p, o.pauldron ?? body, { relief: 3, base: 0.38, contrast: 1.1 });
        fill(s, rim(intersect(p, box(0, cy, 45, 45)), 1), o.pauldron ?? body, { relief: 1, base: 0.2 });
      }
    }
    if (shoulders === 'pelt') for (const sgn of [-1, 1]) fill(s, ellipse(MID + sgn * 9, MID - H + 4.5, 6, 4.5), M.fur, { relief: 2.5, base: 0.55, tone: streaks(0.7, 0, 1, 1.2, 8) });
    if (o.collar) fill(s, cut(ellipse(MID, MID - H + 2, 7, 4), ellipse(MID, MID - H + 0.5, 4.5, 3.5)), o.collar, { relief: 2, base: 0.6, tone: o.collarTone });
    if (o.belt) {
      fill(s, intersect(grown(torso, 0.3), box(0, MID + 6, 40, MID + 8.5)), o.belt, { relief: 1.2, base: 0.45 });
      fill(s, box(MID - 1.5, MID + 5.5, MID + 1.5, MID + 9), M.gold, { relief: 1, base: 0.6 });
    }
  };
}



