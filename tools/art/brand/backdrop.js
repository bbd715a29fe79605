// The night behind the brand: a moonlit sky over misty ridges and a keep on its hill. The moon
// hangs top left, where all of the game's light comes from.

import { makeCanvas } from '../../../desktop/frontend/dist/src/art/canvas.js';
import { CLOTH_DYES, OUTLINE, RAMPS, byId } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { P, RC, clamp } from '../../../desktop/frontend/dist/src/art/plot.js';
import { bayer, hash } from '../kit/noise.js';

const NIGHT = byId(CLOTH_DYES, 'royal').ramp;
const DUSK = byId(CLOTH_DYES, 'navy').ramp;

// A ridge line: hashed peaks every `span` columns joined by straight slopes.
function ridge(x, span, base, height, seed) {
  const i = Math.floor(x / span);
  const t = x / span - i;
  const a = hash(seed + i) * height;
  const b = hash(seed + i + 1) * height;
  return base - (a + (b - a) * t);
}

// Sky bands from the zenith down, blended by an ordered 4 × 4 dither.
const SKY = [NIGHT[0], NIGHT[1], DUSK[1], NIGHT[2], DUSK[2], DUSK[3]];

function sky(ctx, w, h) {
  for (let y = 0; y < h; y++) {
    const s = (y / h) ** 1.3 * (SKY.length - 1);
    for (let x = 0; x < w; x++) {
      const k = Math.floor(s + bayer(x, y));
      P(ctx, x, y, SKY[clamp(k, 0, SKY.length - 1)]);
    }
  }
}

function stars(ctx, w, h) {
  for (let n = 0; n < (w * h) / 90; n++) {
    const x = Math.floor(hash(n * 3) * w);
    const y = Math.floor(hash(n * 3 + 1) ** 1.4 * h);
    const bright = hash(n * 3 + 2);
    P(ctx, x, y, bright > 0.85 ? RAMPS.steel[7] : RAMPS.steel[bright > 0.5 ? 5 : 4]);
    if (bright > 0.97) {
      for (const [dx, dy] of [[-1, 0], [1, 0], [0, -1], [0, 1]]) P(ctx, x + dx, y + dy, RAMPS.steel[4]);
    }
  }
}

function moon(ctx, cx, cy, r) {
  for (let y = -r * 2; y <= r * 2; y++) {
    for (let x = -r * 2; x <= r * 2; x++) {
      const d = Math.hypot(x, y) / r;
      if (d > 1) {
        // Halo: sparse dither thinning outwards.
        if (d < 1.6 && (x + y) % 2 === 0 && (d < 1.3 || y % 2 === 0)) P(ctx, cx + x, cy + y, DUSK[3]);
        continue;
      }
      const light = -(x + y) / (r * 1.6);
      const crater = hash(Math.floor((x + r) / 4) * 97 + Math.floor((y + r) / 4)) > 0.8;
      P(ctx, cx + x, cy + y, RAMPS.bone[clamp(Math.round(5 + light * 1.5 - (crater ? 1 : 0)), 3, 6)]);
    }
  }
}

function ranges(ctx, w, h) {
  for (let x = 0; x < w; x++) {
    const far = Math.round(ridge(x, 23, h * 0.7, h * 0.22, 11));
    const lit = ridge(x + 1, 23, h * 0.7, h * 0.22, 11) > far; // slope rising to the left faces the moon
    RC(ctx, x, far, 1, h - far, NIGHT[1]);
    P(ctx, x, far, lit ? DUSK[4] : DUSK[2]);
    const near = Math.round(ridge(x, 41, h * 0.86, h * 0.16, 57));
    RC(ctx, x, near, 1, h - near, NIGHT[0]);
    P(ctx, x, near, NIGHT[2]);
  }
  // Mist pooled in the valley between the ranges.
  for (let y = Math.round(h * 0.74); y < h * 0.8; y++) {
    for (let x = (y % 2); x < w; x += 2) P(ctx, x, y, DUSK[2]);
  }
}

// The keep on its hill, right of centre, windows lit.
function keep(ctx, w, h) {
  const hillTop = Math.round(h * 0.62);
  const cx = Math.round(w * 0.83);
  for (let x = 0; x < w; x++) {
    const top = Math.round(hillTop + ((x - cx) / (w * 0.09)) ** 2 * 10);
    if (top < h) RC(ctx, x, top, 1, h - top, OUTLINE);
    if (top < h) P(ctx, x, top, x < cx ? NIGHT[2] : NIGHT[1]);
  }
  const wall = RAMPS.iron[1];
  const towers = [[cx - 18, 8, 22], [cx - 4, 10, 34], [cx + 12, 8, 26]];
  RC(ctx, cx - 16, hillTop - 14, 32, 14, wall);
  for (const [x, tw, th] of towers) {
    RC(ctx, x, hillTop - th, tw, th, wall);
    RC(ctx, x, hillTop - th, 1, th, RAMPS.iron[3]); // moonlit edge
    for (let c = 0; c < tw; c += 2) RC(ctx, x + c, hillTop - th - 2, 1, 2, wall);
    for (let wy = hillTop - th + 4; wy < hillTop - 6; wy += 7) RC(ctx, x + tw / 2 - 1, wy, 2, 3, RAMPS.gold[5]);
  }
  RC(ctx, cx + 1, hillTop - 44, 1, 10, RAMPS.iron[4]);
  RC(ctx, cx + 2, hillTop - 44, 5, 3, RAMPS.cloth[4]);
}

// A few pines on the near ridge, left.
function pines(ctx, h) {
  for (const [x, size] of [[14, 16], [26, 22], [37, 14], [300, 12]]) {
    const base = h;
    for (let r = 0; r < size * 1.6; r++) {
      const half = Math.floor(((r % 6) + r / 3) / 2);
      RC(ctx, x - half, base - size * 1.6 - 4 + r, half * 2 + 1, 1, RAMPS.leaf[r % 6 < 2 ? 1 : 0]);
    }
  }
}

/** The night scene on a w × h canvas, fully opaque. */
export function paintNight(w, h) {
  const { canvas, ctx } = makeCanvas(w, h);
  sky(ctx, w, h);
  stars(ctx, w, h * 0.7);
  moon(ctx, Math.round(w * 0.13), Math.round(h * 0.2), Math.round(h * 0.09));
  ranges(ctx, w, h);
  keep(ctx, w, h);
  pines(ctx, h);
  return canvas;
}
