// The shared human figure, seen from the side and facing right, posed by a few joint targets and
// dressed by an outfit. Every hero and caster paints its body with it, so proportions, lighting
// and the inner lines between overlapping limbs match across classes.
//
// Units: a standing figure is 48 units tall. x grows towards the facing side (right), y grows
// down, and (0, 0) is the ground under the standing pelvis. paintFigure maps one unit to `scale`
// pixels from the pixel origin (ox, oy); the soles of a standing figure end on pixel row oy - 1.
//
// Pose (every field optional; STAND holds the defaults):
//   pelvis [x, y]   hip centre, [0, -24] standing; lower it to crouch or bob
//   lean            torso tilt in radians, positive leans forward (towards +x)
//   head            head tilt in radians, positive nods forward
//   near, far       the limbs nearer to and farther from the viewer, each
//                   { hand: [x, y], foot: [x, y], elbow?: [x, y], knee?: [x, y], toe?: radians }
//                   hand and foot are targets (foot = the sole under the ankle, y 0 on the
//                   ground, toe > 0 points the toes down); knees are solved to bend forward and
//                   elbows back, unless given.
// Outfit:
//   ramps     { name: colours, darkest first } the materials: cloth, metal, leather, skin…
//   parts     { head, torso, hips, upperArm, forearm, hand, thigh, shin, foot, hair?, shoulder?,
//             belt? } each the name of a ramp; shoulder (pauldron), belt and hair are optional
//   headwear  null or { kind: 'helm' | 'kettle' | 'hood' | 'cap', material }
//   skirt     null or { material, length (0 waist … 1 ground), flare (units) } tabard, kilt, robe
//   cape      null or { material, length (0 … 1 of the shoulder height) }
//   build     { chest, waist, arms, legs } girth factors, 1 = average
//   finish    { ramp name: fill options } overrides of how a material is shaded (ramps named
//             cloth, metal, leather and skin have their own defaults; `folds: true` adds cloth folds)
// Hooks: hooks.back, .far, .body and .near are called after that depth layer (back: behind
// everything; far: after the far limbs; body: after torso and head; near: last) with
// (surface, joints) so weapons, shields and quivers sit at the right depth. `joints` is in pixels:
// { scale, pelvis, chest, neck, head, headRadius, lean, tilt, near, far } with near and far
// { shoulder, elbow, hand, hip, knee, ankle, heel, toe }, each an [x, y] point.
// jointsOf(pose) answers the same points in units, before placing.

import { OUTLINE } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { blend, capsule, circle, cut, ellipse, polygon, union } from '../kit/shapes.js';
import { fill, flat } from '../kit/shade.js';
import { grain } from '../kit/texture.js';

/** The relaxed standing pose, in units. */
export const STAND = Object.freeze({
  pelvis: [0, -24],
  lean: 0,
  head: 0,
  near: { hand: [1, -21], foot: [0.5, 0] },
  far: { hand: [-1, -21], foot: [-0.5, 0] },
});

const LEN = { thigh: 11, shin: 10.5, upper: 8.2, fore: 7.6, torso: 13.5, neck: 3.4 };
const ANKLE = 2;

/** Position of the joint between a root and a target with limb lengths l1, l2; side ±1 picks the bend. */
function solve(root, target, l1, l2, side) {
  const dx = target[0] - root[0];
  const dy = target[1] - root[1];
  const d = Math.min(l1 + l2 - 1e-6, Math.max(Math.abs(l1 - l2) + 1e-6, Math.hypot(dx, dy)));
  const a = Math.acos((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d));
  const t = Math.atan2(dy, dx) + side * a;
  return [root[0] + l1 * Math.cos(t), root[1] + l1 * Math.sin(t)];
}

const along = (p, angle, l) => [p[0] + Math.sin(angle) * l, p[1] - Math.cos(angle) * l];

