// Mata da Garoa: a rain forest in drizzle. Misty walls of far crowns, a nearer row of trees
// with pale trunks, and giant mossy trunks hung with vines framing a muddy path through ferns.

import { OUTLINE } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { outlined } from '../kit/files.js';
import { fractal, hash } from '../kit/noise.js';
import { Surface } from '../kit/surface.js';
import { hazed, step } from '../kit/tone.js';
import { band, pebbles } from './parts/ground.js';
import { haze } from './parts/plane.js';
import { crowns, fillBelow } from './parts/ridges.js';
import { canopyTree, clump, fern, vine } from './parts/trees.js';

const HORIZON = '#547572';
const LEAF = ['#08110f', '#0d1c18', '#142a22', '#1d3a2e', '#284c3a', '#365f47', '#4a7555', '#648f69', '#86ad84'];
const BARK = ['#100d0c', '#1b1613', '#28201b', '#372c24', '#483a2f', '#5b4b3c', '#70604d'];
const MOSS = ['#1d3320', '#2b4a2b', '#3e6436', '#567f45', '#729a57'];
const MUD = ['#141210', '#1f1b16', '#2b261d', '#393226', '#463f2e', '#554d37', '#665e44'];

// A wall of foliage in clumps, lit along the crowns' upper-left edges.
const foliage = (ramp, size, seed, detail = 1) => (x, y, depth, slope) => {
  let t = 0.5 + clump(x, y, size, seed) * detail - Math.min(depth, 40) * 0.008;
  if (depth < 2) t += slope > 0 ? 0.05 : 0.3;
  return step(ramp, t, x, y, 0.6);
};

// Pale trunks standing in a plane of crowns, fading into the undergrowth.
function trunks(s, top, count, ramp, seed, bottom) {
  for (let k = 0; k < count; k++) {
    const x = Math.round(((k + hash(seed, k) * 0.7) / count) * s.w);
    const width = 2 + Math.round(hash(seed, k, 1) * 2);
    for (let y = top[Math.min(s.w - 1, x)] + 8; y < bottom; y++) {
      for (let i = 0; i < width; i++) s.put(x + i, y, ramp[i === 0 ? 4 : i === width - 1 ? 1 : 3]);
    }
  }
}

export function paint(w, h, { groundY: ground }) {
  const s = new Surface(w, h);
  const farTop = crowns(w, { base: 66, size: 40, seed: 1 });
  fillBelow(s, farTop, foliage(hazed(LEAF, HORIZON, 0.6), 9, 1, 0.5));
  trunks(s, farTop, 16, hazed(BARK, HORIZON, 0.6), 2, 150);
  haze(s, 78, 132, HORIZON, { to: 0.8 });

  // The nearer forest: a few tall trees over a lower wall of crowns.
  const mid = hazed(LEAF, HORIZON, 0.32);
  for (const [x, height, seed] of [[150, 118, 5], [300, 130, 6], [420, 112, 7]]) {
    canopyTree(s, { x, base: 150, height, girth: 5, crown: 30, seed }, hazed(BARK, HORIZON, 0.4), mid);
  }
  // Crowns behind crowns, each row lit along its top so the canopy reads in layers.
  const midTop = crowns(w, { base: 100, size: 30, seed: 3 });
  fillBelow(s, midTop, foliage(mid, 7, 3, 0.75));
  trunks(s, midTop, 20, hazed(BARK, HORIZON, 0.35), 4, 156);
  fillBelow(s, crowns(w, { base: 118, size: 24, seed: 8 }), foliage(hazed(LEAF, HORIZON, 0.38), 6, 8, 0.75), 150);
  haze(s, 112, 154, HORIZON, { to: 0.65 });

  path(s, ground, h);

  // Giant trunks at both sides rising out of the picture, ferns at their feet.
  const near = new Surface(w, h);
  for (const [x, girth, seed] of [[30, 24, 1], [106, 13, 2], [492, 14, 3], [568, 26, 4]]) {
    canopyTree(near, { x, base: ground + 4, height: ground + 110, girth, crown: 40, seed }, BARK, LEAF);
  }
  for (const [x, size, seed] of [[66, 22, 1], [140, 14, 2], [458, 15, 3], [532, 23, 4], [4, 18, 5], [598, 18, 6]]) {
    fern(near, { x, y: ground + 5, size, seed }, MOSS);
  }
  mossy(near, ground);
  s.draw(outlined(near, OUTLINE));
  for (let k = 0; k < 18; k++) {
    const x = [14, 40, 90, 118, 478, 506, 556, 590][k % 8] + hash(k, 1) * 12;
    vine(s, { x, y: 0, length: 40 + hash(k, 3) * 80, seed: k }, LEAF[3], MOSS[3]);
  }
  return s;
}

// Moss in streaks down the trunks' lit left flanks, where the drizzle runs.
function mossy(s, ground) {
  for (let y = 0; y < ground; y++) {
    for (let x = 0; x < s.w; x++) {
      if (s.alpha(x, y) !== 255) continue;
      const inset = [1, 2, 3, 4, 5].findIndex((k) => s.alpha(x - k, y) === 0);
      const streak = fractal(x * 3, y * 0.2, 6, 2, 21);
      if (inset < 0 || streak < 0.45 + inset * 0.06) continue;
      s.put(x, y, MOSS[Math.min(4, Math.max(0, 4 - inset + (streak > 0.7 ? 0 : -1)))]);
    }
  }
}

// The path: dark mud with puddles of sky, a grassy far verge and moss creeping in at the foot.
function path(s, ground, h) {
  const edge = Array.from({ length: s.w }, (_, x) => ground - 7 + Math.round(fractal(x, 0, 30, 2, 5) * 4));
  band(s, edge, MUD, { seed: 6, grain: 0.4 });
  for (let x = 0; x < s.w; x++) {
    // The verge: tufts of grass standing up from the far edge.
    const tuft = Math.floor(fractal(x, 0, 3, 2, 8) * 6);
    for (let y = edge[x] - tuft + 2; y < ground - 2; y++) s.put(x, y, step(MOSS, 0.2 + (ground - y) * 0.06 + (x % 3 === 0 ? 0.2 : 0), x, y));
    for (let y = ground; y < h; y++) {
      const wet = fractal(x, y * 5, 30, 2, 14);
      if (wet > 0.7) s.put(x, y, fractal(x, (y - 1) * 5, 30, 2, 14) <= 0.7 ? MUD[0] : hazed(MUD, HORIZON, 0.5)[y % 3 === 0 && hash(Math.floor(x / 4), y) > 0.8 ? 6 : 4]);
      else if (fractal(x, y * 2, 14, 2, 15) + ((y - ground) / (h - ground)) * 0.25 > 0.74) s.put(x, y, step(MOSS, 0.3 + clump(x, y, 5, 15), x, y));
    }
  }
  pebbles(s, { y0: ground + 8, y1: h - 3, count: 12, seed: 7, clear: [160, 440] }, MOSS, OUTLINE);
}
