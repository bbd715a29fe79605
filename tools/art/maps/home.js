// The hero's log cabin at night, seen from the side: log walls with chinking, a beam and posts
// carrying the roof, a moonlit window, two wall sconces, shelves, drying herbs, the door and a
// stone foundation over a plank floor. The game stands the furniture along the floor line and
// adds the moonbeam, the lamps' glow and the dust on top, so the floor line stays bare.

import { RAMPS } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { fractal, hash } from '../kit/noise.js';
import { box, capsule, circle, ellipse, polygon, union } from '../kit/shapes.js';
import { fill, flat } from '../kit/shade.js';
import { Surface, mix } from '../kit/surface.js';
import { ramp, step } from '../kit/tone.js';
import { sconce } from './parts/fixtures.js';
import { widening } from './parts/floor.js';
import { plane } from './parts/plane.js';
import { rockTone } from './parts/rock.js';

const LOG = ramp(['#120a09', '#2b1a13', '#4a2d1c', '#6b4327', '#8c5b34', '#ab7646', '#c79660'], 8);
const BEAM = ramp(['#0d0807', '#22140f', '#3b2417', '#573720', '#744b2c', '#936540'], 7);
const PLANK = ramp(['#100a08', '#25170f', '#3f2817', '#5b3b22', '#7a512f', '#9a6a3f', '#b8875a'], 8);
const STONE = ramp(['#0f0e12', '#24222a', '#3c3941', '#58535a', '#777076', '#98908f'], 7);
const NIGHT = ramp(['#0b1226', '#1a2a4a', '#2f4a72', '#5a79a3', '#9bb6d6', '#e3eef9'], 6);
const DRIED = ramp(['#16170c', '#2c3118', '#475026', '#677138', '#8c9452', '#aeb070'], 6);
const FLAME = ['#f0b060', '#fff0c8'];
const OUTLINE = '#0a0708';

// Where the map's points land on the picture (the map is 640 × 224, stretched over it).
const onPicture = (w, h, { x, y }) => [Math.round((x * w) / 640), Math.round((y * h) / 224)];

// Horizontal logs, each rounded (lit on top), with pale chinking between.
function logWall(s, top, bottom) {
  const logH = 9;
  for (let y = top; y < bottom; y++) {
    const k = Math.floor((y - top) / logH);
    const v = (y - top - k * logH) / (logH - 1);
    for (let x = 0; x < s.w; x++) {
      if (v === 0) {
        s.put(x, y, STONE[2 + (hash(x >> 2, k, 3) > 0.5 ? 1 : 0)]);
        continue;
      }
      const round = 0.72 - Math.abs(v - 0.3) * 0.9 - (v > 0.85 ? 0.2 : 0);
      const grain = (fractal(x * 0.25, y * 3, 4, 2, k) - 0.5) * 0.28;
      const knot = hash(Math.floor(x / 3), k, 5) > 0.985 ? -0.3 : 0;
      s.put(x, y, step(LOG, round + grain + knot + (hash(k, 7) - 0.5) * 0.12, x, y));
    }
  }
}

// Roof beam, posts and the diagonal braces that hold them.
function frame(s, floor, posts) {
  fill(s, box(0, 0, s.w, 14), BEAM, { relief: 5, base: 0.45, tone: (x, y, t) => t + (fractal(x * 0.2, y * 3, 5, 2, 11) - 0.5) * 0.25 });
  for (const x of posts) {
    fill(s, box(x - 6, 12, x + 6, floor - 14), BEAM, { relief: 4, base: 0.45, tone: (px, py, t) => t + (fractal(px * 3, py * 0.25, 5, 2, 12) - 0.5) * 0.25 });
    for (const side of [-1, 1]) fill(s, capsule(x + side * 6, 30, x + side * 24, 13, 2.5), BEAM, { relief: 2, base: 0.5 });
  }
}

