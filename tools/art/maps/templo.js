// Templo Submerso: a sunken temple. Through a torchlit arcade, broken columns stand in the
// haze of a flooded hall; the arcade's foot is reflected in still water, moss hangs from its
// arches, carved glyphs glow teal, and a mossy flagstone walk runs in front.

import { OUTLINE } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { fractal, hash } from '../kit/noise.js';
import { fill } from '../kit/shade.js';
import { box, circle, cut, polygon, union } from '../kit/shapes.js';
import { Surface } from '../kit/surface.js';
import { hazed, step } from '../kit/tone.js';
import { torch } from './parts/fixtures.js';
import { paving } from './parts/floor.js';
import { pebbles } from './parts/ground.js';
import { castLight } from './parts/light.js';
import { blocks, column } from './parts/masonry.js';
import { haze } from './parts/plane.js';
import { pool } from './parts/water.js';

const HORIZON = '#414d66';
const ACCENT = '#7fd3c4';
const STONE = ['#06090e', '#0c131a', '#131d26', '#1b2a33', '#25373f', '#31474d', '#425b5e', '#587270'];
const MOSS = ['#10201a', '#1a3226', '#264833', '#356040', '#4a7a4e'];
// The arcade's openings as [left, right]; the piers between carry the torches.
const BAYS = [[34, 146], [190, 326], [376, 516], [560, 672]];
// The row where the arches spring from their jambs.
const SPRING = 62;

export function paint(w, h, { groundY: ground, lights }) {
  const s = new Surface(w, h);
  const water = ground - 22;

  // The flooded hall beyond: a hazy wall with broken columns standing in it.
  blocks(s, box(0, 0, w, water), hazed(STONE, HORIZON, 0.5), { course: 6, block: 12, seed: 1, tone: (x, y) => -y * 0.001 });
  BAYS.forEach(([a, b], i) => {
    for (let k = 0; k < 2; k++) {
      const x = a + (b - a) * (0.3 + k * 0.4);
      column(s, { x, top: 40 + hash(i, k) * 30, bottom: water, width: 9, broken: hash(i, k, 1) > 0.4, seed: i * 2 + k }, hazed(STONE, HORIZON, 0.35));
    }
  });

  shrine(s, 258, water);
  rune(s, 446, 84);

  // The arcade: piers and arches of big blocks, dark vault above.
  const openings = union(...BAYS.map(([a, b]) => union(box(a, SPRING, b, water + 1), circle((a + b) / 2, SPRING, (b - a) / 2))));
  const arcade = cut(box(0, 0, w, water), openings);
  blocks(s, arcade, STONE, { course: 9, block: 18, seed: 2, tone: (x, y) => -0.22 + y * 0.0022 });
  for (const [a, b] of BAYS) {
    archRing(s, a, b, water);
    archMoss(s, a, b);
  }
  glyphs(s);

  pool(s, water, ground - 5, hazed([ACCENT], HORIZON, 0.6)[0], { strength: 0.45, shine: hazed([ACCENT], HORIZON, 0.2)[0] });
  walk(s, ground - 5);
  pebbles(s, { y0: ground + 10, y1: h - 3, count: 12, seed: 3, clear: [160, 440] }, STONE.slice(2), OUTLINE);

  // Teal light off the water, and fireflies drifting in the hall.
  haze(s, water - 26, water, ACCENT, { to: 0.3, steps: 8 });
  for (let k = 0; k < 14; k++) {
    const [x, y] = [hash(k, 31) * w, 50 + hash(k, 32) * (water - 40)];
    castLight(s, x, y, 5, ACCENT, 0.6);
    s.put(x, y, '#e2fff8');
  }
  for (const [x, y] of lights) {
    castLight(s, x, y, 36, '#f0a060', 0.6);
    torch(s, x, y);
  }
  return s;
}

