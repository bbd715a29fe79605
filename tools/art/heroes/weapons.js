// Weapons and gear held by the heroes. Each painter takes a grip point in pixels, an angle
// (0 points up, π/2 forward to the right, π down: clockwise on screen), the figure's scale and
// the ramps it needs, so the same sword or bow follows any pose.

import { OUTLINE } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { blend, box, capsule, circle, polygon, rotated, union } from '../kit/shapes.js';
import { fill, flat } from '../kit/shade.js';

/** The point `l` pixels from `p` in the direction `angle`. */
export const reach = (p, angle, l) => [p[0] + Math.sin(angle) * l, p[1] - Math.cos(angle) * l];

// Strings and shafts stay at least a pixel wide at every scale, so they never break into dashes.
const line = (s, k) => Math.max(0.6, k * s);

const METAL = { relief: 1.6, base: 0.6, contrast: 1.3, dither: 0.25, rim: 0.25 };
const WOOD = { relief: 1.2, base: 0.5, contrast: 0.8 };

/** A polygon given in a grip-local frame (x across, y along the angle), turned and placed at `at`. */
const placed = (points, at, angle, s) => rotated(
  polygon(points.map(([x, y]) => [at[0] + x * s, at[1] - y * s])), angle, at[0], at[1]);

/** Straight sword: blade of `length` units, cross guard, leather grip and pommel. */
export function sword(surface, hand, angle, s, { metal, grip }, length = 15) {
  const guard = reach(hand, angle, 1.6 * s);
  const tip = reach(hand, angle, (1.6 + length) * s);
  const blade = blend(0.5 * s, capsule(...guard, ...reach(hand, angle, (length - 1) * s), 1.1 * s, 0.85 * s),
    capsule(...reach(hand, angle, (length - 1) * s), ...tip, 0.85 * s, 0.1));
  const across = angle + Math.PI / 2;
  fill(surface, capsule(...reach(hand, angle, -2.3 * s), ...guard, 0.55 * s), grip, WOOD);
  fill(surface, blade, metal, { ...METAL, relief: 0.9 * s });
  flat(surface, capsule(...reach(guard, angle, 1 * s), ...reach(hand, angle, (length - 1.5) * s), 0.2 * s), metal.at(-1));
  fill(surface, capsule(...reach(guard, across, 2.6 * s), ...reach(guard, across, -2.6 * s), 0.75 * s), metal, METAL);
  fill(surface, circle(...reach(hand, angle, -2.6 * s), 0.9 * s), metal, METAL);
}

/** Heater shield seen from the front quarter: steel rim, dyed face, boss; `at` is its centre. */
export function shield(surface, at, tilt, s, { metal, face }) {
  const k = 1.4 * s;
  const outline = [[-3.2, 5.6], [3.6, 5.6], [3.8, -0.5], [0.3, -6.8], [-3.4, -0.5]];
  const inner = [[-2.3, 4.8], [2.7, 4.8], [2.9, -0.4], [0.3, -5.6], [-2.5, -0.4]];
  fill(surface, placed(outline, at, tilt, k), metal, { ...METAL, relief: 1.5 * s });
  fill(surface, placed(inner, at, tilt, k), face, { relief: 3 * s, base: 0.42, contrast: 1.1, gradient: 0.25 });
  fill(surface, placed([[-0.5, 4.8], [0.9, 4.8], [0.9, -5], [0.2, -5.6], [-0.5, -5]], at, tilt, k), metal, METAL);
  fill(surface, circle(at[0] + 0.2 * s, at[1] - 1.4 * s, 1.5 * s), metal, METAL);
}

/**
 * Longbow held at `hand`, its limbs curving back from the grip; the string runs to `nock`
 * (pixels) when drawn. `string` is a colour, the other materials ramps.
 */
