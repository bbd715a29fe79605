// The crossbowman: a soldier in a navy gambeson with steel kettle hat, pauldrons and greaves,
// carrying a heavy crossbow. Painted at the size the game shows it (tallest pose 51 pixels, every
// pose within 28 pixels of its feet) and enlarged ×5, so the game's shrink by exactly 0.2 gives
// these pixels back. 12 cells in a 4 × 3 grid.

import { paintFigure } from './body.js';
import { WALK, holding, stride } from './gait.js';
import { HERO_RAMPS as R } from './palette.js';
import { atlasPng, sheet } from './sheet.js';
import { crossbow, reach } from './weapons.js';

const GROW = 5;
const SIZE = [1448, 1086];
const COLUMNS = 4;
const ROWS = 3;
const SCALE = 1;

const OUTFIT = {
  ramps: { cloth: R.navy, metal: R.steel, leather: R.leather, skin: R.skin, hair: R.hair },
  parts: {
    head: 'skin', torso: 'cloth', hips: 'cloth', upperArm: 'cloth', forearm: 'leather', hand: 'leather',
    thigh: 'cloth', shin: 'metal', foot: 'leather', hair: 'hair', shoulder: 'metal', belt: 'leather',
  },
  headwear: { kind: 'kettle', material: 'metal' },
  skirt: { material: 'cloth', length: 0.3, flare: 0.3 },
  build: { chest: 1.12, waist: 1.08 },
};
const GEAR = { wood: R.wood, metal: R.steel, string: '#c9b68c', fletch: R.fletch };

/** Where the far hand holds the fore-stock of a crossbow gripped at `hand`. */
const foreHand = (hand, angle) => reach(hand, angle, 6.5);

/** A pose with the crossbow's trigger hand (near) at `hand`, pointing `angle`. */
const at = (pelvisY, lean, hand, feet, angle, { nearHand = hand, loaded = true, slack = false, lever = false } = {}) => ({
  body: {
    pelvis: [0, pelvisY], lean,
    near: { hand: nearHand, foot: feet[0] },
    far: { hand: foreHand(hand, angle), foot: feet[1] },
  },
  hand, angle, loaded, slack, lever,
});
// At rest and walking the crossbow is carried low, nose down and forward.
const CARRY = { hand: [3.4, -24.4], angle: 1.95 };
const idle = (bob) => at(-23.6 + bob, 0.04, [CARRY.hand[0], CARRY.hand[1] + bob], [[3, 0], [-3, 0]], CARRY.angle);
const walking = (phase) => ({
  ...idle(0),
  body: holding(stride(phase, WALK), { near: CARRY.hand, far: foreHand(CARRY.hand, CARRY.angle) }),
});

const POSES = [
  idle(0),
  idle(1 / SCALE),
  walking(0.25), walking(0.5), walking(0.75), walking(0),
  // Reload: crossbow nose down, hand on the lever, lever pulled, bolt placed; then aim, shoot, lower.
  at(-21.8, 0.38, [3.6, -25], [[5, 0], [-4.6, 0]], 2.8,
    { nearHand: [1.4, -27.4], loaded: false, slack: true, lever: true }),
  at(-22.2, 0.26, [3.6, -25], [[5, 0], [-4.6, 0]], 2.8, { nearHand: [-3.4, -30.4], loaded: false, lever: true }),
  at(-23, 0.1, [1, -25.4], [[4, 0], [-4, 0]], 1.85, { nearHand: [6, -27] }),
  at(-23.2, 0.04, [2.4, -29.4], [[4, 0], [-4.2, 0]], 1.7),
  at(-23.4, -0.08, [1.6, -32.4], [[4.2, 0], [-4.6, 0]], 1.48, { loaded: false, slack: true }),
  at(-23.4, 0.02, [3, -27], [[3.6, 0], [-3.8, 0]], 1.8, { loaded: false, slack: true }),
];

/** The brigandine's rivets: two rows of steel studs down the front of the gambeson. */
function rivets(surface, j) {
  for (let k = 0; k < 4; k++) {
    for (const dx of [1.4, 3.6]) {
      const along = (k * 2.2 - 3.6) * j.scale;
      surface.put(j.chest[0] + dx * j.scale - Math.sin(j.lean) * along, j.chest[1] + along, R.steel[6 - (k % 2)]);
    }
  }
}

/** Native origin (ground under the pelvis) of cell `i`, placed inside the atlas's cell bounds. */
function cellOrigin(i) {
  const [w, h] = SIZE.map((v) => v / GROW);
  const col = i % COLUMNS;
  const row = Math.floor(i / COLUMNS);
  return [Math.round((col + 0.5) * (w / COLUMNS)), Math.floor((row + 1) * (h / ROWS)) - 4];
}

/** Paints cell `i` of the crossbowman sheet on `surface`. */
function paintCrossbowman(surface, i) {
  const { body, hand, angle, loaded, slack, lever } = POSES[i];
  const [ox, oy] = cellOrigin(i);
  paintFigure(surface, body, OUTFIT, {
    ox, oy, scale: SCALE,
    hooks: {
      body: (s, j) => rivets(s, j),
      near: (s, j) => crossbow(s, [ox + hand[0] * j.scale, oy + hand[1] * j.scale], angle, j.scale, GEAR,
        { loaded, slack, lever: lever ? j.near.hand : null }),
    },
  });
}

/** PNG bytes of the crossbowman's atlas, 1448 × 1086. */
export const crossbowmanAtlas = () => atlasPng(
  sheet(Math.ceil(SIZE[0] / GROW), Math.ceil(SIZE[1] / GROW), POSES.length, paintCrossbowman),
  { scale: GROW, w: SIZE[0], h: SIZE[1] });
