// The archer: a ranger in a crimson hood and tunic with a steel pauldron and vambraces, a longbow
// in the far hand and a quiver at the hip. 16 cells of 64 × 64 (4 × 4), soles on row 61 and
// their outline on 62; the 256 × 256 sheet is stretched to 1254 × 1254.

import { paintFigure } from './body.js';
import { RUN, WALK, holding, stride } from './gait.js';
import { HERO_RAMPS as R } from './palette.js';
import { atlasPng, sheet } from './sheet.js';
import { arrow, bow, quiver, reach, strap } from './weapons.js';

const CELL = 64;
const COLUMNS = 4;
const SCALE = 57 / 48;
const PX = 1 / SCALE;

const OUTFIT = {
  ramps: { cloth: R.crimson, metal: R.steel, leather: R.leather, boot: R.hair, skin: R.skin, hair: R.hair },
  parts: {
    head: 'skin', torso: 'cloth', hips: 'leather', upperArm: 'cloth', forearm: 'metal', hand: 'skin',
    thigh: 'leather', shin: 'boot', foot: 'boot', hair: 'hair', belt: 'leather', shoulder: 'metal',
  },
  headwear: { kind: 'hood', material: 'cloth' },
  skirt: { material: 'cloth', length: 0.34, flare: 0.2 },
};

const GEAR = { wood: R.wood, grip: R.leather, string: '#d8c8a0', metal: R.steel, fletch: R.fletch, leather: R.leather };

/**
 * A pose with the bow at `bowAngle` in the far hand; `drawn` pulls the string to the near hand,
 * `nocked` sets an arrow on it.
 */
const at = (pelvisY, lean, near, far, bowAngle, { drawn = false, nocked = false } = {}) => ({
  body: { pelvis: [0, pelvisY], lean, near, far }, bowAngle, drawn, nocked,
});

const idle = (bob) => at(-23.6 + bob, 0.03,
  { hand: [-1.2, -21.6 + bob], foot: [2.8, 0] }, { hand: [7, -23 + bob], foot: [-2.8, 0] }, -0.08);
const moving = (phase, gait, bowHand, bowAngle) => ({ body: holding(stride(phase, gait), { far: bowHand }), bowAngle });
const stance = (near, far) => [{ hand: near, foot: [4.6, 0] }, { hand: far, foot: [-4, 0] }];

const POSES = [
  idle(0),
  idle(PX),
  ...[0, 1, 2, 3].map((i) => moving(i / 4, WALK, [7, -23.4], -0.05)),
  ...[0, 1, 2, 3].map((i) => moving(i / 4, RUN, [6.4, -27], 0.55)),
  // Shot: reach the hip quiver, nock, half draw, full draw, release, recover.
  at(-23.4, 0.08, ...stance([-4.4, -25], [5, -25.4]), 0.3),
  at(-23.4, 0.04, ...stance([4.6, -30.4], [8.4, -31]), 0.06, { nocked: true }),
  at(-23.4, 0.02, ...stance([1.6, -31.6], [9.8, -31.6]), 0.02, { drawn: true, nocked: true }),
  at(-23.4, -0.02, ...stance([-1.6, -33.4], [11, -32]), 0, { drawn: true, nocked: true }),
  at(-23.4, -0.04, ...stance([-5, -32.4], [11.2, -32]), 0),
  at(-23.5, 0.02, ...stance([-0.6, -24], [7, -27]), 0.15),
];

/** Paints cell `i` of the archer sheet on `surface`. */
function paintArcher(surface, i) {
  const { body, bowAngle, drawn, nocked } = POSES[i];
  const ox = (i % COLUMNS) * CELL + 32;
  const oy = Math.floor(i / COLUMNS) * CELL + 62;
  paintFigure(surface, body, OUTFIT, {
    ox, oy, scale: SCALE,
    hooks: {
      body: (s, j) => {
        strap(s, j.near.shoulder, [j.pelvis[0] - 3.6 * j.scale, j.pelvis[1] - 2.2 * j.scale], j.scale, R.leather);
      },
      back: (s, j) => quiver(s, [j.pelvis[0] - 7.4 * j.scale, j.pelvis[1] - 4 * j.scale], -0.4, j.scale, GEAR),
      // The bow is held out in front of the body, so it is painted over it.
      near: (s, j) => {
        bow(s, j.far.hand, bowAngle, j.scale, GEAR, { nock: drawn ? j.near.hand : null, height: 24 });
        if (nocked) arrow(s, reach(j.near.hand, Math.PI / 2, -0.6 * j.scale), Math.PI / 2, j.scale, GEAR, 15);
      },
    },
  });
}

/** PNG bytes of the archer's atlas, 1254 × 1254. */
export const archerAtlas = () => atlasPng(sheet(CELL * COLUMNS, CELL * 4, POSES.length, paintArcher),
  { w: 1254, h: 1254 });
