// Trees and undergrowth for the open-air backdrops: tiered pines, tall rain-forest trees with
// buttress roots and heavy crowns, hanging vines and fern fans. Each is a shaded volume lit from
// the top left; callers outline the near ones.

import { fill } from '../../kit/shade.js';
import { blend, box, capsule, circle, ellipse, intersect, polygon, union } from '../../kit/shapes.js';
import { hash } from '../../kit/noise.js';
import { grain } from '../../kit/texture.js';
import { cellAt } from './cells.js';

/**
 * A pine on row `base`: tiers of drooping branches, widest at the foot, the upper tier laid over
 * the one below. With `snow` (a ramp), the upward faces of every tier carry a snow crust.
 */
export function pine(s, { x, base, height, width, seed = 0 }, ramp, snow) {
  const tiers = Math.max(3, Math.round(height / 8));
  const trunk = Math.max(1, Math.round(width / 10));
  s.rect(x - trunk / 2, base - height * 0.2, trunk + 1, height * 0.2, ramp[0]);
  const gap = (height * 0.88) / tiers;
  for (let i = tiers - 1; i >= 0; i--) {
    const top = base - height + i * gap;
    const bottom = top + gap * 1.9;
    const half = (width / 2) * (0.3 + (0.7 * (i + 1)) / tiers);
    // The skirt hangs in ragged points, lower at the tips.
    const teeth = Math.max(2, Math.round(half / 2.5));
    const skirt = Array.from({ length: teeth * 2 + 1 }, (_, k) => {
      const u = k / (teeth * 2);
      const px = x - half + u * half * 2;
      const droop = Math.abs(u - 0.5) * 2 * gap * 0.35;
      return [px, bottom + droop - (k % 2 ? gap * 0.35 + hash(seed, i, k) * 1.5 : 0)];
    });
    const tier = polygon([[x, top], ...skirt.reverse()]);
    fill(s, tier, ramp, { relief: 2.5, base: 0.42, contrast: 1.1, gradient: 0.15, dither: 0.6 });
    if (snow) crust(s, tier, snow, seed + i);
  }
}

/** Snow settled on the pixels of `shape` that have open air straight above them. */
export function crust(s, shape, snow, seed) {
  const [x0, y0, x1, y1] = shape.box.map(Math.round);
  for (let x = x0 - 1; x <= x1 + 1; x++) {
    for (let y = y0 - 1; y <= y1; y++) {
      if (shape.d(x + 0.5, y + 0.5) >= 0 || shape.d(x + 0.5, y - 0.5) < 0) continue;
      const depth = 1 + (hash(seed, x) > 0.55 ? 1 : 0);
      for (let k = 0; k < depth; k++) s.put(x, y + k, snow[x < (x0 + x1) / 2 ? snow.length - 1 - k : Math.max(0, snow.length - 2 - k)]);
      break;
    }
  }
}

/**
 * A tall rain-forest tree rooted on row `base`: a tapering trunk on spread buttress roots, two
 * limbs and a crown of leaf clumps. `bark` and `leaf` are ramps, darkest first.
 */
export function canopyTree(s, { x, base, height, girth, crown, seed = 0 }, bark, leaf) {
  const top = base - height;
  const lean = (hash(seed, 1) - 0.5) * girth;
  const roots = [-1, -0.45, 0.5, 1].map((side) => capsule(x + side * girth * 0.3, base - girth * 1.4, x + side * girth * 1.6, base + 1, girth * 0.25, 1));
  const limbs = [-1, 1].map((side) => capsule(x + lean * 0.6, top + crown * 0.9, x + lean + side * crown * 0.75, top + crown * 0.35, girth * 0.22, 1));
  // Cut flat at the ground so the trunk stands in it rather than ending in a round foot.
  const trunk = intersect(blend(3, capsule(x, base, x + lean, top + crown * 0.5, girth * 0.5, girth * 0.28), ...roots, ...limbs),
    box(x - girth * 4, top - crown, x + girth * 4, base + 1));
  fill(s, trunk, bark, { relief: girth * 0.5, base: 0.45, contrast: 1.2, gradient: 0.1,
    tone: grain(seed, 6, 0.5, { stretch: [3, 0.25] }) });
  const clumps = Array.from({ length: 9 }, (_, k) => {
    const a = (k / 9) * Math.PI * 2 + hash(seed, k) * 0.6;
    const r = crown * (0.3 + hash(seed, k, 2) * 0.3);
    return circle(x + lean + Math.cos(a) * crown * 0.95, top + crown * 0.35 + Math.sin(a) * crown * 0.25, r);
  });
  // A broad, flat-bottomed umbrella of a crown, as rain-forest giants spread above the rest.
  leaves(s, union(...clumps, ellipse(x + lean, top + crown * 0.3, crown * 0.95, crown * 0.4)), leaf, seed);
}