/** The pose's joints in units: pelvis, chest, neck, head centre, and per side the limb chain. */
export function jointsOf(pose) {
  const p = { ...STAND, ...pose };
  const pelvis = p.pelvis;
  const neck = along(pelvis, p.lean, LEN.torso);
  const chest = along(pelvis, p.lean, LEN.torso * 0.62);
  const head = along(neck, p.lean * 0.6 + p.head, LEN.neck + 2.3);
  // Seen three-quarters from the front, the far shoulder shows ahead of the chest and the near
  // one behind it; the hips part the other way.
  const side = (s, dx) => {
    const limb = { ...STAND[s], ...p[s] };
    const shoulder = [neck[0] + dx * 3.4 - 0.2, neck[1] + 1.8];
    const hip = [pelvis[0] - dx * 1.5, pelvis[1]];
    const toe = limb.toe ?? 0;
    const ankle = [limb.foot[0], limb.foot[1] - ANKLE];
    return {
      shoulder,
      elbow: limb.elbow ?? solve(shoulder, limb.hand, LEN.upper, LEN.fore, 1),
      hand: limb.hand,
      hip,
      knee: limb.knee ?? solve(hip, ankle, LEN.thigh, LEN.shin, -1),
      ankle,
      toe: [ankle[0] + 3.2 * Math.cos(toe), ankle[1] + 0.85 + 3.2 * Math.sin(toe)],
      heel: [ankle[0] - 0.6, ankle[1] + 0.5],
    };
  };
  return { pelvis, chest, neck, head, near: side('near', -0.4), far: side('far', 0.4), lean: p.lean, tilt: p.head };
}

const FINISH = {
  metal: { relief: 2.2, base: 0.48, contrast: 1.25, dither: 0.3, gradient: 0.1 },
  skin: { relief: 2.5, base: 0.55, contrast: 0.85 },
  leather: { relief: 2, base: 0.45, contrast: 0.8 },
  cloth: { relief: 2.6, base: 0.52, contrast: 0.95 },
};

// A one-pixel dark line round `shape` wherever it lies over something already painted, so a
// limb in front of the body stays readable at sprite size.
function innerLine(surface, shape) {
  const [x0, y0, x1, y1] = shape.box.map((v, i) => (i < 2 ? Math.floor(v) - 2 : Math.ceil(v) + 2));
  for (let y = Math.max(0, y0); y <= Math.min(surface.h - 1, y1); y++) {
    for (let x = Math.max(0, x0); x <= Math.min(surface.w - 1, x1); x++) {
      const d = shape.d(x + 0.5, y + 0.5);
      if (d >= 0 && d < 1 && surface.alpha(x, y) > 0) surface.put(x, y, OUTLINE);
    }
  }
}

/**
 * Paints the figure and answers its joints in pixels.
 * @param {import('../kit/surface.js').Surface} surface
 * @param {object} pose see the header
 * @param {object} outfit see the header
 * @param {{ox: number, oy: number, scale: number, hooks?: object}} place
 */
