// The mage: navy robe and peaked hood with gold trims, a long grey beard, and a staff whose forked gold
// head holds a glowing cyan crystal. Winding up, the free hand gathers a spark behind him; the
// release thrusts the staff and the hand forward in a flash.

import { capsule, ellipse, polygon, union } from '../kit/shapes.js';
import { fill, flat } from '../kit/shade.js';
import { ARCANE, BEARD, GOLD, LEATHER, NAVY, SKIN } from './palette.js';
import { halo, orb } from './glow.js';
import { paintCaster } from './robe.js';

const OUTFIT = {
  ramps: { cloth: NAVY, metal: GOLD, skin: SKIN, leather: LEATHER },
  parts: { head: 'skin', torso: 'cloth', hips: 'cloth', upperArm: 'cloth', forearm: 'cloth', hand: 'skin',
    thigh: 'cloth', shin: 'cloth', foot: 'leather' },
  headwear: { kind: 'hood', material: 'cloth' },
  skirt: { material: 'cloth', length: 0.88, flare: 3.2 },
  build: { chest: 1.05, waist: 1.2, arms: 1.1, legs: 1 },
};

/** The staff's gold fork and its crystal, whose tone and halo grow with the glow. */
function staffHead({ solid, back, front }, [tx, ty], [ux, uy], glow) {
  const at = (k) => [tx + ux * k, ty + uy * k];
  const [px, py] = [-uy, ux];
  const fork = (side) => capsule(...at(-1), at(2)[0] + px * side * 2.6, at(2)[1] + py * side * 2.6, 1, 0.7);
  fill(solid, union(ellipse(...at(-1.5), 2.2, 1.4), fork(-1), fork(1)), GOLD, { relief: 1.2, base: 0.6, contrast: 1.2 });
  const [cx, cy] = at(2.5);
  halo(back, [cx, cy], 4 + glow * 2, ARCANE[3], 0.35 + glow * 0.2);
  fill(solid, polygon([[cx, cy - 4.2], [cx + 2.5, cy - 0.2], [cx, cy + 2.8], [cx - 2.5, cy - 0.2]]), ARCANE,
    { relief: 1.2, base: 0.45 + glow * 0.2, contrast: 1.3, dither: 0.2 });
  flat(front, ellipse(cx - 0.5, cy - 1.2, 0.6, 0.9), ARCANE[5]);
}

// The hood's peak droops behind the head; the beard hangs from the chin in its shadow.
function body({ solid }, j) {
  const [hx, hy] = j.head;
  const s = j.scale;
  fill(solid, polygon([[hx - 1 * s, hy - 4.9 * s], [hx - 4.6 * s, hy - 3.6 * s], [hx - 7.4 * s, hy + 0.6 * s],
    [hx - 4.6 * s, hy - 0.4 * s], [hx - 2 * s, hy - 1 * s]]), NAVY, { relief: 2, base: 0.5, rim: 0.3 });
  fill(solid, polygon([[hx + 0.4 * s, hy + 2 * s], [hx + 3.6 * s, hy + 2.4 * s], [hx + 2.8 * s, hy + 7.5 * s],
    [hx + 1.2 * s, hy + 9.6 * s], [hx + 0.6 * s, hy + 5 * s]]), BEARD, { relief: 1.6, base: 0.55, contrast: 0.8 });
  flat(solid, capsule(hx + 1.4 * s, hy - 0.6 * s, hx + 3.2 * s, hy - 0.9 * s, 0.5), BEARD[4]);
}

// Motes spiral in towards the orb.
function charge(cell, hand, glow) {
  orb(cell, hand, glow, ARCANE);
  for (let i = 0; i < 5; i++) {
    const angle = i * 1.3 + glow;
    const r = 4 + i * 1.1 + glow;
    cell.front.put(hand[0] + Math.cos(angle) * r, hand[1] + Math.sin(angle) * r, ARCANE[4 + (i % 2)], 0.9);
  }
}

export const paintMage = (pose) => paintCaster(pose, OUTFIT, { staffHead, body, charge });