/**
 * Tone of a leaf clump at (x, y): foliage breaks into rounded clumps about `size` wide, each lit
 * on its upper left and shaded below, so masses never read as flat blobs.
 */
export function clump(x, y, size, seed = 0) {
  const c = cellAt(x, y, size, 1.3, seed);
  const border = c.d2 - c.d1 < 2.5;
  // A lit rim along each clump's upper edge, a shadow under it, flat leaves between.
  if (border && c.dy < 0) return 0.22;
  if (border && c.dy > 0) return -0.2;
  return c.id * 0.12 - 0.06 - c.dy / size * 0.2;
}

/** A leafy mass: shaded as a volume and broken into clumps. */
export function leaves(s, shape, leaf, seed = 0, { relief = 6, base = 0.45, size = 8 } = {}) {
  const clumpy = (px, py, t) => t + clump(px, py, size, seed);
  fill(s, shape, leaf, { relief, base, contrast: 1.1, gradient: 0.2, dither: 0.5, tone: clumpy });
}

/** A vine hanging from (x, y) for `length` rows, swaying, with a leaf every few rows. */
export function vine(s, { x, y, length, seed = 0 }, stem, leaf) {
  for (let k = 0; k < length; k++) {
    const px = Math.round(x + Math.sin(k / 6 + seed) * 1.5);
    s.put(px, y + k, stem);
    if (k % 4 === 2) s.put(px + (hash(seed, k) > 0.5 ? 1 : -1), y + k, leaf);
  }
}

/** A fern: fronds arching out of (x, y), leaflets along each, lighter on the upper side. */
export function fern(s, { x, y, size, seed = 0 }, ramp) {
  const fronds = 7;
  const top = ramp.length - 1;
  for (let f = 0; f < fronds; f++) {
    const spread = (f / (fronds - 1) - 0.5) * 2;
    const a = -Math.PI / 2 + spread * 1.2 + (hash(seed, f) - 0.5) * 0.2;
    const reach = size * (1 - Math.abs(spread) * 0.3) * (0.8 + hash(seed, f, 1) * 0.2);
    for (let k = 0; k <= reach; k++) {
      const t = k / reach;
      // The frond droops more the further it reaches.
      const px = x + Math.cos(a) * k;
      const py = y + Math.sin(a) * k + t * t * reach * 0.5;
      const leaf = Math.round((1 - t) * 3) + 1;
      const tone = Math.abs(spread) > 0.6 ? 1 : 0;
      for (let j = 1; j <= leaf && k % 3 === 1; j++) {
        s.put(px - Math.sin(a) * j * 0.6, py - j, ramp[Math.max(0, top - tone - (j > leaf / 2 ? 1 : 0))]);
        s.put(px + Math.sin(a) * j * 0.6, py + j * 0.5, ramp[Math.max(0, top - 2 - tone)]);
      }
      s.put(px, py, ramp[Math.max(0, top - 2 - tone)]);
    }
  }
}

/** A dry thorn bush rooted at (x, y): forking twigs fanning upwards, `size` pixels tall. */
export function shrub(s, { x, y, size, seed = 0 }, ramp) {
  const twig = (px, py, angle, length, depth, id) => {
    for (let k = 0; k < length; k++) {
      const tx = px + Math.cos(angle) * k;
      const ty = py + Math.sin(angle) * k;
      s.put(tx, ty, ramp[Math.cos(angle) < 0 ? ramp.length - 1 : Math.max(0, ramp.length - 1 - depth)]);
    }
    if (depth >= 3) return;
    const [ex, ey] = [px + Math.cos(angle) * length, py + Math.sin(angle) * length];
    for (const side of [-1, 1]) {
      const turn = side * (0.35 + hash(seed, id, side + 2) * 0.4);
      twig(ex, ey, angle + turn, length * (0.55 + hash(seed, id, side + 5) * 0.2), depth + 1, id * 2 + (side > 0 ? 1 : 0));
    }
  };
  for (let k = 0; k < 3; k++) twig(x + k - 1, y, -Math.PI / 2 + (k - 1) * 0.6, size * 0.45, 0, k + 1);
}