export function bow(surface, hand, angle, s, { wood, string, grip }, { nock = null, height = 19 } = {}) {
  const across = angle + Math.PI / 2;
  const tips = [1, -1].map((k) => reach(reach(hand, angle, k * height * s * 0.5), across, -4.2 * s));
  const bends = [1, -1].map((k) => reach(reach(hand, angle, k * height * s * 0.3), across, -1.2 * s));
  const limbs = union(
    capsule(...hand, ...bends[0], 1.1 * s, 0.9 * s), capsule(...bends[0], ...tips[0], 0.9 * s, 0.55 * s),
    capsule(...hand, ...bends[1], 1.1 * s, 0.9 * s), capsule(...bends[1], ...tips[1], 0.9 * s, 0.55 * s));
  const pull = nock ?? reach(hand, across, -4.2 * s);
  for (const tip of tips) flat(surface, capsule(...tip, ...pull, line(s, 0.3)), string);
  fill(surface, limbs, wood, { ...WOOD, base: 0.62 });
  fill(surface, capsule(...reach(hand, angle, 1.3 * s), ...reach(hand, angle, -1.3 * s), 1.1 * s), grip, WOOD);
}

/** Arrow from `nock` pointing `angle`: wooden shaft, fletching, steel head. */
export function arrow(surface, nock, angle, s, { wood, metal, fletch }, length = 15) {
  const head = reach(nock, angle, length * s);
  flat(surface, capsule(...nock, ...head, line(s, 0.4)), wood[4]);
  fill(surface, placed([[-0.9, 0], [0, 2.4], [0.9, 0]], head, angle, s), metal, METAL);
  fill(surface, placed([[0, 0.6], [-1.4, -0.6], [-1.2, 3.5], [0, 3.3]], nock, angle, s), fletch, WOOD);
}

/** Quiver with its mouth at `mouth`, its body hanging opposite `angle`, fletchings showing. */
export function quiver(surface, mouth, angle, s, { leather, fletch, metal }) {
  const bottom = reach(mouth, angle, -11 * s);
  const across = angle + Math.PI / 2;
  for (const k of [-1.1, 0.1, 1.2]) {
    const base = reach(mouth, across, k * s);
    fill(surface, capsule(...base, ...reach(base, angle + k * 0.15, 2.8 * s), 0.8 * s), fletch, WOOD);
  }
  fill(surface, capsule(...mouth, ...bottom, 2 * s, 1.6 * s), leather, WOOD);
  fill(surface, capsule(...reach(mouth, across, -1.8 * s), ...reach(mouth, across, 1.8 * s), 0.7 * s), metal, METAL);
  fill(surface, capsule(...reach(bottom, across, -1.4 * s), ...reach(bottom, across, 1.4 * s), 0.6 * s), metal, METAL);
}

/** Outline of the axe head across the haft (x) and along it (y), edge on the +x side. */
const AXE_HEAD = [[-0.4, 0.8], [2.2, 2.2], [5, -1.2], [6.4, 2.8], [6, 7.2], [2.4, 5.2], [-0.4, 4.6]];
/** The bright ground bevel along the edge. */
const AXE_EDGE = [[4.4, -0.6], [6.4, 2.8], [6, 7.2], [4.8, 6.4], [5.4, 2.8]];

/**
 * Two-handed axe: long haft from below the hand, a broad bearded steel head at the far end, its
 * edge on the forward side of the swing, or on the other side when `back`.
 */