// The window: log frame, four panes of night sky with the moon, a sill under it.
function window(s, cx, cy) {
  const [hw, hh] = [16, 15];
  for (let y = cy - hh; y < cy + hh; y++) {
    for (let x = cx - hw; x < cx + hw; x++) {
      s.put(x, y, step(NIGHT, 0.15 + ((y - cy + hh) / (2 * hh)) * 0.45, x, y));
    }
  }
  flat(s, circle(cx - 7, cy - 7, 4.5), NIGHT[5]);
  flat(s, circle(cx - 5.5, cy - 8, 3.5), NIGHT[4]);
  for (let i = 0; i < 9; i++) s.put(cx - hw + 2 + Math.floor(hash(i, 21) * (2 * hw - 4)), cy - hh + 2 + Math.floor(hash(i, 22) * hh), NIGHT[hash(i, 23) > 0.5 ? 5 : 4]);
  for (let x = cx - hw; x < cx + hw; x++) s.put(x, cy + hh - 4 - Math.round(fractal(x, 0, 9, 2, 24) * 5), NIGHT[1]);
  for (let x = cx - hw; x < cx + hw; x++) for (let y = cy + hh - 3 - Math.round(fractal(x, 0, 9, 2, 24) * 5); y < cy + hh; y++) s.put(x, y, NIGHT[0]);
  const frameShape = union(
    box(cx - hw - 4, cy - hh - 4, cx + hw + 4, cy - hh), box(cx - hw - 4, cy + hh, cx + hw + 4, cy + hh + 3),
    box(cx - hw - 4, cy - hh, cx - hw, cy + hh), box(cx + hw, cy - hh, cx + hw + 4, cy + hh),
    box(cx - 1, cy - hh, cx + 1, cy + hh), box(cx - hw, cy - 1, cx + hw, cy + 1),
  );
  fill(s, frameShape, BEAM, { relief: 2, base: 0.55 });
  fill(s, box(cx - hw - 7, cy + hh + 3, cx + hw + 7, cy + hh + 7, 1), BEAM, { relief: 2, base: 0.6 });
}

// A shelf on two brackets with jars, a bottle and a stack of books.
function shelf(s, x0, x1, y, seed) {
  fill(s, box(x0, y, x1, y + 3), BEAM, { relief: 1.5, base: 0.6 });
  for (const bx of [x0 + 5, x1 - 8]) fill(s, polygon([[bx, y + 3], [bx + 3, y + 3], [bx + 3, y + 10]]), BEAM, { relief: 1, base: 0.45 });
  let x = x0 + 3;
  for (let i = 0; x < x1 - 6; i++) {
    const kind = hash(seed, i) * 3 | 0;
    if (kind === 0) {
      fill(s, box(x, y - 9, x + 6, y, 1.5), STONE.map((c) => mix(c, '#7a5a3a', 0.35)), { relief: 2, base: 0.55 });
      fill(s, box(x - 0.5, y - 11, x + 6.5, y - 9), BEAM, { relief: 1, base: 0.5 });
      x += 9;
    } else if (kind === 1) {
      fill(s, union(ellipse(x + 3, y - 4, 3, 4), box(x + 2, y - 11, x + 4, y - 6)), RAMPS.leaf.map((c) => mix(c, '#4a6a7a', 0.4)), { relief: 2, base: 0.6 });
      x += 8;
    } else {
      const dyes = [RAMPS.cloth, RAMPS.leather, RAMPS.leaf];
      for (let b = 0; b < 3; b++) fill(s, box(x + b * 3, y - 8 - (b % 2) * 2, x + b * 3 + 3, y), dyes[(b + i) % 3], { relief: 1, base: 0.45 });
      x += 12;
    }
  }
}