export function paintFigure(surface, pose, outfit, { ox, oy, scale, hooks = {} }) {
  const u = jointsOf(pose);
  const px = (p) => [ox + p[0] * scale, oy + p[1] * scale];
  const build = { chest: 1, waist: 1, arms: 1, legs: 1, ...outfit.build };
  const j = {
    scale,
    pelvis: px(u.pelvis), chest: px(u.chest), neck: px(u.neck), head: px(u.head),
    headRadius: 4.6 * scale, lean: u.lean, tilt: u.tilt,
  };
  for (const s of ['near', 'far']) j[s] = Object.fromEntries(Object.entries(u[s]).map(([k, v]) => [k, px(v)]));
  const r = (units) => units * scale;
  const paint = (shape, part, shadow = 0, extra = {}) => {
    const name = outfit.parts[part] ?? part;
    const ramp = outfit.ramps[name];
    if (!ramp) return;
    const finish = { ...FINISH[name], ...outfit.finish?.[name], ...extra };
    const tone = name === 'cloth' || finish.folds ? grain(7, 3 * scale, 0.35) : undefined;
    const base = (finish.base ?? 0.5) - shadow;
    fill(surface, shape, ramp, { tone, ...finish, base, relief: (finish.relief ?? 2.5) * scale });
  };

  const legShapes = (l) => ({
    thigh: capsule(...l.hip, ...l.knee, r(3.4 * build.legs), r(2.6 * build.legs)),
    shin: capsule(...l.knee, ...l.ankle, r(2.5 * build.legs), r(1.9 * build.legs)),
    foot: capsule(...l.heel, ...l.toe, r(1.6), r(1.25)),
  });
  const armShapes = (l) => ({
    upperArm: capsule(...l.shoulder, ...l.elbow, r(2.6 * build.arms), r(2.1 * build.arms)),
    forearm: capsule(...l.elbow, ...l.hand, r(2.2 * build.arms), r(1.7 * build.arms)),
    hand: circle(...l.hand, r(1.75)),
    shoulder: outfit.parts.shoulder ? ellipse(l.shoulder[0], l.shoulder[1] - r(0.2), r(3), r(2.4)) : null,
  });
  const limb = (shapes, order, shadow) => {
    const present = order.map((k) => shapes[k]).filter(Boolean);
    innerLine(surface, union(...present));
    for (const k of order) if (shapes[k]) paint(shapes[k], k, shadow);
  };

  if (outfit.cape) paintCape(surface, j, outfit, paint);
  hooks.back?.(surface, j);
  limb(legShapes(j.far), ['thigh', 'shin', 'foot'], 0.2);
  limb(armShapes(j.far), ['upperArm', 'forearm', 'hand'], 0.22);
  hooks.far?.(surface, j);

  const torso = blend(r(2.5),
    ellipse(j.chest[0] + r(0.2), j.chest[1], r(5.4 * build.chest), r(5.8)),
    capsule(...j.pelvis, ...j.chest, r(4 * build.waist), r(4.4 * build.waist)),
    ellipse(j.pelvis[0], j.pelvis[1] + r(0.4), r(4.4 * build.waist), r(3)));
  const neckShape = capsule(...j.neck, j.head[0] - r(0.6), j.head[1] + r(1.5), r(1.5), r(1.4));
  innerLine(surface, union(torso, neckShape));
  paint(neckShape, 'head', 0.1);
  paint(torso, 'torso');
  paintWaist(j, build, paint);
  paintHead(surface, j, outfit, paint);
  hooks.body?.(surface, j);

  limb(legShapes(j.near), ['thigh', 'shin', 'foot'], 0);
  if (outfit.skirt) paintSkirt(surface, j, outfit.skirt, build, paint);
  if (outfit.parts.belt) paintBelt(j, build, paint);
  limb(armShapes(j.near), ['upperArm', 'forearm', 'shoulder', 'hand'], 0);
  hooks.near?.(surface, j);
  return j;
}

// Hips: the trousers' seat between the legs.
function paintWaist(j, build, paint) {
  const s = j.scale;
  const hips = blend(1.5 * s,
    ellipse(j.pelvis[0], j.pelvis[1] + 0.6 * s, 4.4 * build.waist * s, 2.8 * s),
    capsule(...j.far.hip, ...j.near.hip, 3 * build.legs * s));
  paint(hips, 'hips');
}

// The belt across the waist, over a tabard or tunic when there is one.
function paintBelt(j, build, paint) {
  const s = j.scale;
  const belt = capsule(j.pelvis[0] - 4.3 * build.waist * s, j.pelvis[1] - 1.6 * s,
    j.pelvis[0] + 4.4 * build.waist * s, j.pelvis[1] - 1.6 * s, 0.9 * s);
  paint(belt, 'belt', 0, { contrast: 0.6 });
}

// Tabard, kilt or robe: hangs from the waist, wide enough to cover both thighs, the hem
// following the legs' spread.
function paintSkirt(surface, j, { material, length, flare = 1 }, build, paint) {
  const s = j.scale;
  const ground = Math.max(j.near.ankle[1], j.far.ankle[1]) + 2 * s;
  const hemY = j.pelvis[1] + (ground - j.pelvis[1]) * length;
  const atHem = (l) => {
    const t = Math.min(1, (hemY - l.hip[1]) / Math.max(1, l.knee[1] - l.hip[1]));
    return l.hip[0] + (l.knee[0] - l.hip[0]) * t;
  };
  const xs = [atHem(j.near), atHem(j.far)];
  const back = Math.min(...xs) - (2.6 + flare) * s;
  const front = Math.max(...xs) + (2.4 + flare) * s;
  const top = j.pelvis[1] - 2.2 * s;
  const w = 4.4 * build.waist * s;
  const shape = polygon([
    [j.pelvis[0] - w, top], [j.pelvis[0] + w, top],
    [front, hemY], [(front + back) / 2, hemY + 0.8 * s], [back, hemY],
  ]);
  innerLine(surface, shape);
  paint(shape, material, 0, { relief: 2, folds: true });
}

