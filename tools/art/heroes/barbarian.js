// The barbarian: a broad, bare-armed axe fighter with a fur mantle, crimson kilt and sash and a
// two-handed steel axe. Painted at a fifth of the atlas size,
// each pose standing in its own rectangle of the atlas: pelvis on the rectangle's pelvis column,
// feet on its bottom edge.

import { paintFigure } from './body.js';
import { RUN, WALK, holding, stride } from './gait.js';
import { HERO_RAMPS as R } from './palette.js';
import { atlasPng, sheet } from './sheet.js';
import { hash } from '../kit/noise.js';
import { blend, capsule, circle, ellipse } from '../kit/shapes.js';
import { fill, flat } from '../kit/shade.js';
import { axe, reach } from './weapons.js';
import { BARBARIAN_RECTANGLES as RECTANGLES } from '../../../desktop/frontend/dist/src/art/heroes.js';

// The game cuts the atlas by these rectangles (left, top, right, bottom, pelvis column), so the
// painter places each pose by the very same table.
export { RECTANGLES };
const SHRINK = 5;

const OUTFIT = {
  ramps: { cloth: R.crimson, metal: R.steel, leather: R.leather, skin: R.paleSkin, hair: R.hair, fur: R.fur },
  parts: {
    head: 'skin', torso: 'skin', hips: 'cloth', upperArm: 'skin', forearm: 'skin', hand: 'leather',
    thigh: 'skin', shin: 'leather', foot: 'fur', hair: 'hair', belt: 'cloth',
  },
  skirt: { material: 'cloth', length: 0.52, flare: 0.8 },
  cape: { material: 'fur', length: 0.36 },
  build: { chest: 1.25, waist: 0.92, arms: 1.45, legs: 1.2 },
  finish: { fur: { relief: 1.5, contrast: 0.7, folds: true } },
};
const GEAR = { wood: R.wood, metal: R.steel };
const SCALE = 0.96;

/** A pose with the axe in both hands at `angle`: the far hand grips the haft below the near one. */
const at = (pelvisY, lean, nearHand, feet, angle) => ({
  body: {
    pelvis: [0, pelvisY], lean,
    near: { hand: nearHand, foot: feet[0] },
    far: { hand: reach(nearHand, angle, -4.5), foot: feet[1] },
  },
  angle,
});
const moving = (phase, gait, hand, angle) => {
  const body = holding(stride(phase, gait), { near: hand, far: reach(hand, angle, -4.5) });
  return { body, angle };
};

// At rest the axe rides on the near shoulder, head up behind it.
const guard = (bob) => at(-22.6 + bob, 0.08, [5.6, -27.6 + bob], [[4, 0], [-4, 0]], -0.9);
const POSES = [
  guard(0),
  guard(1 / SCALE),
  ...[0, 1, 2, 3, 4, 5].map((i) => moving(i / 6, { ...WALK, drop: 1 }, [5.6, -27.6], -0.9)),
  ...[0, 1, 2, 3, 4, 5].map((i) => moving(i / 6, { ...RUN, stride: 6.5, drop: 2 }, [6.6, -27.4], -0.8)),
  // Overhead chop: backswing, axe overhead, impact low in front, follow-through, retract, guard.
  at(-22.6, -0.14, [-3.4, -30], [[3.6, 0], [-4.4, 0]], -0.9),
  at(-23, -0.16, [0.6, -45], [[4, 0], [-4.4, 0]], -2.2),
  at(-19.2, 0.5, [9.6, -22], [[7.6, 0], [-7, 0]], 2.0),
  at(-19.2, 0.45, [8.4, -20.4], [[7.6, 0], [-7, 0]], 2.05),
  at(-21.6, 0.2, [3.8, -25.4], [[5, 0], [-5.6, 0]], 0.55),
  at(-22.2, 0.1, [5.6, -27.2], [[4.2, 0], [-4.2, 0]], -0.85),
  null,
  // Cleave: a level sweep through the enemy and past.
  at(-21, 0.35, [12, -26], [[8.4, 0], [-6, 0]], 1.62),
  at(-21.2, 0.3, [8, -24.6], [[7, 0], [-6, 0]], 2.3),
  at(-22.2, 0.1, [5.6, -27.2], [[4.2, 0], [-4.2, 0]], -0.85),
];

/** Shadow lines under the chest and down the belly, so the bare torso reads as muscle. */
function muscles(surface, j) {
  const s = j.scale;
  const at = (x, y) => [j.chest[0] + x * s - Math.sin(j.lean) * y * s, j.chest[1] + y * s];
  const shade = OUTFIT.ramps.skin[2];
  flat(surface, capsule(...at(0.8, 3), ...at(5.2, 2.2), 0.5), shade);
  for (const y of [5.4, 7.6]) flat(surface, capsule(...at(2.6, y), ...at(4.6, y - 0.3), 0.45), shade);
}

/** The sash's knotted end hanging at the front of the kilt, swinging back as he leans. */
function sashEnd(surface, j) {
  const s = j.scale;
  const knot = [j.pelvis[0] + 3.2 * s, j.pelvis[1] - 1.4 * s];
  const end = [knot[0] + 0.6 * s - j.lean * 6 * s, knot[1] + 9 * s];
  fill(surface, capsule(...knot, ...end, 1.5 * s, 1.1 * s), OUTFIT.ramps.cloth,
    { relief: 1.2 * s, base: 0.62, contrast: 0.9, rim: 0.3 });
}

/** The fur mantle over the shoulders, the near arm's included. */
function mantle(surface, j) {
  const s = j.scale;
  const shape = blend(1.5 * s, ellipse(j.neck[0] - 1 * s, j.neck[1] + 1.2 * s, 5 * s, 2.4 * s),
    circle(j.near.shoulder[0], j.near.shoulder[1] - 0.4 * s, 2.6 * s));
  fill(surface, shape, OUTFIT.ramps.fur, { relief: 1.5 * s, base: 0.6, contrast: 0.7,
    tone: (x, y, t) => t + (hash(x, y, 3) - 0.5) * 0.5 });
}

/** Paints source frame `i` on the sheet, a fifth of the atlas's size. */
function paintBarbarian(surface, i) {
  // Source frame 20 reuses frame 18's rectangle, so it has no pose of its own.
  if (!POSES[i]) return;
  const { body, angle } = POSES[i];
  const onShoulder = angle < 0 && body.near.hand[0] > 3;
  const behind = angle < 0 && !onShoulder;
  const [, , , bottom, pelvis] = RECTANGLES[i];
  paintFigure(surface, body, OUTFIT, {
    ox: pelvis / SHRINK + 0.5, oy: bottom / SHRINK - 1, scale: SCALE,
    hooks: {
      // Raised behind the head the axe is hidden by the body; carried or swung it is in front.
      far: (s, j) => { if (behind) axe(s, j.near.hand, angle, j.scale, GEAR); },
      body: muscles,
      near: (s, j) => {
        sashEnd(s, j);
        mantle(s, j);
        if (!behind) axe(s, j.near.hand, angle, j.scale, GEAR, { back: onShoulder });
      },
    },
  });
}

/** PNG bytes of the barbarian's atlas, 1536 × 1024. */
export const barbarianAtlas = () => atlasPng(
  sheet(Math.ceil(1536 / SHRINK), Math.ceil(1024 / SHRINK), POSES.length, paintBarbarian),
  { scale: SHRINK, w: 1536, h: 1024 });
