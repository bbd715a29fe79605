// Pântano dos Esporos: a fungal marsh in a flooded cave. Giant mushrooms fade into the spore
// haze, nearer ones stand on the bog's banks with glowing gills, spore pods hang on roots from
// the roof and still black water lies along the back of the muddy, mossy ground.

import { bayer, fractal, hash } from '../kit/noise.js';
import { box, capsule, circle, cut, ellipse } from '../kit/shapes.js';
import { fill, flat } from '../kit/shade.js';
import { Surface } from '../kit/surface.js';
import { ramp, step } from '../kit/tone.js';
import { ceiling } from './parts/ceiling.js';
import { sporePod } from './parts/fixtures.js';
import { patches, widening } from './parts/floor.js';
import { glow } from './parts/light.js';
import { motes } from './parts/motes.js';
import { backdrop, plane } from './parts/plane.js';
import { ridge } from './parts/ridges.js';
import { rockBand } from './parts/rock.js';
import { reflect } from './parts/water.js';

const SKY = ['#102522', '#35574b'];
const LAMP = '#8fd7ab';

const ROCK = ramp(['#070d0c', '#172420', '#2b3d34', '#4a5f4d', '#72866a'], 8);
const MUD = ramp(['#0a0f0c', '#1c241c', '#333a2a', '#4f5238', '#6f6c4a'], 7);
const MOSS = ramp(['#0c1a14', '#1c3a28', '#2f5c3a', '#4f8550', '#86b872'], 6);
const CAP = ramp(['#1a1019', '#3a2030', '#613546', '#8a5158', '#b27a6e', '#d5a98c'], 8);
const STEM = ramp(['#1b201d', '#3a4139', '#606853', '#8c9275', '#b9bb98', '#dcdcba'], 7);
const SPORE = ramp(['#163d30', '#2f7355', '#5fb088', '#8fd7ab', '#d6ffe4'], 6);
const WATER = ramp(['#050d0c', '#0b1b19', '#123029', '#1e4a3e', '#3b7562'], 6);
const OUTLINE = '#060b0a';

/** A giant mushroom: leaning stem with a skirt, domed cap with glowing spots, lit gills beneath. */
function mushroom(s, x, foot, height, capW, { lean = 0, seed = 0 } = {}) {
  const topX = x + lean;
  const topY = foot - height;
  const capH = capW * 0.42;
  fill(s, capsule(x, foot, topX, topY + 4, capW * 0.15, capW * 0.09), STEM, { relief: capW * 0.12, base: 0.42 });
  fill(s, ellipse(x, foot - 1, capW * 0.24, 3), STEM, { relief: 2, base: 0.32 });
  const skirtY = topY + height * 0.3;
  fill(s, cut(ellipse(x + lean * 0.7, skirtY, capW * 0.17, 4), box(x - capW, skirtY - 8, x + capW, skirtY)), STEM, { relief: 2, base: 0.5 });
  flat(s, ellipse(topX, topY + 1, capW * 0.46, 3), SPORE[2]);
  flat(s, ellipse(topX, topY + 1, capW * 0.3, 1.6), SPORE[4]);
  const cap = cut(ellipse(topX, topY, capW / 2, capH), box(topX - capW, topY, topX + capW, topY + capH));
  fill(s, cap, CAP, { relief: capH * 0.8, base: 0.5, contrast: 1.1 });
  for (let i = 0; i < capW / 6; i++) {
    const a = Math.PI * (0.12 + 0.76 * hash(seed, i, 1));
    const r = 0.35 + 0.5 * hash(seed, i, 2);
    const [sx, sy] = [topX - Math.cos(a) * r * capW * 0.48, topY - Math.sin(a) * r * capH * 0.95];
    const size = 0.8 + hash(seed, i, 3) * capW * 0.035;
    flat(s, circle(sx, sy, size), SPORE[3]);
    flat(s, circle(sx - size * 0.3, sy - size * 0.3, size * 0.5), SPORE[5]);
  }
}

// Giants in the haze: `count` mushrooms between heights `low` and `high`, on a misty bank.
function grove(s, foot, count, [low, high], seed) {
  for (let i = 0; i < count; i++) {
    const x = (i + 0.2 + hash(i, seed) * 0.6) * (s.w / count);
    const height = low + hash(i, seed + 1) * (high - low);
    mushroom(s, x, foot, height, height * (0.55 + hash(i, seed + 2) * 0.25), { lean: (hash(i, seed + 3) - 0.5) * 14, seed: seed + i });
  }
  for (let x = 0; x < s.w; x++) {
    const top = foot - 4 - fractal(x, 0, 30, 2, seed) * 10;
    for (let y = Math.round(top); y < foot + 2; y++) s.put(x, y, STEM[1]);
  }
}

