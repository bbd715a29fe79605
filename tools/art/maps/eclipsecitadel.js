// Cidadela do Eclipse: the throne hall of a dark fortress. The far wall fades in the gloom round
// a window where the eclipsed sun burns as a golden ring over an empty throne; near pillars carry
// banners with the same ring and braziers on their brackets, and a red runner crosses the
// polished floor that mirrors it all.

import { RAMPS } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { fractal } from '../kit/noise.js';
import { box, circle, cut, ellipse, polygon, union } from '../kit/shapes.js';
import { fill, flat } from '../kit/shade.js';
import { Surface } from '../kit/surface.js';
import { ramp, step } from '../kit/tone.js';
import { brazier } from './parts/fixtures.js';
import { flagstones, widening } from './parts/floor.js';
import { glow } from './parts/light.js';
import { masonryShade, pillar } from './parts/masonry.js';
import { backdrop, haze, plane } from './parts/plane.js';
import { reflect } from './parts/water.js';

const SKY = ['#141526', '#444056'];
const LAMP = '#d5ae79';

const STONE = ramp(['#09080f', '#16141f', '#262233', '#3a3449', '#544b62', '#716682'], 8);
const GOLD = RAMPS.gold;
const BRONZE = RAMPS.copper;
const BANNER = ramp(['#12060c', '#2a0d1a', '#4a1628', '#6e2238', '#93344a'], 6);
const FIRE = ['#efb46a', '#fff0c8'];
const OUTLINE = '#07060c';
// The round window in the far wall and the eclipse seen through it.
const WINDOW = { y: 70, r: 36 };

const masonry = (seed, w, h) => masonryShade({ w, h, seed }, 0.8);

// The eclipse: a black disc with a thin white-hot rim inside a rayed golden corona.
function eclipse(s, cx, cy, r) {
  for (let y = Math.floor(cy - r * 1.6); y <= cy + r * 1.6; y++) {
    for (let x = Math.floor(cx - r * 1.6); x <= cx + r * 1.6; x++) {
      const d = Math.hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      const a = Math.atan2(y + 0.5 - cy, x + 0.5 - cx);
      if (d < 0.62) s.put(x, y, STONE[d > 0.56 && x + y < cx + cy ? 2 : 0]);
      else if (d < 0.68) s.put(x, y, GOLD[6]);
      else {
        const rays = 0.16 * Math.sin(a * 9 + 1) + 0.1 * Math.sin(a * 23 + 2);
        const t = 0.95 - (d - 0.68) * 1.7 + rays * (d - 0.6) * 2;
        if (t > 0.15) s.put(x, y, step(GOLD, t, x, y));
      }
    }
  }
}

// The far hall: a wall with a rose window for the eclipse, colonnades to both sides.
function farHall(s, back) {
  const cx = s.w / 2;
  fill(s, cut(box(0, 0, s.w, back), circle(cx, WINDOW.y, WINDOW.r)), STONE, { relief: 4, base: 0.5, tone: masonry(71, 14, 6) });
  fill(s, cut(circle(cx, WINDOW.y, WINDOW.r + 6), circle(cx, WINDOW.y, WINDOW.r)), STONE, { relief: 3, base: 0.65 });
  for (let i = 0; i < 12; i++) {
    const x = i * 56 + 8;
    if (Math.abs(x - cx) < 60) continue;
    fill(s, box(x - 7, 30, x + 7, back), STONE, { relief: 4, base: 0.6 });
    fill(s, box(x - 10, 26, x + 10, 32, 1), STONE, { relief: 2, base: 0.7 });
  }
}

// A banner on its pole: dark cloth with the golden ring, cut into a swallowtail.
function banner(s, cx, top, length) {
  fill(s, box(cx - 12, top - 2, cx + 12, top + 1, 1), GOLD, { relief: 1, base: 0.5 });
  const cloth = polygon([[cx - 9, top + 1], [cx + 9, top + 1], [cx + 9, top + length], [cx, top + length - 7], [cx - 9, top + length]]);
  fill(s, cloth, BANNER, { relief: 4, base: 0.5, tone: (x, y, t) => t + ((x - cx + 20) % 6 === 0 ? -0.15 : 0) });
  const ring = cut(circle(cx + 0.5, top + 18, 5.5), circle(cx + 0.5, top + 18, 3.5));
  fill(s, ring, GOLD, { relief: 1.5, base: 0.6 });
  flat(s, circle(cx + 0.5, top + 18, 3.2), BANNER[0]);
}

