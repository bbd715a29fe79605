// Worn pieces below the chest and over the back: legs, boots, gloves, bracers, capes and belts.

import { box, capsule, circle, cut, ellipse, grown, intersect, polygon, rim, rotated, union } from '../kit/shapes.js';
import { grain } from '../kit/texture.js';
import { along } from '../kit/strokes.js';
import { fill, flat, runes, streaks } from './brush.js';
import { MID, SPAN } from './frame.js';
import { M } from './materials.js';

const H = SPAN;

/**
 * Legwear from the front: `body` ramp with its `texture`, a `waist` band and a front `seam`;
 * `knees` ramp of knee cops and `plates` rows for greaves; `kilt` hangs a ragged fur skirt over
 * legs bound in `wraps`.
 */
export function legs(o) {
  const { body = M.leather, waist = M.leather } = o;
  return (s) => {
    const top = MID - H;
    for (const sgn of [-1, 1]) {
      const leg = polygon([[MID + sgn * 0.5, top + 3], [MID + sgn * 9.5, top + 3], [MID + sgn * 8, MID + H - 2], [MID + sgn * 8.5, MID + H], [MID + sgn * 1.8, MID + H], [MID + sgn * 1.5, MID + 2]]);
      fill(s, leg, o.kilt ? M.hide : body, { relief: 3.5, base: sgn < 0 ? 0.55 : 0.45, tone: o.texture });
      if (o.plates) for (let y = MID + 4; y < MID + H - 1; y += 3) flat(s, intersect(leg, box(0, y, 40, y + 1)), body[1]);
      if (o.knees) fill(s, ellipse(MID + sgn * 5.3, MID + 3, 3.6, 3), o.knees, { relief: 2, base: 0.45, contrast: 1.1 });
      if (o.wraps) for (let y = MID + 3; y < MID + H; y += 2.5) flat(s, intersect(leg, capsule(0, y, 40, y + 1.5, 0.45)), o.wraps[2]);
    }
    if (o.kilt) {
      const skirt = polygon([[MID - 10.5, top + 3], [MID + 10.5, top + 3], [MID + H, MID + 4],
        ...along(10, (t) => [MID + H - 2 * H * t, MID + 4 + (Math.round(t * 10) % 2 ? 3 : 0)])]);
      fill(s, skirt, M.fur, { relief: 3, base: 0.55, tone: streaks(0.8, 0, 1, 1.2, 9) });
    }
    fill(s, box(MID - 10.5, top, MID + 10.5, top + 4, 1), waist, { relief: 1.5, base: 0.5 });
    fill(s, box(MID - 1.8, top - 0.5, MID + 1.8, top + 4.5, 0.5), M.iron, { relief: 1, base: 0.65 });
    if (o.seam) flat(s, box(MID - 0.4, top + 4, MID + 0.6, MID + 1), body[1]);
  };
}

/**
 * A pair of boots in profile, toes to the left, the far one behind and darker: `body` ramp with
 * its `texture`, `cuff` ramp (`furred` for fur), `toe` metal cap, `laces` colour, `wings` at the
 * ankle, `patches` for worn ones, `wraps` for bound fur.
 */
