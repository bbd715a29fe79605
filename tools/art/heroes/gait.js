// Walk and run cycles for the shared figure: legs swing in opposition, the lifted foot travels
// forward while the planted one stays on the ground (one foot always touches it), the pelvis
// bobs twice per cycle and the arms swing against the legs.

import { STAND } from './body.js';

/**
 * The pose at `phase` (0…1) of a stride cycle, in body units.
 * @param {number} phase
 * @param {{stride: number, lift: number, bob: number, lean: number, swing: number, drop?: number,
 *   elbowsUp?: number}} gait
 *   stride: foot travel either side of the pelvis; lift: swing foot height; bob: pelvis rise at the
 *   passing position; lean: torso tilt; swing: hand travel; drop: pelvis lowered overall;
 *   elbowsUp: hands carried higher, bent at the elbow, as in a run
 */
export function stride(phase, { stride: a, lift, bob, lean, swing, drop = 0, elbowsUp = 0 }) {
  const t = phase * 2 * Math.PI;
  const leg = (t0) => {
    const x = a * Math.sin(t0);
    const up = lift * Math.max(0, Math.cos(t0)) ** 1.5;
    return { foot: [x, -up], toe: up > 0.5 ? 0.35 : 0 };
  };
  const arm = (t0, back) => {
    const x = -swing * Math.sin(t0);
    return { hand: [x + back + elbowsUp * 0.6, STAND.near.hand[1] - elbowsUp - Math.abs(x) * 0.25] };
  };
  const pelvisY = STAND.pelvis[1] + drop - bob * Math.cos(2 * t);
  return {
    pelvis: [0, pelvisY],
    lean,
    near: { ...leg(t), ...arm(t, -1) },
    far: { ...leg(t + Math.PI), ...arm(t + Math.PI, 1) },
  };
}

export const WALK = { stride: 5.5, lift: 2.6, bob: 0.5, lean: 0.06, swing: 3.5 };
export const RUN = { stride: 8.5, lift: 4.5, bob: 1, lean: 0.28, swing: 5.5, drop: 1.2, elbowsUp: 4 };

/**
 * `pose` with hands moved to fixed places (units, given for a standing pelvis) that ride up and
 * down with its pelvis: a shield or a bow carried steadily through a stride. `null` keeps a hand.
 */
export function holding(pose, { near = null, far = null }) {
  const bob = pose.pelvis[1] - STAND.pelvis[1];
  const hand = (side, at) => (at ? { ...pose[side], hand: [pose.pelvis[0] + at[0], at[1] + bob] } : pose[side]);
  return { ...pose, near: hand('near', near), far: hand('far', far) };
}