// Ribbed vault across the top: arches springing between the pillars at row `spring`.
function vault(s, spans, spring) {
  for (const [x0, x1] of spans) {
    const [c, hw] = [(x0 + x1) / 2, (x1 - x0) / 2];
    fill(s, cut(box(x0, 0, x1, spring), ellipse(c, spring, hw, spring - 8)), STONE, { relief: 3, base: 0.3, tone: masonry(72, 12, 5) });
    fill(s, cut(ellipse(c, spring, hw, spring - 8), ellipse(c, spring, hw - 6, spring - 14)), STONE, { relief: 3, base: 0.5, tone: masonry(73, 7, 40) });
  }
}

// The dark throne on its dais under the eclipse window.
function throne(s, cx, back) {
  for (let k = 0; k < 3; k++) fill(s, box(cx - 46 + k * 10, back - 4 - k * 4, cx + 46 - k * 10, back - k * 4, 0.5), STONE, { relief: 2, base: 0.55 - k * 0.03 });
  const seat = union(
    box(cx - 11, back - 50, cx + 11, back - 12, 1),
    polygon([[cx - 11, back - 50], [cx - 7, back - 58], [cx - 3, back - 50]]),
    polygon([[cx - 4, back - 50], [cx, back - 62], [cx + 4, back - 50]]),
    polygon([[cx + 3, back - 50], [cx + 7, back - 58], [cx + 11, back - 50]]),
    box(cx - 16, back - 26, cx + 16, back - 12, 1),
  );
  fill(s, seat, STONE, { relief: 4, base: 0.38 });
  const ring = cut(circle(cx + 0.5, back - 38, 5), circle(cx + 0.5, back - 38, 3));
  fill(s, ring, GOLD, { relief: 1, base: 0.55 });
}

// The red runner from the viewer to the throne's dais, widening in perspective, gold-trimmed.
function runner(s, back, rise) {
  const cx = s.w / 2;
  for (let y = back + 1; y < s.h; y++) {
    const p = widening(y, back, rise);
    const half = 14 * p;
    for (let x = Math.floor(cx - half); x < cx + half; x++) {
      const edge = half - Math.abs(x + 0.5 - cx);
      const fold = (fractal((x - cx) / p, 900 / p, 10, 2, 77) - 0.5) * 0.3;
      const colour = edge < p * 0.8 ? step(GOLD, 0.45, x, y) : step(BANNER, 0.5 + fold - ((y - back) / (s.h - back)) * 0.25, x, y);
      s.put(x, y, colour);
    }
  }
}

export function paint(w, h, { groundY: ground, lights }) {
  const s = new Surface(w, h);
  const back = ground - 10;
  backdrop(s, SKY[0], SKY[1]);
  eclipse(s, w / 2, WINDOW.y, WINDOW.r);
  plane(s, (l) => farHall(l, back - 4), { haze: SKY[1], amount: 0.45 });
  haze(s, 0, 70, SKY[0], { from: 0.75, to: 0, steps: 6 });
  plane(s, (l) => throne(l, w / 2, back), { outline: OUTLINE, haze: SKY[1], amount: 0.25 });
  glow(s, w / 2, WINDOW.y, 90, GOLD[4], 0.2, 4);
  // The braziers stand on the brackets of the pillars nearest the middle.
  const [left, middle, right] = lights;
  const pillars = [[left[0], 26], [middle[0], 22], [right[0], 22], [560, 26], [60, 26]];
  plane(s, (l) => {
    vault(l, [[-20, 60], [60, left[0]], [left[0], middle[0]], [right[0], 560], [560, 660]], 40);
    for (const [x, width] of pillars) pillar(l, x, { top: 0, capital: 10, foot: back, width, course: 12, flute: 6 }, STONE);
    for (const [x, top, len] of [[60, 40, 60], [560, 40, 60], [194, 48, 48], [507, 48, 48]]) banner(l, x, top, len);
    for (const [x, y] of lights) brazier(l, x, y, FIRE, { stem: 8, colours: BRONZE });
  }, { outline: OUTLINE });
  flagstones(s, back, STONE, { seed: 73, width: 24, base: 0.4, shade: (x, y) => (fractal(x, y, 30, 2, 74) - 0.5) * 0.2 });
  reflect(s, back + 1, h, { strength: 0.28, ripple: 0.4, seed: 76 });
  runner(s, back, 30);
  for (const [x, y] of lights) glow(s, x, y, 46, LAMP, 0.35);
  return s;
}
