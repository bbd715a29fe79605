// The robed caster: the shared human figure in a floor-length robe, a staff in the near hand,
// posed for the six cells of the atlas. The mage and the shaman differ in outfit, staff head and
// trimmings, which they paint through `dress`.

import { paintFigure } from '../heroes/body.js';
import { box, capsule, circle, polygon } from '../kit/shapes.js';
import { fill } from '../kit/shade.js';
import { layers } from './cells.js';
import { pleats, trim } from './cloth.js';
import { grainDown } from './grain.js';
import { WOOD } from './palette.js';
import { POSES } from './poses.js';

// The heroes' scale: a standing figure (48 units) is 54 painted pixels tall.
const SCALE = 54 / 48;
const AXIS = 32;
// Soles end on row 61, so the outline under them lands on row 62.
const SOLES = 62;
const STAFF = 43;

/** The staff's foot and top in pixels, from the hand holding it. */
function staffLine(hand, { angle, lift = 0 }) {
  // The foot's end sits on the soles' row.
  const grip = (SOLES - 1.1 - lift * SCALE - hand[1]) / Math.cos(angle);
  const up = [Math.sin(angle), -Math.cos(angle)];
  const at = (k) => [hand[0] + up[0] * k, hand[1] + up[1] * k];
  return { foot: at(-grip), top: at(STAFF * SCALE - grip), up };
}

/** A sash round the robe's waist, buckled in front. */
function sash(surface, [px, py], metal) {
  const w = 4.4 * SCALE;
  fill(surface, capsule(px - w, py - 2.4 * SCALE, px + w, py - 2.2 * SCALE, 1.1 * SCALE), metal,
    { relief: 1, base: 0.5, contrast: 1.1 });
  fill(surface, box(px + w - 2.6, py - 4.1 * SCALE, px + w + 0.4, py - 0.7 * SCALE, 0.6), metal,
    { relief: 1, base: 0.7, contrast: 1.2 });
}

/** A wide bell sleeve over the near forearm, its cuff drooping below the wrist. */
function sleeve(surface, { elbow, hand }, s, cloth) {
  const len = Math.hypot(hand[0] - elbow[0], hand[1] - elbow[1]);
  const d = [(hand[0] - elbow[0]) / len, (hand[1] - elbow[1]) / len];
  const n = [-d[1], d[0]];
  const cuff = [elbow[0] + d[0] * (len - 1.4 * s), elbow[1] + d[1] * (len - 1.4 * s)];
  const side = (p, w, droop = 0) => [[p[0] + n[0] * w, p[1] + n[1] * w], [p[0] - n[0] * w, p[1] - n[1] * w + droop]];
  const [e1, e2] = side(elbow, 1.9 * s);
  const [c1, c2] = side(cuff, 2.5 * s, 1.6 * s);
  fill(surface, polygon([e1, c1, c2, e2]), cloth, { relief: 2.4 * s, base: 0.55, contrast: 0.95, rim: 0.45 });
}

/**
 * Paints pose `index` of a caster. `outfit` is the shared figure's outfit (ramps cloth and
 * metal among them); `dress` paints the class's own parts: `body(cell, joints)` over the figure
 * (beard, mantle), `staffHead(cell, top, up, glow)`, `charge(cell, hand, glow)` at the casting hand.
 */
export function paintCaster(index, outfit, dress) {
  const pose = POSES[index];
  const cell = layers();
  const { solid } = cell;
  const hooks = {
    near: (surface, j) => {
      sash(surface, j.pelvis, outfit.ramps.metal);
      dress.body(cell, j);
      sleeve(surface, j.near, SCALE, outfit.ramps.cloth);
      const { foot, top, up } = staffLine(j.near.hand, pose.staff);
      fill(surface, capsule(...foot, ...top, 1.1, 1.3), WOOD, { relief: 1.2, base: 0.55, tone: grainDown(13, 0.3) });
      dress.staffHead(cell, top, up, pose.glow);
      fill(surface, circle(...j.near.hand, 1.45 * SCALE), outfit.ramps.skin, { relief: 2.5 * SCALE, base: 0.6 });
      if (pose.charge) dress.charge(cell, j[pose.charge].hand, pose.glow);
    },
  };
  const joints = paintFigure(solid, pose.body, outfit, { ox: AXIS, oy: SOLES, scale: SCALE, hooks });
  pleats(solid, outfit.ramps.cloth, joints.pelvis);
  trim(solid, outfit.ramps, SOLES - 5);
  return cell;
}