export function boots(o) {
  const { body = M.leather } = o;
  const outline = (dx, dy) => {
    const top = MID - H + 1 + dy;
    return union(box(MID - 2 + dx, top, MID + 5.5 + dx, MID + 6 + dy, 1.2),
      polygon([[MID - 2 + dx, MID + 1 + dy], [MID + 5.5 + dx, MID + 1 + dy], [MID + 6 + dx, MID + 9 + dy], [MID - 8 + dx, MID + 9 + dy], [MID - 6 + dx, MID + 3.5 + dy]]),
      ellipse(MID - 7 + dx, MID + 7 + dy, 3, 2.2));
  };
  const one = (s, dx, dy, dim) => {
    const top = MID - H + 1 + dy;
    const shape = outline(dx, dy);
    fill(s, shape, body, { relief: 3, base: 0.5 - dim, tone: o.texture });
    fill(s, box(MID - 10.2 + dx, MID + 8 + dy, MID + 6.5 + dx, MID + 10 + dy, 0.8), M.leather.slice(0, 4), { relief: 1, base: 0.5 });
    fill(s, box(MID + 2.5 + dx, MID + 8 + dy, MID + 6.5 + dx, MID + 11 + dy, 0.5), M.leather.slice(0, 4), { relief: 1, base: 0.4 });
    if (o.toe) fill(s, ellipse(MID - 7 + dx, MID + 6.5 + dy, 3, 2.6), o.toe, { relief: 1.5, base: 0.6 - dim });
    if (o.cuff) fill(s, box(MID - 3 + dx, top - 1, MID + 6.5 + dx, top + 3, 1.2), o.cuff, { relief: 1.5, base: 0.55 - dim, tone: o.furred ? streaks(0.7, 0, 1, 1, 3) : undefined });
    if (o.wraps) for (let y = top + 4; y < MID + 8 + dy; y += 3) flat(s, intersect(shape, capsule(0, y - 2, 45, y + 2, 0.5)), o.wraps[1]);
    if (o.patches) {
      fill(s, box(MID + 0.5 + dx, top + 6, MID + 4.5 + dx, top + 10), M.ash, { relief: 1, base: 0.45 - dim });
      for (const [px, py] of [[MID, top + 6], [MID + 4.5, top + 9], [MID + 2, top + 10]]) s.put(px + dx, py, M.bone[5]);
    }
    if (o.wings) {
      // Three feathers fanning up and back from the ankle.
      const [ax, ay] = [MID + 4 + dx, top + 6];
      for (let k = 0; k < 3; k++) {
        const a = -0.55 + k * 0.45;
        const l = 6.5 - k * 1.2;
        fill(s, rotated(ellipse(ax + l, ay, l, 1.6), a, ax, ay), o.wings, { relief: 1.2, base: 0.75 - dim - k * 0.08 });
      }
    }
    if (o.laces) for (let y = top + 3; y < MID + 2 + dy; y += 2) s.put(MID - 2.5 + dx, y, o.laces);
  };
  return (s) => {
    const [far, near] = [[3.5, -2.5], [-1, 2.5]];
    one(s, ...far, 0.15);
    // A dark seam where the near boot overlaps the far one keeps the pair apart.
    flat(s, intersect(rim(grown(outline(...near), 1), 1), grown(outline(...far), 0.5)), M.shadow[2]);
    one(s, ...near, 0);
  };
}

/**
 * A glove or gauntlet, fingers up: `body` ramp, `cuff` ramp widening to `flare`, `plates` ramp
 * over the knuckles with jointed fingers, `frame` ramp of metal strips along the fingers, `strap`
 * ramp round the wrist.
 */
export function glove(o) {
  const { body = M.leather, cuff = body } = o;
  return (s) => {
    const fingers = [[-5, 7.5], [-1.7, 9.5], [1.7, 9], [5, 7]];
    const palm = box(MID - 7, MID - 3, MID + 6.5, MID + 6, 3);
    const digits = fingers.map(([dx, len]) => capsule(MID + dx, MID - 3, MID + dx, MID - 3 - len, 1.65));
    const thumb = capsule(MID + 6, MID + 3, MID + 10, MID - 3, 1.8);
    fill(s, thumb, body, { relief: 2, base: 0.5 });
    digits.forEach((d, i) => fill(s, d, body, { relief: 2, base: 0.55 - i * 0.03, tone: o.plates ? (x, y, t) => t - (y % 3 === 0 ? 0.3 : 0) : undefined }));
    fill(s, palm, body, { relief: 4, base: 0.5 });
    if (o.plates) fill(s, box(MID - 7, MID - 4, MID + 6.5, MID, 1), o.plates, { relief: 1.5, base: 0.6, contrast: 1.1 });
    if (o.frame) for (const [dx, len] of fingers) flat(s, box(MID + dx - 0.5, MID - 2 - len, MID + dx + 0.5, MID + 2), o.frame[5]);
    const wrist = polygon([[MID - 7, MID + 5], [MID + 6.5, MID + 5], [MID + (o.flare ?? 7.5), MID + H], [MID - (o.flare ?? 7.5) - 0.5, MID + H]]);
    fill(s, wrist, cuff, { relief: 2.5, base: 0.5 });
    if (o.strap) fill(s, box(MID - 7.5, MID + 7.5, MID + 7, MID + 9.5, 0.5), o.strap, { relief: 1, base: 0.4 });
  };
}

