// Necrópole de Sal: a crypt hewn in a salt mine. A hazy arcade recedes behind; the near wall
// holds rows of burial niches with bones, three skull candles burn in its alcoves, sarcophagi
// rest at its foot and white salt crusts everything: ledges, lids, the roof's drips and the floor.

import { RAMPS } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { fractal, hash } from '../kit/noise.js';
import { box, circle, cut, ellipse, polygon, union } from '../kit/shapes.js';
import { fill, flat } from '../kit/shade.js';
import { Surface } from '../kit/surface.js';
import { ramp, step } from '../kit/tone.js';
import { ceiling } from './parts/ceiling.js';
import { skullLamp } from './parts/fixtures.js';
import { flagstones, patches } from './parts/floor.js';
import { glow } from './parts/light.js';
import { masonryShade } from './parts/masonry.js';
import { backdrop, haze, plane } from './parts/plane.js';
import { rockTone } from './parts/rock.js';

const SKY = ['#222033', '#645865'];
const LAMP = '#ddcdb1';

const STONE = ramp(['#0d0a11', '#231c26', '#3c3139', '#5b4c51', '#81716d', '#a89890'], 8);
const HEWN = ramp(['#16111a', '#35292f', '#5c4c4d', '#857462', '#ad9c84', '#d2c2a6'], 8);
const SALT = ramp(['#4f4850', '#857c7c', '#b6ada4', '#dbd2c4', '#f5efe2'], 6);
const BONE = RAMPS.bone;
const FLAME = ['#e9c98f', '#fff3d6'];
const OUTLINE = '#0a0810';

const arch = (x0, x1, top, bottom) => union(box(x0, top + (x1 - x0) / 2, x1, bottom), ellipse((x0 + x1) / 2, top + (x1 - x0) / 2, (x1 - x0) / 2, (x1 - x0) / 2));
const stoneTone = (seed, w = 14, h = 6) => masonryShade({ w, h, seed });

// A far arcade: a wall pierced by arches `span` apart, the haze showing through. The openings
// repeat by column, which is far cheaper than a union of every arch.
function arcade(s, back, span, top, seed) {
  const half = span * 0.24;
  const one = arch(-half, half, top, back - 2);
  const openings = { d: (x, y) => one.d((((x % span) + span * 1.5) % span) - span / 2, y), box: [0, top, s.w, back] };
  fill(s, cut(box(0, 8, s.w, back), openings), HEWN, { relief: 3, base: 0.42, tone: stoneTone(seed, 12, 5) });
}

// Cubes of rock salt grown in a cluster at (x, y), lit on their tops and left faces.
function saltCubes(s, x, y, size, seed) {
  for (let i = 0; i < 4; i++) {
    const c = size * (0.5 + hash(seed, i) * 0.5);
    const cx = x + (i - 1.5) * size * 0.6 + (hash(seed, i, 1) - 0.5) * 3;
    const base = y - (i % 2) * 2;
    fill(s, box(cx - c / 2, base - c, cx + c / 2, base), SALT, { relief: c * 0.4, base: 0.55, contrast: 1.4, dither: 0.2 });
  }
}

// Salt grown over an edge: a crust whose top follows `top(x)`, dripping below it.
function crust(s, x0, x1, top, seed) {
  for (let x = Math.max(0, Math.floor(x0)); x < Math.min(s.w, x1); x++) {
    const y0 = Math.round(top(x));
    const drip = hash(x >> 1, seed) > 0.8 ? Math.round(hash(x, seed + 1) * 6) : 0;
    const depth = 2 + Math.round(fractal(x, 0, 6, 2, seed) * 2) + drip;
    for (let y = y0 - 1; y < y0 + depth; y++) {
      s.put(x, y, step(SALT, 0.85 - (y - y0) * 0.12 + (y === y0 - 1 ? 0.1 : 0), x, y));
    }
  }
}

// Bones resting in a niche: a skull facing out or a heap of long bones.
function remains(s, cx, floorY, seed) {
  if (hash(seed, 5) > 0.45) {
    fill(s, union(circle(cx, floorY - 4, 3.2), box(cx - 2, floorY - 3, cx + 2, floorY)), BONE, { relief: 2, base: 0.55 });
    for (const ex of [cx - 1.3, cx + 1.3]) flat(s, circle(ex, floorY - 3, 0.8), STONE[0]);
  } else {
    for (let k = 0; k < 3; k++) fill(s, box(cx - 5 + k, floorY - 2 - k * 1.5, cx + 5 - k, floorY - 0.5 - k * 1.5, 0.7), BONE, { relief: 1, base: 0.5 });
  }
}

