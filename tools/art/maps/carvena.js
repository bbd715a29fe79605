// Carvena: a deep cave. A hazy far chamber with pillars where stalactites met stalagmites,
// torchlit buttresses of rock round a dark passage, a ceiling fringed with stalactites, damp
// walls glinting teal, and a floor of worn slabs with still puddles.

import { OUTLINE } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { outlined } from '../kit/files.js';
import { fractal, hash } from '../kit/noise.js';
import { box, ellipse, polygon, union } from '../kit/shapes.js';
import { Surface } from '../kit/surface.js';
import { hazed, step } from '../kit/tone.js';
import { cellAt } from './parts/cells.js';
import { torch } from './parts/fixtures.js';
import { pebbles } from './parts/ground.js';
import { castLight } from './parts/light.js';
import { flowstone, pillar, rock, stalactite, stalagmite } from './parts/rock.js';

const HORIZON = '#303e51';
const ACCENT = '#8dd8d0';
const STONE = ['#07080d', '#0d1018', '#151a24', '#1f2632', '#2a3342', '#384354', '#4b5768', '#62707f'];

// A buttress of rock from the ceiling to the floor between columns `a` and `b`, bulging.
const buttress = (a, b, ground, seed) => polygon(Array.from({ length: 24 }, (_, k) => {
  const y = (k / 23) * (ground + 10);
  return [a - fractal(0, y, 14, 2, seed) * 14 - (y > ground - 30 ? (y - ground + 30) * 0.5 : 0), y];
}).concat(Array.from({ length: 24 }, (_, k) => {
  const y = ((23 - k) / 23) * (ground + 10);
  return [b + fractal(0, y, 14, 2, seed + 1) * 14 + (y > ground - 30 ? (y - ground + 30) * 0.5 : 0), y];
})));

export function paint(w, h, { groundY: ground, lights }) {
  const s = new Surface(w, h);
  const far = hazed(STONE, HORIZON, 0.6);
  // The far chamber: broad soft facets, brightest in a haze band at mid height.
  rock(s, box(0, 0, w, h), far, { size: 30, squash: 1.8, seed: 1, contrast: 0.5, tone: (x, y) => 0.1 - Math.abs(y - 105) * 0.004 });
  const hazy = hazed(STONE, HORIZON, 0.45);
  for (const [x, width] of [[150, 14], [205, 8], [455, 16], [505, 9]]) flowstone(s, pillar(x, 12, ground - 2, width), hazy, x);
  for (let k = 0; k < 14; k++) {
    const size = 5 + hash(k, 21) * 8;
    flowstone(s, stalagmite(((k + hash(k, 22)) / 14) * w, ground - 4, size, size * (1.5 + hash(k, 23))), hazy, k + 40);
  }

  // Buttresses carrying the torches; the middle one opens on a dark passage.
  const mid = hazed(STONE, HORIZON, 0.15);
  const walls = [buttress(-30, 74, ground, 2), buttress(262, 392, ground, 3), buttress(566, 670, ground, 4)];
  walls.forEach((wall, i) => rock(s, wall, mid, { size: 20, squash: 0.9, seed: 5 + i, tone: (x, y) => -0.05 - Math.max(0, y - 120) * 0.004 }));
  passage(s, 327, ground);

  // The ceiling: a dark overhang with its fringe of stalactites.
  const lip = Array.from({ length: w + 1 }, (_, x) => 10 + fractal(x, 0, 30, 3, 5) * 16);
  rock(s, polygon([[0, -2], [w, -2], ...lip.map((y, x) => [w - x, y]).filter((_, i) => i % 4 === 0)]), STONE, { size: 16, seed: 3, contrast: 0.6, tone: () => -0.12 });
  for (let k = 0; k < 22; k++) {
    const x = ((k + hash(k, 6)) / 22) * w;
    flowstone(s, stalactite(x, lip[Math.round(x)] - 3, 6 + hash(k, 7) * 9, 12 + hash(k, 8) ** 2 * 40), STONE.slice(0, 6), k);
  }

  floor(s, ground, h);
  const near = new Surface(w, h);
  for (const [x, size] of [[10, 14], [100, 9], [226, 6], [430, 7], [548, 10], [632, 16]]) flowstone(near, stalagmite(x, ground - 1, size, size * 1.9), STONE.slice(1), x);
  s.draw(outlined(near, OUTLINE));
  pebbles(s, { y0: ground - 6, y1: ground + 3, count: 16, seed: 6 }, STONE.slice(1, 6), OUTLINE);
  pebbles(s, { y0: ground + 8, y1: h - 3, count: 18, seed: 5, clear: [180, 460] }, STONE.slice(2), OUTLINE);

  drips(s, ground);
  for (const [x, y] of lights) {
    castLight(s, x, y, 42, '#f0a060', 0.6);
    torch(s, x, y);
  }
  return s;
}

// A passage leading off into the dark: a black mouth rimmed with lit rock.
function passage(s, x, ground) {
  const mouth = union(ellipse(x, ground - 34, 21, 26), box(x - 21, ground - 34, x + 21, ground - 2));
  for (let y = mouth.box[1] - 4; y <= mouth.box[3]; y++) {
    for (let i = mouth.box[0] - 4; i <= mouth.box[2] + 4; i++) {
      const d = mouth.d(i + 0.5, y + 0.5) + (fractal(i, y, 5, 2, 17) - 0.5) * 8;
      if (d < 0) s.put(i, y, step(STONE, 0.15 + Math.min(1, -d / 10) * -0.2 + (ground - y) * 0.002, i, y));
      else if (d < 1.5) s.put(i, y, STONE[i < x ? 6 : 2]);
    }
  }
}

// The floor: worn slabs lit at the far edge, darker towards the viewer, holding puddles.
function floor(s, ground, h) {
  const top = ground - 6;
  for (let y = top; y < h; y++) {
    const depth = (y - top) / (h - top);
    for (let x = 0; x < s.w; x++) {
      const c = cellAt(x, y, 44, 3.5, 7);
      const wet = fractal(x, y * 4, 40, 2, 13);
      let t = 0.55 - depth * 0.35 + c.id * 0.12 - (c.dx + c.dy * 3.5) * 0.004 + (fractal(x, y * 5, 20, 2, 3) - 0.5) * 0.3;
      if (y === top) t += 0.25;
      if (c.d2 - c.d1 < 1.2 && fractal(x, y, 12, 1, 8) > 0.4) t = 0.05;
      if (wet > 0.68 && y > ground) {
        const rim = fractal(x, (y - 1) * 4, 40, 2, 13) <= 0.68;
        s.put(x, y, rim ? STONE[0] : hash(Math.floor(x / 5), y) > 0.88 && y % 2 ? ACCENT : hazed(STONE, HORIZON, 0.5)[4]);
        continue;
      }
      s.put(x, y, step(STONE, t, x, y, 0.7));
    }
  }
}

// Water seeping down the lit rock: short teal runs.
function drips(s, ground) {
  for (let k = 0; k < 40; k++) {
    const x = Math.floor(hash(k, 11) * s.w);
    const y = Math.floor(24 + hash(k, 12) * (ground - 50));
    const length = 2 + Math.floor(hash(k, 13) * 4);
    for (let j = 0; j < length; j++) {
      if (s.get(x, y + j)[2] > 40) s.put(x, y + j, j === 0 ? ACCENT : hazed([ACCENT], HORIZON, 0.5)[0]);
    }
  }
}