export function axe(surface, hand, angle, s, { wood, metal }, { length = 18, back = false } = {}) {
  const k = 1.3 * s;
  const side = (points) => points.map(([x, y]) => [back ? -x : x, y]);
  const socket = reach(hand, angle, (length - 7) * s);
  fill(surface, capsule(...reach(hand, angle, -4 * s), ...reach(hand, angle, length * s), 0.95 * s), wood,
    { ...WOOD, base: 0.6 });
  fill(surface, placed(side(AXE_HEAD), socket, angle, k), metal, { ...METAL, relief: 2 * s });
  fill(surface, placed(side(AXE_EDGE), socket, angle, k), metal, { ...METAL, base: 0.9 });
  const cap = [reach(hand, angle, (length - 0.4) * s), reach(hand, angle, (length + 0.6) * s)];
  fill(surface, capsule(...cap[0], ...cap[1], 1 * s), metal, METAL);
  const rivet = reach(reach(socket, angle, 3.4 * k), angle + Math.PI / 2, (back ? -1 : 1) * 1.2 * k);
  flat(surface, circle(...rivet, 0.5 * s), OUTLINE);
}

/**
 * Heavy crossbow held at `hand` (the trigger hand) pointing `angle`: wooden stock, steel prod
 * across the front, string drawn back to the nut unless `slack`, a bolt when `loaded`, and the
 * steel cocking lever reaching from the stock to `lever` (pixels) while it is being spanned.
 */
export function crossbow(surface, hand, angle, s, gear, { loaded = true, slack = false, lever = null } = {}) {
  const { wood, metal, string } = gear;
  const across = angle + Math.PI / 2;
  const prodAt = reach(hand, angle, 10.5 * s);
  const tips = [1, -1].map((k) => reach(reach(prodAt, across, k * 6 * s), angle, -2.2 * s));
  const nut = reach(hand, angle, (slack ? 9.5 : 3) * s);
  for (const tip of tips) flat(surface, capsule(...tip, ...nut, line(s, 0.3)), string);
  const stock = blend(s, capsule(...reach(hand, angle, -5 * s), ...hand, 2 * s, 1.5 * s),
    capsule(...hand, ...reach(hand, angle, 12 * s), 1.3 * s, 1.1 * s));
  fill(surface, stock, wood, { ...WOOD, base: 0.6 });
  const prod = union(capsule(...tips[0], ...prodAt, 0.8 * s, 1.1 * s), capsule(...prodAt, ...tips[1], 1.1 * s, 0.8 * s));
  fill(surface, prod, metal, METAL);
  const [px, py] = prodAt;
  fill(surface, box(px - 1.2 * s, py - 1.2 * s, px + 1.2 * s, py + 1.2 * s, 0.4 * s), metal, METAL);
  const pivot = reach(hand, angle, 1.5 * s);
  // Spanning, the lever runs from its pivot to the hand and hooks the string; otherwise the
  // trigger bar hangs under the stock.
  const bar = lever
    ? union(capsule(...pivot, ...lever, 0.7 * s, 0.55 * s), capsule(...pivot, ...nut, 0.55 * s))
    : capsule(...reach(hand, across, 1.2 * s), ...reach(reach(hand, across, 2.6 * s), angle, -2 * s), 0.5 * s);
  fill(surface, bar, metal, METAL);
  if (loaded) arrow(surface, reach(nut, angle, -0.5 * s), angle, s, gear, 12);
}

/** A dyed plume rising from the helmet's crown and trailing back, further as the body leans. */
export function plume(surface, j, ramp) {
  const s = j.scale;
  const crown = reach(j.head, j.lean * 0.6, j.headRadius - 0.4 * s);
  const mid = [crown[0] - 3.2 * s, crown[1] - 0.6 * s];
  const end = [crown[0] - 6.4 * s - j.lean * 6 * s, crown[1] + 2.4 * s - j.lean * 3 * s];
  fill(surface, blend(1.4 * s, capsule(...crown, ...mid, 1.5 * s, 1.8 * s), capsule(...mid, ...end, 1.8 * s, 0.8 * s)),
    ramp, { relief: 1.6 * s, base: 0.55, contrast: 1 });
}

/** A leather strap across the chest from `a` to `b`, the quiver's or a baldric. */
export function strap(surface, a, b, s, leather) {
  fill(surface, capsule(...a, ...b, 0.75 * s), leather, { ...WOOD, relief: 0.8 * s, base: 0.6 });
}
