// Forja das Cinzas: a dwarven forge hall under the mountain. Far smelter towers glow through the
// ash haze; carved pillars carry wall braziers, a brick furnace roars at the back between two
// anvils, chains hang from the sooty roof and a spout pours molten metal into the lava channel
// along the foot of the wall.

import { RAMPS } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { fractal, hash } from '../kit/noise.js';
import { box, ellipse, polygon, union } from '../kit/shapes.js';
import { fill, flat } from '../kit/shade.js';
import { Surface } from '../kit/surface.js';
import { ramp, step } from '../kit/tone.js';
import { ceiling } from './parts/ceiling.js';
import { brazier, lantern } from './parts/fixtures.js';
import { flagstones } from './parts/floor.js';
import { glow, glowLine } from './parts/light.js';
import { masonryShade, masonryTone, pillar } from './parts/masonry.js';
import { backdrop, plane } from './parts/plane.js';
import { ridge } from './parts/ridges.js';
import { rockBand } from './parts/rock.js';

const SKY = ['#211620', '#634033'];
const LAMP = '#ed995d';

const BASALT = ramp(['#0e090c', '#2a1d1f', '#4a3630', '#7a5a48', '#a2806a'], 8);
const BRICK = ramp(['#1a0d0c', '#3f1f18', '#6a3a28', '#95583a', '#bb7d55'], 7);
const LAVA = ramp(['#4a1209', '#a3300e', '#e0681c', '#f7a940', '#ffe39a'], 6);
const FIRE = [LAVA[3], LAVA[5]];
const OUTLINE = '#0b0708';

// Distant smelter towers with lit slits, lost in the ash haze.
function farTowers(s, back) {
  const line = ridge({ base: back - 60, rise: 30, scale: 50, seed: 3 });
  rockBand(s, 0, s.w, line, () => back, BASALT, { w: 34, h: 6, seed: 4, base: 0.42, rim: 0.12 });
  for (let i = 0; i < 6; i++) {
    const x = Math.round(30 + i * 108 + hash(i, 31) * 40);
    const top = Math.round(40 + hash(i, 32) * 30);
    const w = 14 + Math.round(hash(i, 33) * 10);
    fill(s, box(x, top, x + w, back), BASALT, { relief: 4, base: 0.5, tone: masonryShade({ w: 9, h: 5, seed: i }, 0.6) });
    fill(s, polygon([[x - 3, top + 2], [x + w + 3, top + 2], [x + w, top - 4], [x, top - 4]]), BASALT, { relief: 2, base: 0.45 });
    for (let k = 0; k < 3; k++) flat(s, box(x + w / 2 - 1, top + 10 + k * 14, x + w / 2 + 1, top + 15 + k * 14), LAVA[3]);
  }
}

// The hall's back wall of great blocks, its top stepped where courses have fallen.
function hallWall(s, back) {
  const top = (x) => back - 62 + Math.floor(fractal(x, 0, 36, 2, 12) * 4) * 7;
  for (let x = 0; x < s.w; x++) {
    for (let y = top(x); y < back; y++) {
      const soot = ((back - y) / 62) * 0.18;
      const t = 0.4 - soot + masonryTone(x, y, { w: 17, h: 7, seed: 12 }) + (fractal(x, y, 30, 2, 13) - 0.5) * 0.3 + (y === top(x) ? 0.15 : 0);
      s.put(x, y, step(BASALT, t, x, y));
    }
  }
}

// An iron spout in the wall pouring molten metal down into the channel.
function spout(s, x, y, back) {
  for (let j = y + 2; j < back + 3; j++) {
    const wobble = Math.round((fractal(0, j, 8, 2, x) - 0.5) * 2);
    for (let i = -2; i <= 2; i++) s.put(x + wobble + i, j, step(LAVA, 0.95 - Math.abs(i) * 0.25 + (hash(x + i, j >> 1) - 0.5) * 0.3, x + i, j));
  }
  fill(s, box(x - 9, y - 4, x + 4, y + 3, 1.5), RAMPS.iron, { relief: 2, base: 0.5 });
  fill(s, box(x - 12, y - 6, x - 8, y + 5, 1), RAMPS.iron, { relief: 1.5, base: 0.45 });
}

// The brick furnace: domed body, glowing mouth, chimney into the roof.
function furnace(s, cx, back) {
  const body = union(box(cx - 34, back - 46, cx + 34, back), ellipse(cx, back - 46, 34, 22));
  const brick = masonryShade({ w: 8, h: 4, seed: 17 });
  fill(s, box(cx - 10, 14, cx + 10, back - 60), BRICK, { relief: 5, base: 0.4, tone: brick });
  fill(s, body, BRICK, { relief: 12, base: 0.5, tone: brick });
  fill(s, box(cx - 38, back - 8, cx + 38, back, 1), BASALT, { relief: 2, base: 0.55 });
  const mouth = union(box(cx - 14, back - 26, cx + 14, back - 8), ellipse(cx, back - 26, 14, 10));
  fill(s, mouth, LAVA, { relief: 8, base: 0.2, contrast: -0.9, gradient: -0.35 });
  for (let i = 0; i < 9; i++) {
    const a = Math.PI * (0.1 + (i / 8) * 0.8);
    fill(s, box(cx - 17 * Math.cos(a) - 2, back - 26 - 13 * Math.sin(a) - 2, cx - 17 * Math.cos(a) + 2, back - 26 - 13 * Math.sin(a) + 2), BASALT, { relief: 1, base: 0.65 });
  }
}