// A cape from the shoulders, swinging back as the body leans into a run.
function paintCape(surface, j, { cape }, paint) {
  const s = j.scale;
  const top = [j.neck[0] - 1.5 * s, j.neck[1] + 1 * s];
  const drop = (j.far.ankle[1] - top[1]) * cape.length;
  const sway = Math.max(0, j.lean) * 14 * s;
  const hem = [top[0] - 3 * s - sway, top[1] + drop - sway * 0.3];
  const shape = polygon([
    [top[0] + 1.5 * s, top[1] - 0.5 * s], [top[0] - 3 * s, top[1]],
    [hem[0] - 3 * s, hem[1]], [hem[0] + 2 * s, hem[1] + 0.8 * s], [top[0] + 2 * s, top[1] + drop * 0.5],
  ]);
  paint(shape, cape.material, 0.15, { folds: true });
}

// Head with face, hair and headwear. The face sits on the right, towards the facing side.
function paintHead(surface, j, outfit, paint) {
  const s = j.scale;
  const [hx, hy] = j.head;
  const rad = j.headRadius;
  const kind = outfit.headwear?.kind;
  const skull = blend(1.2 * s, circle(hx, hy, rad), ellipse(hx + 1.6 * s, hy + 1.9 * s, 2.6 * s, 2.1 * s));
  innerLine(surface, skull);
  // The face turns away from the light; lift it so it still reads at sprite size.
  paint(skull, 'head', -0.14);
  if (kind !== 'helm' && kind !== 'hood') {
    flat(surface, circle(hx + 2.1 * s, hy + 0.2 * s, 0.55 * s), OUTLINE);
  }
  if (outfit.parts.hair && kind !== 'helm' && kind !== 'hood') {
    const hair = union(
      ellipse(hx - 1.2 * s, hy - 2 * s, 3.9 * s, 2.8 * s),
      ellipse(hx - 2.8 * s, hy + 0.8 * s, 2 * s, 3.4 * s));
    paint(hair, 'hair', 0, { contrast: 0.7 });
  }
  if (!kind) return;
  const m = outfit.headwear.material;
  if (kind === 'helm') {
    const helm = blend(s, circle(hx - 0.1 * s, hy - 0.2 * s, rad + 0.5 * s),
      capsule(hx - 2 * s, hy + 3.4 * s, hx + 2.5 * s, hy + 3.2 * s, 1.6 * s));
    paint(helm, m);
    flat(surface, capsule(hx + 0.8 * s, hy - 0.2 * s, hx + rad + 0.6 * s, hy - 0.2 * s, 0.45 * s), OUTLINE);
    const ridge = capsule(hx - 0.4 * s, hy - rad - 0.2 * s, hx + 2.6 * s, hy - rad + 0.7 * s, 0.35 * s);
    flat(surface, ridge, outfit.ramps[m].at(-2));
  } else if (kind === 'kettle') {
    paint(blend(s, circle(hx - 0.4 * s, hy - 1.5 * s, rad - 0.5 * s),
      capsule(hx - rad - 1.4 * s, hy - 0.7 * s, hx + rad + 1.6 * s, hy - 0.9 * s, 0.7 * s)), m);
  } else if (kind === 'cap') {
    paint(ellipse(hx - 0.5 * s, hy - 1.6 * s, rad, 2.8 * s), m);
  } else if (kind === 'hood') {
    const hood = union(
      circle(hx - 0.6 * s, hy - 0.4 * s, rad + 0.9 * s),
      capsule(hx - 3.5 * s, hy, j.neck[0] - 1.5 * s, j.neck[1] + 2 * s, 2.6 * s, 3 * s));
    const face = ellipse(hx + 2.4 * s, hy + 1.2 * s, 2.4 * s, 3 * s);
    paint(cut(hood, face), m, 0, { folds: true });
    flat(surface, circle(hx + 2.3 * s, hy + 0.4 * s, 0.55 * s), OUTLINE);
  }
}