// Moss draped over an arch's rim, trailing down in strands.
function archMoss(s, a, b) {
  const cx = (a + b) / 2;
  const r = (b - a) / 2;
  for (let x = a - 2; x <= b + 2; x++) {
    const rim = Math.round(SPRING - Math.sqrt(Math.max(0, r * r - (x - cx) ** 2)));
    const hang = Math.floor(fractal(x, 0, 4, 2, a) ** 3 * 28);
    for (let k = -3; k < hang; k++) {
      if (!s.has(x, rim + k)) continue;
      s.put(x, rim + k, step(MOSS, 0.7 - k * 0.03 + (k < -1 ? 0.2 : 0), x, rim + k));
    }
  }
}

// A niche in the far wall holding a hooded stone figure.
function shrine(s, x, water) {
  const far = hazed(STONE, HORIZON, 0.35);
  const niche = union(box(x - 13, SPRING, x + 13, water - 6), circle(x, SPRING, 13));
  fill(s, niche, hazed(STONE, HORIZON, 0.6).slice(0, 4), { relief: 3, base: 0.3, contrast: -0.6, rim: 0 });
  const figure = union(circle(x, SPRING - 2, 5), polygon([[x - 4, SPRING], [x + 4, SPRING], [x + 9, water - 8], [x - 9, water - 8]]));
  fill(s, figure, far, { relief: 4, base: 0.5, contrast: 1.2 });
  fill(s, box(x - 12, water - 8, x + 12, water - 5, 1), far, { relief: 1.5 });
}

// A great carved ring on the far wall, its glyphs glowing teal.
function rune(s, x, y) {
  castLight(s, x, y, 30, ACCENT, 0.35);
  for (let j = y - 16; j <= y + 16; j++) {
    for (let i = x - 16; i <= x + 16; i++) {
      const d = Math.hypot(i - x, j - y);
      const a = Math.atan2(j - y, i - x);
      if (d >= 13 && d < 15) s.put(i, j, STONE[d < 14 ? 1 : 3]);
      else if (d >= 10 && d < 12 && Math.floor(((a + Math.PI) / (Math.PI * 2)) * 24) % 3 !== 0) s.put(i, j, ACCENT);
      else if (d < 4) s.put(i, j, d < 2 ? '#d8fff6' : ACCENT);
    }
  }
}

// A ring of wedge-shaped stones round each arch and down its jambs, lit on the inner left.
function archRing(s, a, b, water) {
  const cx = (a + b) / 2;
  const r = (b - a) / 2;
  for (let y = SPRING - r - 7; y < water; y++) {
    for (let x = a - 7; x <= b + 7; x++) {
      const above = y < SPRING;
      const d = above ? Math.hypot(x - cx, y - SPRING) - r : Math.min(Math.abs(x - a), Math.abs(x - b)) * (x < a || x > b ? 1 : -1);
      if (d < 0 || d >= 6) continue;
      // Joints between the voussoirs point at the arch's centre.
      const angle = Math.atan2(y - SPRING, x - cx);
      const joint = above ? Math.abs((((angle / Math.PI) * 14) % 1 + 1) % 1 - 0.5) > 0.44 : (y - SPRING) % 10 === 9;
      const lit = above ? x < cx : x > a - 7 && x < a;
      const t = d < 1 ? 0.1 : (lit ? 0.85 : 0.55) - d * 0.05 - (y - 20) * 0.002;
      s.put(x, y, joint || d >= 5 ? STONE[0] : step(STONE, t, x, y));
    }
  }
}

// Carved glyph panels on the piers, their grooves glowing faintly teal.
function glyphs(s) {
  const groove = hazed([ACCENT], STONE[2], 0.3)[0];
  for (let px = 0; px < s.w; px += 6) {
    if (BAYS.some(([a, b]) => px > a - 12 && px < b + 7)) continue;
    for (let k = 0; k < 9; k++) {
      if (hash(px, k, 7) > 0.55) s.put(px + (k % 3), 112 + Math.floor(k / 3), groove);
    }
  }
}

// The walk: worn flagstones with moss in the joints and water standing on the lowest.
function walk(s, top) {
  const joint = (x, y) => (fractal(x, y, 5, 1, 2) > 0.45 ? MOSS[1 + (x % 2)] : STONE[0]);
  const damp = (x, y) => (fractal(x, y * 3, 30, 2, 4) > 0.66 ? -0.25 : 0);
  paving(s, top, STONE, joint, { seed: 5, tone: damp });
}