// A band of mist lying at row y, thinning upwards.
function mist(s, y, depth, colour) {
  for (let j = y - depth; j < y; j++) {
    for (let x = 0; x < s.w; x++) {
      const f = ((j - (y - depth)) / depth) * (0.6 + 0.4 * fractal(x, j * 3, 40, 2, y));
      if (f > bayer(x, j)) s.put(x, j, colour, 0.5);
    }
  }
}

// Mushrooms on the near banks, clear of the middle where the fighters stand.
function nearGrove(s, back) {
  rockBand(s, 0, s.w, ridge({ base: back - 6, rise: 12, scale: 40, seed: 23 }), () => back, MUD, { w: 26, h: 4, seed: 23, base: 0.4, rim: 0.1 });
  const stands = [[70, 92, 64, -6], [118, 46, 30, 4], [250, 40, 26, -3], [430, 58, 36, 5], [520, 104, 72, 7], [590, 52, 30, -4]];
  stands.forEach(([x, height, capW, lean], i) => mushroom(s, x, back + 2, height, capW, { lean, seed: 50 + i }));
  for (let i = 0; i < 40; i++) {
    const x = hash(i, 61) * s.w;
    fill(s, capsule(x, back + 1, x + (hash(i, 62) - 0.5) * 4, back - 4 - hash(i, 63) * 6, 1.2, 0.4), MOSS, { relief: 1, base: 0.55 });
  }
}

// Roots trailing from the roof, and the spore pods hanging at the lamp points.
function roots(s, lamps) {
  for (let i = 0; i < 14; i++) {
    const x = 10 + i * 46 + hash(i, 71) * 20;
    const end = 24 + hash(i, 72) * 34;
    fill(s, capsule(x, 8, x + (hash(i, 73) - 0.5) * 10, end, 1.6, 0.5), MOSS, { relief: 1.2, base: 0.35 });
  }
  for (const [x, y] of lamps) sporePod(s, x, y, SPORE, { top: 10, vine: MOSS });
}

// Black bog water along the back of the ground, mirroring the banks and their glow.
function bog(s, y0, y1) {
  const end = (x) => y0 + 2 + Math.round(fractal(x, 0, 24, 2, 81) * (y1 - y0));
  for (let x = 0; x < s.w; x++) {
    for (let y = y0; y < end(x); y++) s.put(x, y, step(WATER, 0.3 + (y === end(x) - 1 ? 0.15 : 0) + (y - y0) * 0.03, x, y));
  }
  reflect(s, y0, y1 + 2, { strength: 0.45, ripple: 1.5, seed: 82, inside: (x, y) => y < end(x) - 1 });
}

// The ground: streaked mud, mossy hummocks and pools that catch the glow.
function marshGround(s, back) {
  for (let y = back; y < s.h; y++) {
    const p = widening(y, back, 10);
    const near = (y - back) / (s.h - back);
    for (let x = 0; x < s.w; x++) {
      const streak = (fractal((x - s.w / 2) / p * 0.5, 1600 / p, 8, 3, 31) - 0.5) * 0.5;
      s.put(x, y, step(MUD, 0.42 + streak - near * 0.3, x, y));
    }
  }
  patches(s, back, { scale: 18, threshold: 0.6, seed: 29 }, (x, y, amount, lip) => {
    s.put(x, y, step(MOSS, 0.3 + (lip ? 0.25 : 0) + amount * 0.5 - ((y - back) / (s.h - back)) * 0.2, x, y));
  });
  patches(s, back, { scale: 26, threshold: 0.62, seed: 28 }, (x, y, amount, lip) => {
    const glint = hash(x >> 2, y, 30) > 0.96 ? 0.5 : 0;
    s.put(x, y, step(WATER, lip ? 0.6 : 0.25 + glint + amount * 0.3, x, y));
  });
  for (let x = 0; x < s.w; x++) s.put(x, back, MUD[0]);
}

export function paint(w, h, { groundY: ground, lights }) {
  const s = new Surface(w, h);
  const back = ground - 12;
  backdrop(s, SKY[0], SKY[1]);
  plane(s, (l) => grove(l, back - 10, 9, [40, 70], 140), { haze: SKY[1], amount: 0.72 });
  mist(s, back - 6, 18, SKY[1]);
  plane(s, (l) => grove(l, back - 4, 6, [70, 120], 40), { haze: SKY[1], amount: 0.5 });
  mist(s, back, 14, SKY[1]);
  plane(s, (l) => nearGrove(l, back), { outline: OUTLINE, haze: SKY[0], amount: 0.1 });
  marshGround(s, back);
  bog(s, back + 1, back + 9);
  plane(s, (l) => {
    ceiling(l, ROCK, { depth: 12, seed: 8, spacing: 34, length: 18 });
    roots(l, lights);
  }, { outline: OUTLINE });
  for (const [x, y] of lights) glow(s, x, y, 40, LAMP, 0.35);
  motes(s, 70, 24, back, [SPORE[2], SPORE[4], SPORE[5]], 91);
  for (const [x, r] of [[70, 34], [520, 40]]) glow(s, x, back - 70, r, SPORE[3], 0.12, 3);
  return s;
}
