// Abismo Prismático: a ledge over a crystal abyss. Far spires of rock and crystal glow violet in
// the depths, nearer outcrops carry clusters of violet and cyan prisms, three lamp crystals
// shine on them and the dark glassy ground is studded with shards.

import { hash } from '../kit/noise.js';
import { capsule, polygon } from '../kit/shapes.js';
import { fill } from '../kit/shade.js';
import { Surface } from '../kit/surface.js';
import { ramp } from '../kit/tone.js';
import { ceiling } from './parts/ceiling.js';
import { crystalLamp } from './parts/fixtures.js';
import { rubble } from './parts/floor.js';
import { glow } from './parts/light.js';
import { motes } from './parts/motes.js';
import { backdrop, haze, plane } from './parts/plane.js';
import { ridge } from './parts/ridges.js';
import { rockBand, rockTone } from './parts/rock.js';
import { reflect } from './parts/water.js';

const SKY = ['#18162e', '#46446e'];
const LAMP = '#b4a0ef';

const ROCK = ramp(['#07060e', '#15132a', '#26233f', '#3b3858', '#57547a', '#7a77a0'], 8);
const VIOLET = ramp(['#1d1238', '#3b2470', '#6344a8', '#8c6fd4', '#b4a0ef', '#e4dcff'], 7);
const CYAN = ramp(['#0b2233', '#15465e', '#237a8e', '#45aebb', '#86dde0', '#d6fbf7'], 7);
const OUTLINE = '#05040b';

/**
 * A hexagonal prism standing from (x, y) to its point `len` pixels away at `angle` (radians
 * from straight up): lit left face, dark right face, bright ridge between.
 */
function prism(s, x, y, len, width, angle, colours) {
  const [dx, dy] = [Math.sin(angle), -Math.cos(angle)];
  const [nx, ny] = [-dy, dx];
  const at = (along, across) => [x + dx * along + nx * across, y + dy * along + ny * across];
  const tip = at(len, 0);
  const left = polygon([at(0, -width), at(len - width * 1.2, -width), tip, at(len - width, 0), at(0, 0)]);
  const right = polygon([at(0, 0), at(len - width, 0), tip, at(len - width * 1.2, width), at(0, width)]);
  fill(s, left, colours, { relief: 1.5, base: 0.72, contrast: 0.4, gradient: 0.25 });
  fill(s, right, colours, { relief: 1.5, base: 0.32, contrast: 0.4, gradient: 0.25 });
}

/** A cluster of prisms fanning out of one root. */
function cluster(s, x, y, size, colours, seed) {
  const n = 3 + Math.floor(hash(seed, 1) * 2);
  for (let i = 0; i < n; i++) {
    const spread = (i / (n - 1) - 0.5) * 1.1 + (hash(seed, i, 2) - 0.5) * 0.25;
    const len = size * (0.5 + 0.5 * (1 - Math.abs(spread)) + hash(seed, i, 3) * 0.2);
    prism(s, x + spread * size * 0.35, y, len, Math.max(1.5, size * 0.17), spread * 0.8, colours);
  }
}

// The far wall of the abyss and its giant crystal columns.
function farWall(s, back) {
  rockBand(s, 0, s.w, ridge({ base: 70, rise: 40, scale: 60, seed: 50 }), () => back, ROCK, { w: 40, h: 8, seed: 50, base: 0.45, rim: 0.1 });
  for (let i = 0; i < 7; i++) {
    const x = 30 + i * 92 + hash(i, 57) * 40;
    const len = 40 + hash(i, 58) * 50;
    prism(s, x, back, len, 5 + hash(i, 59) * 4, (hash(i, 60) - 0.5) * 0.5, i % 2 ? CYAN : VIOLET);
  }
}

// Spires rising out of the abyss, some crowned with crystals, their feet lost in the dark.
function spires(s, back) {
  for (let i = 0; i < 8; i++) {
    const x = 40 + i * 80 + hash(i, 51) * 30;
    const top = 60 + hash(i, 52) * 40;
    const half = 9 + hash(i, 53) * 10;
    const lean = (hash(i, 56) - 0.5) * 8;
    fill(s, polygon([[x - half, back], [x - half * 0.5 + lean, top + 14], [x - 2 + lean, top], [x + half * 0.3 + lean, top + 8], [x + half * 0.6, top + 22], [x + half, back]]), ROCK, {
      relief: 6, base: 0.5, tone: (px, py, t) => t + rockTone(px, py, { w: 7, h: 14, seed: i, base: 0, spread: 0.2, rim: 0.15 }),
    });
    if (hash(i, 55) > 0.3) cluster(s, x + lean, top + 6, 12 + hash(i, 54) * 8, i % 2 ? CYAN : VIOLET, i + 100);
  }
}

