// A spider seen from the side, facing left: the small cave spider and the amber matriarch share
// this body plan and differ in size, materials and the crown, fangs and glow painted on top.
// Geometry is in units of the small spider, from the ground under the head's centre, negative
// heights above it.

import { capsule, circle, ellipse, union } from '../../kit/shapes.js';
import { fill, flat } from '../../kit/shade.js';
import { IDLE_B, STRIKE, WALK_A, WALK_B, WINDUP, easel, finished } from '../cell.js';
import { RED_EYE, RED_EYE_DIM } from './materials.js';
import { jointedLeg, kneeLeg } from './legs.js';

// Per leg, front to back: how far the foot lands from the hip and how high the knee rises.
const NEAR_LEGS = [[-32, 20], [-19, 23], [24, 22], [38, 18]];
const FAR_LEGS = [[-25, 18], [-11, 21], [18, 20], [31, 16]];

/** Body offset (units) per pose: idle breath, walk bob, windup rear-back, strike lunge. */
const BODY = [[0, 0], [0, -1], [0, 0], [0, -1], [3, 1], [-5, 0]];

/**
 * Joints of leg `i` (0 = front) in units, for the side's table, the pose and the body offset.
 * Walking lifts alternate legs; winding up raises the front pair, striking stabs it forward.
 */
function legJoints(table, i, side, pose, [bx, by], stance, stab) {
  const span = table[i][0] * stance;
  const rise = table[i][1];
  const hip = [bx + (i - 1.5) * 1.6, by - 11 - side];
  if (i === 0 && pose === WINDUP) return [hip, [hip[0] - 6, hip[1] - 16], [hip[0] - 16, hip[1] - 24 + side * 3]];
  if (i === 0 && pose === STRIKE) return [hip, [hip[0] - 12, hip[1] - 14], [hip[0] - stab * stance, hip[1] - 4 + side * 2]];
  const walking = pose === WALK_A || pose === WALK_B;
  const lifted = walking && (i + side + pose) % 2 === 0;
  const joints = kneeLeg(hip, span + (lifted ? -3 : 0), rise - by * 0.5, 0);
  if (lifted) [joints[2], joints[3]] = [[joints[2][0], -6], [joints[3][0] - 1, -3]];
  return joints;
}

/**
 * Paints one pose of a spider.
 * @param {number} pose
 * @param {object} o
 * @param {number} o.size scale of the small spider (1) in pixels per unit
 * @param {number} o.x cell column under the head's centre
 * @param {number} [o.stance] how far the feet spread, as a share of the small spider's (1)
 * @param {number} [o.legWeight] leg thickness, as a share of the small spider's (1)
 * @param {number} [o.stab] how far ahead of the hip the front feet stab on the strike, in units (30)
 * @param {string[]} o.body ramp of legs and head
 * @param {string[]} o.abdomen ramp of the abdomen
 * @param {boolean} [o.bristles] hairs standing off the abdomen
 * @param {(centre: number[]) => object} [o.abdomenShade] extra `fill` options of the abdomen
 *   (texture, glow), from its centre
 * @param {object} [o.bodyShade] extra `fill` options of legs and head
 * @param {(parts: object) => void} [o.over] paints over everything but the eyes, given the
 *   surface `s`, the size `k`, the pose and the `head` centre
 * @param {string[]} o.fang ramp of the fangs; `o.fangSize` scales them (1)
 */
export function paintSpider(pose, o) {
  const { size: k, x: ox, fangSize = 1, stance = 1, legWeight = 1, stab = 30 } = o;
  const gy = 123;
  const at = ([u, v]) => [ox + u * k, gy + v * k];
  const s = easel();
  const off = BODY[pose];
  const [bx, by] = off;
  const leg = (table, i, side, r) => jointedLeg(legJoints(table, i, side, pose, off, stance, stab).map(at), r * k * legWeight, 0.55 * k * legWeight);

  // Far legs first and darker: they sit behind the body.
  for (let i = 3; i >= 0; i--) fill(s, leg(FAR_LEGS, i, 1, 0.95), o.body, { base: 0.3, relief: 1.5 * k, ...o.bodyShade });

  const [ax, ay] = at([bx + 19, by - 17]);
  const abdomen = ellipse(ax, ay, 14 * k, 11 * k);
  // Bristles stand off a hairy abdomen's upper rim, so the silhouette itself reads hairy.
  if (o.bristles) for (let a = -2.6; a <= 0.4; a += 0.35) {
    const [ex, ey] = [ax + Math.cos(a) * 14 * k, ay + Math.sin(a) * 11 * k];
    flat(s, capsule(ex, ey, ex + Math.cos(a + 0.3) * 2.2 * k, ey + Math.sin(a + 0.3) * 2.2 * k, 0.55 * k, 0.4), o.body[1]);
  }
  fill(s, abdomen, o.abdomen, { relief: 6 * k, ...o.abdomenShade?.([ax, ay]) });
  const [cx, cy] = at([bx, by - 12]);
  const head = union(ellipse(cx, cy, 8.5 * k, 6 * k), capsule(cx, cy, ax - 10 * k, ay + 2 * k, 3 * k, 3 * k));
  fill(s, head, o.body, { relief: 3 * k, ...o.bodyShade });

  // Chelicerae hang under the face, each ending in a fang hooked back; open on the windup,
  // stabbing forward on the strike.
  const swing = pose === WINDUP ? -0.5 : pose === STRIKE ? 0.7 : 0;
  const f = fangSize * k;
  for (const [dx, shade] of [[1.6, 0.3], [0, 0.55]]) {
    const root = [cx - 6.5 * k + dx * k, cy + 2 * k];
    const [sx, sy] = [Math.sin(swing), Math.cos(swing)];
    const mid = [root[0] - sx * 3 * f - 0.8 * f, root[1] + sy * 3 * f];
    const tip = [mid[0] - sx * 2.5 * f + 1.2 * f * sy, mid[1] + sy * 2.5 * f + 1.2 * f * sx];
    fill(s, capsule(...root, ...mid, 1.8 * f, 1.4 * f), o.body, { base: shade, relief: f });
    fill(s, capsule(...mid, ...tip, 0.9 * f, 0.35 * f), o.fang, { base: shade + 0.2, relief: f });
  }

  for (let i = 3; i >= 0; i--) fill(s, leg(NEAR_LEGS, i, 0, 1.15), o.body, { base: 0.7, relief: 1.5 * k, ...o.bodyShade });
  o.over?.({ s, k, pose, head: [cx, cy] });

  // Eyes: a cluster of red points on the brow, dimmed for a blink on the second idle.
  const eye = pose === IDLE_B ? RED_EYE_DIM : RED_EYE;
  for (const [u, v, r] of [[-6.2, -3.2, 0.9], [-3.8, -4.6, 0.8], [-7.4, -1.4, 0.6]]) {
    flat(s, circle(cx + u * k, cy + v * k, Math.max(0.75, r * k)), eye);
  }
  return finished(s);
}
