// Dunas do Poente: a scorched desert at sunset. Hazy mesas on the horizon, long dunes lit on
// their windward faces, and a cracked clay floor strewn with bleached bones.

import { OUTLINE } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { outlined } from '../kit/files.js';
import { fractal } from '../kit/noise.js';
import { Surface } from '../kit/surface.js';
import { hazed, step } from '../kit/tone.js';
import { skull, ribcage } from './parts/bones.js';
import { cellAt } from './parts/cells.js';
import { band, pebbles } from './parts/ground.js';
import { mesa } from './parts/landforms.js';
import { haze } from './parts/plane.js';
import { fillBelow } from './parts/ridges.js';
import { shrub } from './parts/trees.js';

const HORIZON = '#d49979';
const SAND = ['#3a2530', '#56363b', '#774c45', '#99654f', '#b8805d', '#d29d6c', '#e6ba80', '#f2d59d'];
const ROCK = ['#2a1a25', '#432636', '#5e3440', '#7f4846', '#a05e4e', '#c0795a', '#d89669'];
const CLAY = ['#33202a', '#4f3033', '#6d4540', '#8c5b4b', '#a9735a', '#c38c69'];
const SHRUB = ['#2e1d19', '#4a2f24', '#6a4530'];
const BONE = ['#4a3b37', '#75604f', '#9e8870', '#c5b295', '#e4d5b8', '#f6ecd4'];

// Mesas as [left, right, top row, foot row].
const MESAS = [[30, 95, 70, 122], [200, 225, 86, 120], [300, 380, 62, 124], [505, 560, 78, 121], [610, 640, 90, 118]];

// Dune crests are sharp and their troughs round: one minus a rectified sine, two swells summed.
const dunes = (w, base, amp, period, phase) => Array.from({ length: w }, (_, x) => Math.round(base - amp * (
  0.65 * (1 - Math.abs(Math.sin((Math.PI * (x + phase)) / period))) ** 1.4
  + 0.35 * (1 - Math.abs(Math.sin((Math.PI * (x + phase * 2.3)) / (period * 0.43)))) ** 1.4)));

// Windward faces (rising to the right) catch the low sun, lee faces fall into shadow; wind
// ripples follow the dune's top on its lit side.
const sand = (top, ramp) => (x, y, depth) => {
  // Sampling the slope further left lower down slants the lit face's edge down the dune.
  const at = Math.round(x - depth * 0.9);
  const slope = (top[Math.min(top.length - 1, Math.max(0, at + 3))] - top[Math.max(0, Math.min(top.length - 1, at - 3))]) / 6;
  let t = 0.52 - Math.max(-0.45, Math.min(0.45, slope * 1.2)) - Math.min(depth, 40) * 0.005;
  if (depth < 2) t += 0.15;
  if (slope < 0 && (depth + Math.round(Math.sin(x / 6) * 1.5)) % 6 === 3) t -= 0.14;
  return step(ramp, t, x, y, 0.8);
};

export function paint(w, h, { groundY: ground }) {
  const s = new Surface(w, h);
  MESAS.forEach(([x0, x1, top, foot], i) => mesa(s, { x0, x1, top, foot, seed: i * 13 }, hazed(ROCK, HORIZON, 0.5)));
  haze(s, 95, 125, HORIZON, { to: 0.5 });
  const far = dunes(w, 120, 16, 170, 20);
  fillBelow(s, far, sand(far, hazed(SAND, HORIZON, 0.45)));
  haze(s, 116, 134, HORIZON, { to: 0.4 });
  // A nearer butte, clearer in the thinner haze.
  mesa(s, { x0: 430, x1: 478, top: 92, foot: 136, seed: 71 }, hazed(ROCK, HORIZON, 0.2));
  const close = dunes(w, 133, 24, 260, 90);
  fillBelow(s, close, sand(close, hazed(SAND, HORIZON, 0.15)));

  const edge = Array.from({ length: w }, (_, x) => ground - 4 + Math.round(fractal(x, 0, 40, 2, 8) * 3));
  band(s, edge, SAND, { seed: 5, grain: 0.4, stretch: 6 });
  ripples(s, ground, h);
  cracks(s, edge, h);
  pebbles(s, { y0: ground + 10, y1: h - 3, count: 16, seed: 4, clear: [170, 470] }, ROCK.slice(2), OUTLINE);

  const near = new Surface(w, h);
  for (const [x, y, size, seed] of [[28, ground + 2, 18, 1], [120, ground - 1, 11, 2], [470, ground, 12, 3], [612, ground + 4, 20, 4]]) {
    shrub(near, { x, y, size, seed }, SHRUB);
  }
  skull(near, { x: 70, y: ground + 14, size: 5 }, BONE, CLAY[0]);
  ribcage(near, { x0: 540, x1: 590, y: ground + 9, height: 20 }, BONE);
  skull(near, { x: 520, y: h - 14, size: 3, facing: -1 }, BONE, CLAY[0]);
  s.draw(outlined(near, OUTLINE));
  return s;
}

// Wind ripples across the sand: a lit crest over a shadowed trough, in wavering runs.
function ripples(s, ground, h) {
  for (let y = ground; y < h; y++) {
    const spacing = 5 + Math.floor(((y - ground) / (h - ground)) * 5);
    for (let x = 0; x < s.w; x++) {
      const v = y + Math.round(Math.sin(x / 11 + y * 0.2) * 2);
      if (fractal(x, y, 30, 2, 16) < 0.5) continue;
      if (v % spacing === 0) s.put(x, y, SAND[6]);
      else if (v % spacing === 1) s.put(x, y, SAND[4]);
    }
  }
}

// Sun-baked clay in patches: cells split by dark cracks, lighter towards each cell's middle.
function cracks(s, edge, h) {
  for (let x = 0; x < s.w; x++) {
    for (let y = edge[x] + 6; y < h; y++) {
      if (fractal(x, y * 3, 60, 2, 12) < 0.56) continue;
      const { d1, d2 } = cellAt(x, y, 13, 2.2, 12);
      const depth = (y - edge[x]) / (h - edge[x]);
      if (d2 - d1 < 0.9 + depth * 0.6) s.put(x, y, CLAY[d2 - d1 < 0.5 ? 1 : 2]);
      else s.put(x, y, step(CLAY, 1 - depth * 0.3 - d1 * 0.03, x, y));
    }
  }
}