// Near outcrops carrying the standing lamp crystals and clusters, clear of the middle of the ledge.
function outcrops(s, back, [left, right]) {
  rockBand(s, 0, s.w, ridge({ base: back - 2, rise: 10, scale: 34, seed: 57 }), () => back + 1, ROCK, { w: 26, h: 5, seed: 58, base: 0.4, rim: 0.12 });
  const rocks = [[40, 36, 34], [left[0], 14, back - 85], [right[0], 14, back - 70], [600, 44, 38], [112, 22, 16], [470, 20, 14]];
  for (const [x, half, rise] of rocks) {
    fill(s, polygon([[x - half, back + 1], [x - half * 0.6, back - rise * 0.75], [x - half * 0.1, back - rise], [x + half * 0.5, back - rise * 0.85], [x + half, back + 1]]), ROCK, {
      relief: 8, base: 0.42, tone: (px, py, t) => t + rockTone(px, py, { w: 6, h: 16, seed: x, base: 0, spread: 0.2, rim: 0.16 }),
    });
  }
  for (const [x, dy, size, tint, seed] of [[36, -32, 30, VIOLET, 1], [112, -14, 16, CYAN, 2], [600, -36, 34, CYAN, 5], [470, -12, 14, VIOLET, 4], [250, 1, 9, CYAN, 6], [398, 1, 8, VIOLET, 3]]) {
    cluster(s, x, back + dy, size, tint, seed);
  }
}

// Shards of crystal stuck in the ground, sparse and small, none where the fighters stand.
function shards(s, back, ground) {
  for (let i = 0; i < 14; i++) {
    const x = hash(i, 61) * s.w;
    const y = back + 4 + hash(i, 62) ** 1.5 * (s.h - back - 8);
    if (Math.abs(x - s.w / 2) < 150 && Math.abs(y - ground) < 10) continue;
    const size = 4 + (y - back) * 0.12 + hash(i, 63) * 4;
    prism(s, x, y, size, Math.max(1, size * 0.22), (hash(i, 64) - 0.5) * 1.2, hash(i, 65) > 0.5 ? CYAN : VIOLET);
  }
}

export function paint(w, h, { groundY: ground, lights }) {
  const s = new Surface(w, h);
  const back = ground - 12;
  // Two crystals stand on outcrops; the middle one hangs from a knob of the roof.
  const [left, hanging, right] = lights;
  backdrop(s, SKY[0], SKY[1]);
  glow(s, w / 2, back, 260, VIOLET[3], 0.18, 5);
  plane(s, (l) => farWall(l, back - 20), { haze: SKY[1], amount: 0.72 });
  haze(s, back - 60, back - 12, ROCK[0], { to: 0.85, steps: 6 });
  plane(s, (l) => spires(l, back - 6), { haze: SKY[1], amount: 0.45 });
  haze(s, back - 34, back, ROCK[0], { to: 0.8, steps: 6 });
  plane(s, (l) => outcrops(l, back, [left, right]), { outline: OUTLINE, haze: SKY[0], amount: 0.1 });
  rubble(s, back, ROCK, { seed: 59, base: 0.4, scale: 2, rim: 0.18 });
  reflect(s, back + 1, h, { strength: 0.3, ripple: 0.6, seed: 61 });
  plane(s, (l) => shards(l, back, ground), { outline: OUTLINE });
  plane(s, (l) => {
    ceiling(l, ROCK, { depth: 14, seed: 66, spacing: 30, length: 26 });
    for (const [x, y] of [left, right]) crystalLamp(l, x, y, VIOLET, { rock: ROCK });
    fill(l, capsule(hanging[0] + 0.5, 8, hanging[0] + 0.5, hanging[1] - 10, 5, 3), ROCK, { relief: 3, base: 0.35 });
    crystalLamp(l, ...hanging, CYAN, { rock: ROCK, hanging: true });
  }, { outline: OUTLINE });
  for (const [x, y] of lights) glow(s, x, y, 42, LAMP, 0.32);
  motes(s, 26, 30, back - 4, [VIOLET[3], CYAN[4], VIOLET[6]], 67);
  for (const [x, y, colour] of [[36, back - 40, VIOLET[4]], [600, back - 44, CYAN[4]], [112, back - 20, CYAN[4]]]) glow(s, x, y, 34, colour, 0.22, 3);
  return s;
}