/** A pair of bracers: laced `body` cuffs, wider at the elbow, each set with a row of `plates`. */
export function bracers(o) {
  const { body = M.hide, plates = M.bone } = o;
  return (s) => {
    for (const [dx, dy, dim] of [[4.5, -2, 0.12], [-4.5, 2, 0]]) {
      const [x, top, bottom] = [MID + dx, MID - H + 2 + dy, MID + H - 2 + dy];
      const cuff = polygon([[x - 5, top], [x + 5, top], [x + 4, bottom], [x - 4, bottom]]);
      fill(s, cuff, body, { relief: 3, base: 0.5 - dim, tone: grain(4, 2, 0.3) });
      for (const y of [top + 1, bottom - 2]) fill(s, intersect(cuff, box(0, y, 45, y + 1.5)), M.leather, { relief: 1, base: 0.35 - dim });
      // Bone plates down the middle, each a long rounded slat.
      for (let k = 0; k < 3; k++) fill(s, box(x - 2.3 + k * 0.1, top + 3 + k * 6.6, x + 2.3 - k * 0.1, top + 8.5 + k * 6.6, 1.5), plates, { relief: 1.6, base: 0.62 - dim });
      for (let y = top + 4; y < bottom - 2; y += 3) { s.put(x - 3.5, y, M.leather[5]); s.put(x + 3, y + 1, M.leather[5]); }
    }
  };
}

/**
 * A cloak hanging open from its collar: `body` ramp, `lining` ramp inside the opening, `collar`
 * ramp (`furred`, or a fallen `hood`), `hem` 'straight', 'tatters' or 'frayed', `clasp` ramp, a
 * `patch` ramp; `coat` adds sleeves and buttons.
 */