// An anvil on its stone block.
function anvil(s, cx, back) {
  fill(s, box(cx - 9, back - 12, cx + 9, back, 1), BASALT, { relief: 3, base: 0.5 });
  const horn = polygon([[cx - 20, back - 19], [cx - 8, back - 21], [cx - 8, back - 17]]);
  const top = union(box(cx - 10, back - 23, cx + 12, back - 18, 1), horn, box(cx - 5, back - 18, cx + 6, back - 12));
  fill(s, top, RAMPS.iron, { relief: 2, base: 0.5 });
  fill(s, box(cx - 12, back - 6, cx - 2, back - 1), RAMPS.iron, { relief: 1, base: 0.4 });
}

// Heavy chains from the roof, a hook swinging at the end of each.
function chains(s, xs) {
  for (const [x, end] of xs) {
    for (let y = 10; y < end; y += 4) {
      const link = y % 8 === 2 ? ellipse(x + 0.5, y + 2, 1.6, 2.4) : box(x, y, x + 1, y + 4);
      fill(s, link, RAMPS.iron, { relief: 1, base: 0.55 });
    }
    fill(s, polygon([[x - 2, end], [x + 3, end], [x + 3, end + 5], [x - 3, end + 7], [x - 2, end + 4], [x, end + 4]]), RAMPS.iron, { relief: 1, base: 0.5 });
  }
}

// Lava in its channel along the wall's foot, with a cooled crust drifting on it.
function lavaChannel(s, y0, y1) {
  for (let y = y0; y < y1; y++) {
    for (let x = 0; x < s.w; x++) {
      const crust = fractal(x, y * 3, 9, 2, 5) > 0.62;
      const t = 0.55 + (fractal(x * 0.5, y * 2, 6, 2, 8) - 0.5) * 0.8 - (y - y0) * 0.04;
      s.put(x, y, crust ? BASALT[2] : step(LAVA, t, x, y));
    }
  }
  for (let x = 0; x < s.w; x++) s.put(x, y1, BASALT[1]);
}

// Sparks rising from the furnace's chimney and the lava, each over its own column (x, y, spread).
function embers(s, sources) {
  sources.forEach(([x, y, spread], n) => {
    for (let i = 0; i < 14; i++) {
      const up = hash(n, i, 1) * 60;
      const ex = Math.round(x + (hash(n, i, 2) - 0.5) * spread + Math.sin(up / 9) * 4);
      const ey = Math.round(y - up);
      s.put(ex, ey, LAVA[hash(n, i, 3) > 0.5 ? 5 : 4]);
      if (hash(n, i, 4) > 0.6) s.put(ex, ey + 1, LAVA[2], 0.7);
    }
  });
}

export function paint(w, h, { groundY: ground, lights }) {
  const s = new Surface(w, h);
  const back = ground - 11;
  // Braziers on the two end pillars, a lantern hanging over the furnace's left.
  const [left, right, hanging] = lights;
  backdrop(s, SKY[0], SKY[1]);
  plane(s, (l) => farTowers(l, back), { haze: SKY[1], amount: 0.55 });
  glow(s, w / 2, back, 220, LAMP, 0.25, 5);
  plane(s, (l) => {
    hallWall(l, back);
    // Carved pillars from the roof to the floor: the broad ones at the ends carry the braziers.
    const column = { top: 20, capital: 28, foot: back, course: 9, flute: 7 };
    for (const [x] of [left, right]) pillar(l, x, { ...column, width: 26 }, BASALT);
    for (const x of [150, 470]) pillar(l, x, { ...column, width: 20 }, BASALT);
  }, { outline: OUTLINE, haze: SKY[1], amount: 0.2 });
  plane(s, (l) => {
    furnace(l, 330, back);
    anvil(l, 420, back);
    anvil(l, 70, back);
    spout(l, 540, back - 40, back);
  }, { outline: OUTLINE });
  flagstones(s, back, BASALT, { seed: 3, width: 20, base: 0.34, shade: (x, y) => (fractal(x, y * 3, 16, 2, 9) > 0.63 ? -0.12 : 0) });
  lavaChannel(s, back + 2, back + 6);
  glowLine(s, back + 4, 24, LAVA[2], 0.3);
  embers(s, [[330, back - 60, 50], [200, back, 30], [470, back, 30]]);
  glow(s, 330, back - 18, 70, LAVA[3], 0.45);
  glow(s, 540, back, 36, LAVA[3], 0.35);
  plane(s, (l) => {
    ceiling(l, BASALT, { depth: 16, seed: 2, spacing: 26, length: 22 });
    chains(l, [[118, 64], [262, 40], [520, 72], [548, 44]]);
    for (const [x, y] of [left, right]) brazier(l, x, y, FIRE, { stem: 10, colours: RAMPS.iron });
    lantern(l, ...hanging, FIRE, { top: 14 });
  }, { outline: OUTLINE });
  for (const [x, y] of lights) glow(s, x, y, 46, LAMP, 0.4);
  glow(s, w / 2, h, 260, LAVA[2], 0.12, 3);
  return s;
}