// Bunches of herbs hung head down from the beam to dry: a twine, a fan of leafy stems.
function herbs(s, xs) {
  for (const [i, x] of xs.entries()) {
    const tie = 20 + Math.round(hash(i, 31) * 8);
    for (let y = 14; y < tie; y++) s.put(x, y, '#8a7450');
    const len = 12 + hash(i, 32) * 6;
    for (let k = 0; k < 5; k++) {
      const lean = (k / 4 - 0.5) * 0.9 + (hash(i, k, 33) - 0.5) * 0.2;
      for (let t = 0; t < len - Math.abs(k - 2) * 2; t++) {
        const [px, py] = [Math.round(x + Math.sin(lean) * t * 0.7), tie + 1 + t];
        s.put(px, py, DRIED[2]);
        if (t > 1 && t % 2 === k % 2) {
          const side = (t >> 1) % 2 ? 1 : -1;
          s.put(px + side, py + 1, DRIED[side < 0 ? 4 : 3]);
          if (t % 4 === 1) s.put(px + side * 2, py + 2, DRIED[side < 0 ? 5 : 2]);
        }
      }
    }
    fill(s, box(x - 1.5, tie - 1, x + 2.5, tie + 2), RAMPS.hide, { relief: 1, base: 0.6 });
  }
}

// Antlers mounted on a wooden plaque above the door.
function antlers(s, cx, cy) {
  const bone = RAMPS.bone;
  for (const side of [-1, 1]) {
    const tine = (ax, ay, bx, by) => fill(s, capsule(cx + side * ax, cy + ay, cx + side * bx, cy + by, 1.3, 0.7), bone, { relief: 1, base: 0.6 });
    tine(2, 0, 12, -8);
    tine(12, -8, 15, -17);
    tine(7, -4, 7, -12);
    tine(11, -7, 18, -10);
  }
  fill(s, ellipse(cx + 0.5, cy + 1, 5, 4), BEAM, { relief: 2, base: 0.55 });
}

// The plank door with iron strap hinges and a latch.
function door(s, cx, floor) {
  const [x0, x1, top] = [cx - 17, cx + 17, floor - 72];
  fill(s, box(x0 - 4, top - 4, x1 + 4, floor - 1), BEAM, { relief: 2, base: 0.5 });
  fill(s, box(x0, top, x1, floor - 1), PLANK, {
    relief: 2, base: 0.42, tone: (x, y, t) => t + ((x - x0) % 8 === 0 ? -0.3 : (x - x0) % 8 === 1 ? 0.1 : 0) + (fractal(x * 3, y * 0.25, 5, 2, 41) - 0.5) * 0.2,
  });
  for (const y of [top + 10, floor - 18]) fill(s, box(x0 + 1, y, x1 - 6, y + 3, 1), RAMPS.iron, { relief: 1, base: 0.5 });
  fill(s, circle(x1 - 6, floor - 38, 2), RAMPS.iron, { relief: 1.5, base: 0.6 });
}

// A hand-drawn map pinned to the logs: curled parchment, a coast, a trail and a mark.
function parchment(s, x0, y0, w, h) {
  const paper = ramp(['#3a2c1c', '#6e5536', '#a68a5c', '#cdb585', '#e6d6a8'], 6);
  fill(s, polygon([[x0, y0 + 1], [x0 + w, y0], [x0 + w - 1, y0 + h], [x0 + 1, y0 + h + 1]]), paper, {
    relief: 2, base: 0.62, tone: (x, y, t) => t + (hash(x >> 1, y >> 1, 81) - 0.5) * 0.15,
  });
  const ink = '#4a3420';
  for (let x = x0 + 2; x < x0 + w - 2; x++) s.put(x, Math.round(y0 + h * 0.55 + Math.sin(x * 0.7) * 1.5), ink);
  for (let k = 0; k < 5; k++) s.put(x0 + 3 + k * 2, y0 + 3 + (k % 2), ink);
  for (const [dx, dy] of [[0, 0], [1, 1], [-1, 1], [1, -1], [-1, -1]]) s.put(x0 + w - 5 + dx, y0 + 4 + dy, '#8a2a22');
  for (const px of [x0 + 1, x0 + w - 2]) s.put(px, y0 + 1, RAMPS.iron[5]);
}

