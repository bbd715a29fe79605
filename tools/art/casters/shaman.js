// The shaman: forest-green robe with copper trims, a shaggy fur mantle, a bead necklace, a
// feathered headband, and a carved staff crowned by a horned bone skull with a jade-lit eye. Casting, the
// free hand gathers jade light and drifting leaves.

import { capsule, circle, ellipse, polygon, union } from '../kit/shapes.js';
import { fill, flat } from '../kit/shade.js';
import { hash, noise } from '../kit/noise.js';
import { BEAD_RED, BEAD_TEAL, BONE, COPPER, FEATHER, FOREST, FUR, HAIR, JADE, LEATHER, SKIN } from './palette.js';
import { grain } from '../kit/texture.js';
import { tube } from '../kit/strokes.js';
import { leaf } from './leaf.js';
import { halo, orb } from './glow.js';
import { paintCaster } from './robe.js';

const OUTFIT = {
  ramps: { cloth: FOREST, metal: COPPER, skin: SKIN, leather: LEATHER },
  parts: { head: 'skin', torso: 'cloth', hips: 'cloth', upperArm: 'cloth', forearm: 'cloth', hand: 'skin',
    thigh: 'cloth', shin: 'cloth', foot: 'leather' },
  headwear: null,
  skirt: { material: 'cloth', length: 0.86, flare: 3 },
  build: { chest: 1.15, waist: 1.25, arms: 1.15, legs: 1.05 },
};

/** A feather from quill to tip, its vane lightening towards the tip and a dark band near it. */
function feather(surface, [qx, qy], [tx, ty], width) {
  fill(surface, capsule(qx, qy, tx, ty, width * 0.4, width), FEATHER, { relief: 1, base: 0.65, contrast: 0.7 });
  const band = [qx + (tx - qx) * 0.72, qy + (ty - qy) * 0.72];
  flat(surface, circle(...band, width * 0.8), BEAD_RED[1]);
}

// Hair swept back off the face, braid, shaggy fur mantle, bead necklace, headband and feathers.
function body({ solid }, j) {
  const [hx, hy] = j.head;
  const s = j.scale;
  fill(solid, union(ellipse(hx - 1.8 * s, hy - 2.3 * s, 3.3 * s, 2.3 * s), ellipse(hx - 2.8 * s, hy + 0.4 * s, 1.9 * s, 3.2 * s)), HAIR,
    { relief: 1.5, base: 0.5, contrast: 0.8 });
  fill(solid, capsule(hx - 3.4 * s, hy + 1 * s, hx - 4 * s, hy + 9 * s, 1.3 * s, 0.9 * s), HAIR,
    { relief: 1.2, base: 0.5, tone: (x, y, t) => t + ((y & 3) < 2 ? 0.15 : -0.1) });
  const [nx, ny] = j.neck;
  const cape = ellipse(nx - 0.6 * s, ny + 2.6 * s, 6 * s, 3.6 * s);
  const mantle = {
    // The lower edge breaks into tufts.
    d: (x, y) => cape.d(x, y) + (y > ny + 2.6 * s ? (noise(x, 0, 1.6, 41) - 0.35) * 4 : 0),
    box: [cape.box[0], cape.box[1], cape.box[2], cape.box[3] + 2],
  };
  fill(solid, mantle, FUR, { relief: 2.5, base: 0.55, tone: grain(43, 1.5, 0.45, { octaves: 1 }) });
  // The necklace hangs in a curve down the chest, a bone claw at its lowest point.
  const beads = Array.from({ length: 5 }, (_, i) => [nx + (1 + i * 0.9) * s, ny + (1.8 + i * 1.15 - (i * i) * 0.08) * s]);
  beads.forEach(([x, y], i) => fill(solid, circle(x, y, 1.05), i % 2 ? BEAD_TEAL : BEAD_RED, { relief: 1, base: 0.65, dither: 0 }));
  const [bx, by] = beads.at(-1);
  fill(solid, polygon([[bx - 0.6, by + 0.6], [bx + 1.4, by + 0.4], [bx + 1.2, by + 3.6]]), BONE, { relief: 1, base: 0.75 });
  fill(solid, capsule(hx - 3.9 * s, hy - 1.9 * s, hx + 3.5 * s, hy - 1.5 * s, 0.75 * s), COPPER, { relief: 1, base: 0.6, contrast: 1.2 });
  feather(solid, [hx - 3 * s, hy - 2 * s], [hx - 7.5 * s, hy - 6.5 * s], 1.2);
  feather(solid, [hx - 3.4 * s, hy - 1.2 * s], [hx - 8.4 * s, hy - 3 * s], 1.1);
  flat(solid, capsule(hx + 1.6 * s, hy + 1.2 * s, hx + 3.4 * s, hy + 1.1 * s, 0.45), BEAD_RED[2]);
}

/**
 * A horned bone skull on a copper collar, facing the foe, its eye lit jade; feathers hang from
 * the collar.
 */
function staffHead({ solid, back, front }, [tx, ty], [ux, uy], glow) {
  const at = (k) => [tx + ux * k, ty + uy * k];
  fill(solid, union(ellipse(...at(-1.4), 1.9, 1.2), ellipse(...at(-3.2), 1.7, 1)), COPPER, { relief: 1, base: 0.6, contrast: 1.2 });
  for (const side of [-1, 1]) {
    const [rx, ry] = at(-2.2);
    feather(solid, [rx + side * 1.2, ry], [rx + side * 2.6, ry + 6.5], 0.9);
  }
  const [cx, cy] = at(2.4);
  halo(back, [cx, cy], 4 + glow * 2, JADE[3], 0.3 + glow * 0.2);
  const horn = [[cx - 0.5, cy - 2.2], [cx - 3.4, cy - 3], [cx - 5, cy - 0.6], [cx - 4, cy + 1.8], [cx - 2.4, cy + 1.6]];
  fill(solid, tube(horn, 1.5, 1.5 - (horn.length - 1) * 0.25), BONE,
    { relief: 1, base: 0.45, tone: (x, y, t) => t + ((x + y) % 3 === 0 ? -0.15 : 0) });
  fill(solid, union(ellipse(cx, cy - 0.5, 3, 2.7), polygon([[cx, cy - 1], [cx + 4.2, cy + 0.4], [cx + 3.6, cy + 2.6], [cx - 0.4, cy + 2.6]])),
    BONE, { relief: 1.6, base: 0.62, contrast: 1 });
  flat(solid, circle(cx + 1.1, cy - 0.4, 1.15), BONE[0]);
  flat(solid, circle(cx + 3.3, cy + 0.9, 0.5), BONE[0]);
  flat(solid, capsule(cx + 0.6, cy + 2.2, cx + 3.2, cy + 2.2, 0.35), BONE[1]);
  flat(front, circle(cx + 1.2, cy - 0.3, 0.55), JADE[Math.min(5, 3 + Math.round(glow * 1.2))]);
}

// Leaves whirl round the orb.
function charge(cell, [x, y], glow) {
  const { front } = cell;
  orb(cell, [x, y], glow, JADE);
  for (let i = 0; i < 4; i++) {
    const angle = hash(i, 17) * Math.PI * 2;
    const r = 3.5 + glow * 2 + hash(i, 18) * 2;
    const [lx, ly] = [x + Math.cos(angle) * r, y + Math.sin(angle) * r];
    flat(front, leaf(lx, ly, 3.4, angle + Math.PI / 2), JADE[3 + (i % 2)]);
  }
}

export const paintShaman = (pose) => paintCaster(pose, OUTFIT, { staffHead, body, charge });