// The crypt wall: rows of burial niches, and a deep alcove for the skull candle at each lamp.
function cryptWall(s, back, lamps) {
  const [x0, x1, top] = [186, 540, 44];
  fill(s, box(x0, top, x1, back), HEWN, { relief: 5, base: 0.45, tone: stoneTone(32) });
  fill(s, box(x0 - 4, top - 6, x1 + 4, top + 2, 1), HEWN, { relief: 2, base: 0.6 });
  const niches = [];
  for (let row = 0; row < 3; row++) {
    for (let col = 0; col < 12; col++) {
      const cx = x0 + 18 + col * 28 + (row % 2) * 8;
      const y = top + 16 + row * 30;
      if (cx > x1 - 14 || lamps.some(([lx]) => Math.abs(lx - cx) < 22)) continue;
      niches.push([cx, y]);
    }
  }
  for (const [cx, y] of niches) {
    fill(s, arch(cx - 8, cx + 8, y, y + 16), STONE, { relief: 5, base: 0.12, contrast: -0.6, gradient: 0.2 });
    remains(s, cx, y + 16, cx * 7 + y);
  }
  for (const [lx, ly] of lamps) fill(s, arch(lx - 13, lx + 13, ly - 18, ly + 26), STONE, { relief: 7, base: 0.1, contrast: -0.6, gradient: 0.25 });
  crust(s, x0 - 5, x1 + 5, () => top - 6, 33);
  for (const [cx, y] of niches) crust(s, cx - 9, cx + 9, () => y + 17, cx);
}

// Side buttresses of raw salt rock framing the crypt wall.
function buttress(s, x0, x1, back) {
  const shape = polygon([[x0, back], [x0 + 6, 24], [x1 - 6, 20], [x1, back]]);
  fill(s, shape, [...STONE.slice(1, 5), ...SALT.slice(2)], { relief: 10, base: 0.45, tone: (x, y, t) => t + rockTone(x, y, { w: 9, h: 20, seed: x0, base: 0, spread: 0.3 }) * 0.8 });
}

// A stone coffin: body with carved panels, heavier lid with a salt-crusted effigy.
function sarcophagus(s, cx, back, w) {
  const top = back - 20;
  fill(s, box(cx - w / 2, top + 5, cx + w / 2, back), STONE, { relief: 3, base: 0.5 });
  for (let k = 0; k < 3; k++) {
    const px = cx - w / 2 + 4 + k * ((w - 8) / 3);
    fill(s, box(px + 1, top + 9, px + (w - 8) / 3 - 1, back - 4), STONE, { relief: 1.5, base: 0.3, contrast: -0.5 });
  }
  fill(s, box(cx - w / 2 - 3, top, cx + w / 2 + 3, top + 6, 1), STONE, { relief: 2, base: 0.6 });
  fill(s, union(ellipse(cx - w / 2 + 9, top - 2, 4, 3), box(cx - w / 2 + 12, top - 3, cx + w / 2 - 6, top + 0.5, 1.5)), SALT, { relief: 2, base: 0.55 });
  crust(s, cx - w / 2 - 3, cx + w / 2 + 3, () => top, cx);
}

// Long salt stalactites hanging from the roof's crust.
function spikes(s, top, count, seed) {
  for (let i = 0; i < count; i++) {
    const x = (i + hash(i, seed)) * (s.w / count);
    const len = 6 + hash(i, seed + 1) ** 1.5 * 20;
    const half = 1.5 + len * 0.12;
    fill(s, polygon([[x - half, top], [x + half, top], [x + 0.5, top + len]]), SALT, { relief: 1.5, base: 0.55, contrast: 1.2 });
  }
}

export function paint(w, h, { groundY: ground, lights }) {
  const s = new Surface(w, h);
  const back = ground - 12;
  backdrop(s, SKY[0], SKY[1]);
  plane(s, (l) => arcade(l, back - 14, 40, 50, 30), { haze: SKY[1], amount: 0.78 });
  plane(s, (l) => arcade(l, back - 6, 64, 34, 31), { haze: SKY[1], amount: 0.55 });
  plane(s, (l) => {
    buttress(l, 120, 190, back);
    buttress(l, 536, 606, back);
    cryptWall(l, back, lights);
  }, { outline: OUTLINE, haze: SKY[1], amount: 0.12 });
  plane(s, (l) => {
    for (const [cx, wd] of [[70, 52], [348, 60], [590, 44]]) sarcophagus(l, cx, back + 1, wd);
    for (const [x, size, seed] of [[122, 7, 1], [196, 5, 2], [528, 6, 3], [612, 8, 4], [24, 5, 5]]) saltCubes(l, x, back + 2, size, seed);
  }, { outline: OUTLINE });
  flagstones(s, back, HEWN, { seed: 35, width: 20, base: 0.38 });
  patches(s, back, { scale: 14, threshold: 0.66, seed: 36 }, (x, y, amount, lip) => {
    s.put(x, y, step(SALT, (lip ? 0.6 : 0.12 + amount * 0.4) - ((y - back) / (h - back)) * 0.3, x, y));
  });
  haze(s, 0, 70, SKY[0], { from: 0.6, to: 0, steps: 6 });
  plane(s, (l) => {
    ceiling(l, STONE, { depth: 14, seed: 37, spacing: 20, length: 16 });
    for (const [x, y] of lights) skullLamp(l, x, y, FLAME, { bone: BONE, ledge: STONE });
  }, { outline: OUTLINE });
  plane(s, (l) => {
    spikes(l, 16, 26, 39);
    crust(l, 0, w, (x) => 14 + fractal(x, 0, 28, 2, 8) * 3, 38);
  }, { outline: OUTLINE });
  for (const [x, y] of lights) glow(s, x, y + 4, 70, LAMP, 0.42, 5);
  return s;
}
