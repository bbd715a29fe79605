// The warrior: an armoured knight, steel plate under a navy tabard and cape, sword in the near
// hand, heater shield on the far arm. 24 cells of 64 × 64 (6 × 4), soles on row 61 and their
// outline on 62, enlarged ×4.

import { paintFigure } from './body.js';
import { RUN, WALK, holding, stride } from './gait.js';
import { HERO_RAMPS as R } from './palette.js';
import { atlasPng, sheet } from './sheet.js';
import { plume, shield, sword } from './weapons.js';

const CELL = 64;
const COLUMNS = 6;
const SCALE = 57 / 48;
const PX = 1 / SCALE;

const OUTFIT = {
  ramps: { cloth: R.navy, metal: R.steel, leather: R.leather, skin: R.skin },
  parts: {
    head: 'skin', torso: 'cloth', hips: 'cloth', upperArm: 'metal', forearm: 'metal', hand: 'leather',
    thigh: 'metal', shin: 'metal', foot: 'leather', shoulder: 'metal', belt: 'leather',
  },
  headwear: { kind: 'helm', material: 'metal' },
  skirt: { material: 'cloth', length: 0.3, flare: 0 },
  cape: { material: 'cloth', length: 0.78 },
  build: { chest: 1.08, arms: 1.08 },
};

/** A pose with the sword at `angle` (radians from straight up) and the shield tilted by `tilt`. */
const at = (pelvisY, lean, near, far, angle, tilt = 0) => ({
  body: { pelvis: [0, pelvisY], lean, near, far }, angle, tilt,
});

const guard = (bob) => at(-23.4 + bob, 0.05,
  { hand: [1.6, -21.6 + bob], foot: [3.4, 0] }, { hand: [5.6, -27.4 + bob], foot: [-3.4, 0] }, 2.1);

const moving = (phase, gait, shieldHand, angle) => ({
  body: holding(stride(phase, gait), { far: shieldHand }), angle, tilt: 0.1,
});

const POSES = [
  guard(0),
  guard(PX),
  ...[0, 1, 2, 3, 4, 5].map((i) => moving(i / 6, WALK, [5.4, -27], 2.0)),
  ...[0, 1, 2, 3, 4, 5].map((i) => moving(i / 6, RUN, [7.4, -28.5], 1.6)),
  // Overhead cut: anticipation, compact wind-up, impact down-right, follow-through, recoil, guard.
  at(-23.6, -0.06, { hand: [-2.6, -33.5], foot: [3, 0] }, { hand: [4.4, -28.4], foot: [-4.4, 0] }, -0.7),
  at(-23.4, -0.1, { hand: [-0.6, -38.5], foot: [3.4, 0] }, { hand: [4.6, -29], foot: [-4.6, 0] }, -1.55),
  at(-22, 0.34, { hand: [9.4, -27], foot: [7, 0] }, { hand: [3.6, -25.6], foot: [-5.2, 0] }, 2.15, 0.3),
  at(-21.6, 0.4, { hand: [6.6, -19.6], foot: [7, 0] }, { hand: [2.6, -24.6], foot: [-5.2, 0] }, 2.75, 0.35),
  at(-22.6, 0.18, { hand: [6.8, -27.4], foot: [5.4, 0] }, { hand: [5, -26.6], foot: [-4.6, 0] }, 1.2, 0.15),
  at(-23.2, 0.08, { hand: [2.2, -22.4], foot: [4, 0] }, { hand: [5.6, -27.4], foot: [-3.8, 0] }, 1.8),
  // Thrust: pull back, lunge to full reach, retract, guard.
  at(-23.2, -0.08, { hand: [-3.6, -27.6], foot: [3, 0] }, { hand: [5, -28.4], foot: [-4.6, 0] }, 1.57),
  at(-21.4, 0.32, { hand: [8.6, -28.4], foot: [8.4, 0] }, { hand: [1.2, -27], foot: [-6.6, 0] }, 1.6, 0.2),
  at(-22.6, 0.14, { hand: [3.4, -26.6], foot: [5.4, 0] }, { hand: [4.4, -27.4], foot: [-4.8, 0] }, 1.5),
  at(-23.3, 0.06, { hand: [1.6, -21.8], foot: [3.6, 0] }, { hand: [5.6, -27.4], foot: [-3.6, 0] }, 2),
];

/** Paints cell `i` of the warrior sheet on `surface`. */
function paintWarrior(surface, i) {
  const { body, angle, tilt } = POSES[i];
  const ox = (i % COLUMNS) * CELL + 32;
  const oy = Math.floor(i / COLUMNS) * CELL + 62;
  const gear = { metal: R.steel, grip: R.leather, face: R.navy };
  paintFigure(surface, body, OUTFIT, {
    ox, oy, scale: SCALE,
    hooks: {
      back: (s, j) => plume(s, j, OUTFIT.ramps.cloth),
      far: (s, j) => { if (angle < 0) sword(s, j.near.hand, angle, j.scale, gear); },
      body: (s, j) => shield(s, [j.far.hand[0] + 1.4 * j.scale, j.far.hand[1] + 1 * j.scale], tilt, j.scale, gear),
      near: (s, j) => { if (angle >= 0) sword(s, j.near.hand, angle, j.scale, gear); },
    },
  });
}

/** PNG bytes of the warrior's atlas, 1536 × 1024. */
export const warriorAtlas = () => atlasPng(sheet(CELL * COLUMNS, CELL * 4, POSES.length, paintWarrior), { scale: 4 });
