// Passo Boreal: a frozen pass at dusk. Hazy far peaks, nearer snow-capped ridges, a pine forest
// in the valley mist, big snowy pines framing the sides and a trodden trail through the snow.

import { OUTLINE } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { outlined } from '../kit/files.js';
import { hash } from '../kit/noise.js';
import { fill } from '../kit/shade.js';
import { box, ellipse, intersect } from '../kit/shapes.js';
import { Surface } from '../kit/surface.js';
import { hazed, step } from '../kit/tone.js';
import { band, pebbles } from './parts/ground.js';
import { peak } from './parts/landforms.js';
import { haze } from './parts/plane.js';
import { fillBelow, profile } from './parts/ridges.js';
import { crust, pine } from './parts/trees.js';

const HORIZON = '#7897ac';
const ROCK = ['#1b2131', '#283246', '#38465d', '#4f5f78', '#6b7d95', '#8a9ab0'];
const ICE = ['#6a809b', '#8499b2', '#a4b8ca', '#c3d4e0', '#e0ebf0', '#f4f8f8'];
const PINE = ['#0c171c', '#132428', '#1c3335', '#264440', '#33574f', '#45695d'];
const SNOW = ['#8fa6bb', '#c4d4df', '#eaf2f5'];
const GLASS = ['#4f6f88', '#6d93ab', '#8fb8cc', '#b9dbe6', '#e6f6fa'];
const TRAIL = ['#4f5f76', '#62748c', '#7789a0', '#8ea0b5', '#a9bccb', '#c9d8e2'];

// Peaks as [apex x, apex y, left reach, right reach] per plane, far to near.
const FAR = [[40, 34, 90, 80], [170, 22, 100, 110], [330, 40, 90, 70], [450, 18, 110, 100], [590, 38, 80, 90]];
const MID = [[-10, 70, 60, 90], [110, 58, 80, 70], [250, 72, 70, 80], [380, 55, 90, 85], [520, 66, 80, 90]];

export function paint(w, h, { groundY: ground }) {
  const s = new Surface(w, h);
  // The far range nearly melts into the sky; the nearer one shows dark rock under its snow.
  const ranges = [[FAR, 0.68, 130, 0.55, 0.6], [MID, 0.08, 150, 0.22, 0.4]];
  ranges.forEach(([peaks, pale, foot, snow, misty], i) => {
    for (const [x, y, left, right] of peaks) {
      peak(s, { x, y, left, right, foot, snow, seed: x * 7 + i }, { rock: hazed(ROCK, HORIZON, pale), ice: hazed(ICE, HORIZON, pale * 0.85) });
    }
    haze(s, foot - 40, foot, HORIZON, { to: misty });
  });

  // The valley forest: a snowy rise with rows of small pines, misted from below.
  const rise = profile(w, { base: 146, rise: 10, scale: 60, seed: 3 });
  const valley = hazed(PINE, HORIZON, 0.35);
  fillBelow(s, rise, (x, y, depth) => step(hazed(ICE, HORIZON, 0.3), 0.75 - depth * 0.04, x, y));
  for (let k = 0; k < 90; k++) {
    const x = (k / 90) * w + hash(k, 4) * 8;
    const height = 12 + hash(k, 5) * 10;
    pine(s, { x, base: rise[Math.min(w - 1, Math.max(0, Math.round(x)))] + 4 + hash(k, 6) * 6, height, width: height * 0.55, seed: k }, valley, hazed(SNOW, HORIZON, 0.3));
  }
  haze(s, 140, 162, HORIZON, { to: 0.55 });

  // The snowfield and the trail the fighters walk.
  const bank = profile(w, { base: ground - 4, rise: 8, scale: 50, seed: 9 });
  band(s, bank, ICE, { seed: 4, grain: 0.35 });
  trail(s, ground, w);
  pebbles(s, { y0: ground + 6, y1: h - 2, count: 14, seed: 2, clear: [150, 450] }, ROCK.slice(1), OUTLINE);
  for (const [x, y, rx, ry] of [[40, h - 12, 26, 4], [120, h - 5, 18, 3], [560, h - 9, 30, 4]]) ice(s, x, y, rx, ry);

  // Big pines frame both sides, clear of the middle where the fight happens.
  const near = new Surface(w, h);
  for (const [x, height, seed] of [[18, 120, 1], [62, 92, 2], [540, 110, 3], [588, 128, 4]]) {
    pine(near, { x, base: ground + 6, height, width: height * 0.5, seed }, PINE, SNOW);
  }
  // Boulders half sunk in the drifts, snow on their backs.
  for (const [x, rx, ry] of [[92, 11, 7], [108, 6, 4], [508, 13, 8]]) {
    const boulder = intersect(ellipse(x, ground + 4, rx, ry), box(x - rx, ground + 4 - ry, x + rx, ground + 6));
    fill(near, boulder, ROCK, { relief: 4, base: 0.5, contrast: 1.2 });
    crust(near, boulder, SNOW, x);
  }
  s.draw(outlined(near, OUTLINE));
  return s;
}

// A sheet of ice in the snow: glassy blue with a bright streak.
function ice(s, x, y, rx, ry) {
  const sheet = ellipse(x, y, rx, ry);
  fill(s, sheet, GLASS, { relief: 2, base: 0.45, gradient: 0.3, rim: 0.3 });
  for (let i = -rx * 0.5; i < rx * 0.1; i++) s.put(x + i, y - ry * 0.3 + i * 0.1, GLASS[GLASS.length - 1]);
}

// A trodden path across the snow: packed, bluer and darker, rutted by feet along its length.
function trail(s, ground, w) {
  for (let x = 0; x < w; x++) {
    const wobble = Math.round(Math.sin(x / 47) * 2 + Math.sin(x / 13) * 0.8);
    const top = ground - 5 + wobble;
    const bottom = ground + 12 + wobble;
    for (let y = top; y < bottom; y++) {
      const edge = y === top || y === bottom - 1;
      const rut = (y - top) % 5 === 2 && hash(Math.floor(x / 3), y) > 0.35;
      const t = edge ? 0.62 : rut ? 0.25 : 0.45 - ((y - top) / (bottom - top)) * 0.15;
      s.put(x, y, step(TRAIL, t + (hash(x, y) > 0.92 ? 0.2 : 0), x, y));
    }
  }
}