export function cape(o) {
  const { body = M.navy, hem = 'straight' } = o;
  return (s) => {
    const top = MID - H + 2;
    const edge = (t) => MID + H - 1 - (hem === 'tatters' ? (Math.round(t * 12) % 2) * 3.5 : hem === 'frayed' ? (Math.round(t * 22) % 2) * 1.5 : 0);
    // Rounded shoulders under the collar, then the drape flaring to the hem.
    const w = 11;
    const drape = polygon([[MID - 6, top + 2], [MID + 6, top + 2], [MID + 8.5, top + 5], [MID + 9.5, MID + 3], [MID + w, MID + H - 2],
      ...along(16, (t) => [MID + w - 2 * w * t, edge(t) + Math.sin(t * Math.PI * 5) * 0.6]), [MID - 9.5, MID + 3], [MID - 8.5, top + 5]]);
    const shape = union(drape, ellipse(MID, top + 4, 8.5, 4));
    // Folds: vertical ridges fanning out from the collar.
    const folds = (x, y, t) => t + Math.sin(((x - MID) / Math.max(4, y - top + 6)) * 9) * 0.22 * Math.min(1, (y - top) / 8);
    fill(s, shape, body, { relief: 4, base: 0.5, tone: folds });
    // The cloak hangs open below the clasp, showing its darker inside.
    const opening = intersect(shape, polygon([[MID - 0.5, top + 5], [MID + 0.5, top + 5], [MID + 5, MID + H + 1], [MID - 4, MID + H + 1]]));
    fill(s, opening, o.lining ?? body.slice(0, 3), { relief: 2, base: 0.45 });
    if (o.coat) {
      for (const sgn of [-1, 1]) fill(s, polygon([[MID + sgn * 7, top + 3], [MID + sgn * 10, top + 5], [MID + sgn * 12.5, MID + 8], [MID + sgn * 9, MID + 8]]), body, { relief: 2, base: 0.4 + sgn * 0.05, tone: folds });
      for (let y = MID - 5; y < MID + 8; y += 3.5) s.put(MID - 2.5, y, M.gold[5]);
    }
    const collar = o.furred ? ellipse(MID, top + 2, 9.5, 4.5) : o.hood
      ? union(ellipse(MID, top + 3.5, 8, 5), ellipse(MID, top + 1, 6, 3))
      : polygon([[MID - 8, top - 1], [MID + 8, top - 1], [MID + 6, top + 4], [MID - 6, top + 4]]);
    fill(s, collar, o.collar ?? body, { relief: 2, base: 0.55, tone: o.furred ? streaks(0.8, 0, 1, 1, 6) : undefined });
    if (o.hood) fill(s, ellipse(MID, top + 2.5, 4.5, 2.3), o.collar ?? body, { relief: 1.5, base: 0.25 });
    if (o.clasp) fill(s, circle(MID, top + 4.5, 1.8), o.clasp, { relief: 1.2, base: 0.65 });
    if (o.patch) fill(s, box(MID + 2, MID + 3, MID + 6, MID + 7), o.patch, { relief: 1, base: 0.45 });
  };
}

/**
 * A belt laid in a loop: `strap` ramp, `buckle` ramp, `sash` knots cloth with hanging tails,
 * `fangs` hang teeth under it, `marks` is the colour of glowing runes along it.
 */
export function belt(o) {
  const { strap = M.leather, buckle = M.iron } = o;
  return (s) => {
    const loop = cut(ellipse(MID, MID, H, 9), ellipse(MID, MID - 1.5, H - 3, 6));
    const back = intersect(loop, box(0, 0, 40, MID - 2));
    fill(s, back, strap, { relief: 2, base: 0.3 });
    const front = intersect(loop, box(0, MID - 2, 40, 40));
    fill(s, front, strap, { relief: 2, base: 0.55, tone: o.sash ? streaks(0.3, 1, 0, 2) : undefined });
    if (o.fangs) for (let k = 0; k < 5; k++) {
      const x = MID - 9 + k * 4.5;
      const y = MID + 6 + Math.sin(((x - MID) / H) * 1.5 + 1.57) * 2.5;
      fill(s, polygon([[x - 1.2, y], [x + 1.2, y], [x + 0.3, y + 5]]), M.bone, { relief: 1, base: 0.65 });
    }
    if (o.sash) {
      fill(s, union(capsule(MID + 2, MID + 8, MID + 4, MID + H, 1.6, 1.4), capsule(MID + 5, MID + 8, MID + 9, MID + H - 2, 1.5, 1.2)), strap, { relief: 1.5, base: 0.45 });
      fill(s, ellipse(MID + 3, MID + 7.5, 3, 2.5), strap, { relief: 1.5, base: 0.6 });
    } else {
      fill(s, box(MID - 3.5, MID + 4.5, MID + 3.5, MID + 10.5, 1), buckle, { relief: 1.5, base: 0.6, contrast: 1.1 });
      flat(s, box(MID - 1.5, MID + 6.5, MID + 1.5, MID + 8.5), strap[2]);
      flat(s, box(MID - 0.3, MID + 6.5, MID + 0.7, MID + 8.5), buckle[6]);
    }
    if (o.marks) runes(s, [[MID - 10, MID + 3], [MID - 6, MID + 6], [MID + 7, MID + 5], [MID + 10, MID + 2]], o.marks, 3);
  };
}