// Cobwebs in the corners where the braces meet the beam.
function cobweb(s, x, y, dir) {
  for (let k = 0; k < 3; k++) {
    const r = 3 + k * 3;
    for (let a = 0; a <= 8; a++) {
      const angle = (a / 8) * (Math.PI / 2);
      s.put(Math.round(x + dir * Math.cos(angle) * r), Math.round(y + Math.sin(angle) * r), '#8c8a8e', 0.45);
    }
  }
  for (let t = 0; t < 11; t++) s.put(Math.round(x + dir * t * 0.7), Math.round(y + t * 0.7), '#9a989c', 0.5);
}

// Stone foundation under the logs: mortared fieldstones of uneven sizes.
function foundation(s, top, floor) {
  for (let y = top; y < floor; y++) {
    for (let x = 0; x < s.w; x++) s.put(x, y, step(STONE, rockTone(x, y, { w: 11, h: 6, seed: 51, base: 0.42, spread: 0.35, rim: 0.2 }), x, y));
  }
  for (let x = 0; x < s.w; x++) s.put(x, top, BEAM[1]);
}

// Wide boards running towards the viewer, their joints fanning out from the middle.
function planks(s, floor) {
  const cx = s.w / 2;
  const rise = 40;
  for (let y = floor; y < s.h; y++) {
    const p = widening(y, floor, rise);
    for (let x = 0; x < s.w; x++) {
      const u = (x + 0.5 - cx) / p;
      const j = Math.floor(u / 18);
      const left = (u - j * 18) * p;
      let t = 0.48 + (hash(j, 61) - 0.5) * 0.2 + (fractal(u * 0.4, y * 2 / p, 6, 2, 62) - 0.5) * 0.3 - ((y - floor) / (s.h - floor)) * 0.25;
      if (left < 1) t = 0.1;
      else if (left < 2) t += 0.15;
      const nail = (Math.floor(y * 1 / p) % 24 === 4) && Math.abs(left - 3 * p) < 0.6 * p;
      s.put(x, y, step(PLANK, nail ? 0.15 : t, x, y));
    }
  }
  for (let x = 0; x < s.w; x++) s.put(x, floor, PLANK[1]);
}

// Cool night over everything the window's and the sconces' light does not reach.
function nightGrade(s, light) {
  for (let y = 0; y < s.h; y++) {
    for (let x = 0; x < s.w; x++) {
      const [r, g, b] = s.get(x, y);
      const k = 0.32 * (1 - Math.min(1, light(x, y)));
      s.put(x, y, mix([r, g, b], '#1b2340', k));
    }
  }
}

export function paint(w, h, home) {
  const s = new Surface(w, h);
  const floor = Math.round(h * home.floorRatio);
  const [moon, ...sconces] = home.lights.map((light) => onPicture(w, h, light));
  logWall(s, 14, floor - 14);
  foundation(s, floor - 14, floor);
  plane(s, (l) => {
    frame(l, floor, [64, 262, 470]);
    window(l, moon[0], moon[1]);
    shelf(l, 168, 236, 56, 1);
    shelf(l, 300, 372, 62, 2);
    door(l, 430, floor);
    antlers(l, 430, floor - 86);
    parchment(l, 380, 30, 20, 15);
    for (const [x, y] of sconces) sconce(l, x, y, FLAME);
  }, { outline: OUTLINE });
  plane(s, (l) => herbs(l, [188, 203, 219, 322, 339, 355]), { outline: OUTLINE });
  for (const [x, dir] of [[14, 1], [243, -1], [281, 1], [529, -1]]) cobweb(s, x, 14, dir);
  planks(s, floor);
  const reach = (x, y, [lx, ly], r) => Math.max(0, 1 - Math.hypot(x - lx, (y - ly) * 0.5) / r);
  nightGrade(s, (x, y) => Math.max(reach(x, y, moon, 60) * 0.6, ...sconces.map((p) => reach(x, y, p, 10) * 2)));
  return s;
}
