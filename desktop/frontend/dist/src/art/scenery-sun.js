// The open-air sky: a slow sun, two banks of drifting clouds and how much of the sun the clouds
// and the terrain leave visible. The visibility is read from masks kept at load time, never from
// the drawn picture.

import { fillGradient, makeCanvas, radialGlow } from './canvas.js';
import { keySky } from './chroma-key.js';
import { loadImage, once } from './images.js';
import { MAPS_DIR, alphaAt } from './maps.js';
import { mod } from './plot.js';
import { terrainAlpha } from './scenery-terrain.js';

export { alphaAt, keySky };
export { terrainAlpha };

export const CLOUD_W = 320;
export const CLOUD_H = 107;

/** The two cloud banks; `top` is measured up from the ground row. */
export const CLOUD_BANKS = Object.freeze([
  Object.freeze({ w: 260, h: 48, top: 130, speed: 2.3, parallax: 0.035, offset: 380, alpha: 0.55 }),
  Object.freeze({ w: 210, h: 39, top: 102, speed: 5.5, parallax: 0.07, offset: 540, alpha: 0.8 }),
]);

const SUN_PERIOD = 240;
const SUN_RADIUS = 14;
const LIGHT_LAG = 0.8;

const sky = (top, middle, horizon) => [[0, top], [0.55, middle], [1, horizon]];
const SKIES = {
  rainwood: sky('#203845', '#658180', '#acc3a3'),
  frostpass: sky('#253e64', '#718fae', '#cadde2'),
  sunscar: sky('#a96b7f', '#ec986b', '#ffd28a'),
};

/** The sun's centre: one lap per 240 s of ambience time, whatever the camera does. */
export function sunPosition(world, time) {
  const phase = (time * 2 * Math.PI) / SUN_PERIOD;
  return {
    x: world.w * (0.47 + 0.14 * Math.sin(phase)),
    y: world.chao - 77 + 13 * Math.sin(2 * phase),
  };
}

/**
 * The four cloud copies (each bank twice, one period apart, so it wraps): rounded left edge `x`,
 * top `y`, drawn size `w` × `h`, `alpha` and the index of its `bank` in `CLOUD_BANKS`.
 */
export function cloudBanks(world, time) {
  const scroll = world.scroll ?? 0;
  const copies = [];
  CLOUD_BANKS.forEach((b, bank) => {
    const period = world.w + b.w;
    const left = mod(b.offset + time * b.speed - scroll * b.parallax, period) - b.w;
    for (const x of [left, left + period]) {
      copies.push({ x: Math.round(x), y: Math.round(world.chao - b.top), w: b.w, h: b.h, alpha: b.alpha, bank });
    }
  });
  return copies;
}

// The points of the grid −12, −8, …, 12 inside the disc: sampling the whole disc keeps partial
// cover from flickering the way a single point would.
const DISC_SAMPLES = [];
for (let dy = -12; dy <= 12; dy += 4) {
  for (let dx = -12; dx <= 12; dx += 4) {
    if (dx * dx + dy * dy <= SUN_RADIUS * SUN_RADIUS) DISC_SAMPLES.push([dx, dy]);
  }
}

/** How much of the sun the clouds and the terrain leave visible, 0..1. */
export function solarVisibility(world, time, cloudMask, layers) {
  const sun = sunPosition(world, time);
  const cx = Math.round(sun.x);
  const cy = Math.round(sun.y);
  const clouds = cloudMask ? cloudBanks(world, time) : [];
  let sum = 0;
  for (const [dx, dy] of DISC_SAMPLES) {
    const x = cx + dx;
    const y = cy + dy;
    let light = 1;
    for (const c of clouds) {
      const a = alphaAt(cloudMask, ((x - c.x) * cloudMask.width) / c.w, ((y - c.y) * cloudMask.height) / c.h);
      light *= 1 - a * c.alpha;
    }
    for (const layer of layers) light *= 1 - terrainAlpha(layer, world, x, y) * layer.opacity;
    sum += light;
  }
  return sum / DISC_SAMPLES.length;
}

/** `current` eased towards `target` over `dt` seconds. */
export function smoothLight(current, target, dt) {
  return current + (target - current) * (1 - Math.exp(-Math.max(0, dt) / LIGHT_LAG));
}

// The sky, the sun's glow and disc and the clouds at each bank's size are painted once and
// copied on every frame: a copy costs the window's canvas far less than shading a gradient or
// scaling an image anew.

/**
 * The cloud image baked to 320 × 107 and keyed, with its pixel data as the mask and its copy at
 * the size of each of `CLOUD_BANKS`; loaded once and shared by every open-air map, forgotten
 * after a failure so the next call retries.
 * @returns {Promise<{canvas: HTMLCanvasElement, mask: ImageData, banks: HTMLCanvasElement[]}>}
 */
export const loadSunset = once(async () => {
  const image = await loadImage(`${MAPS_DIR}sunscar-clouds.png`);
  const { canvas, ctx } = makeCanvas(CLOUD_W, CLOUD_H);
  ctx.drawImage(image, 0, 0, CLOUD_W, CLOUD_H);
  keySky(canvas);
  const banks = CLOUD_BANKS.map(({ w, h }) => {
    const bank = makeCanvas(w, h);
    bank.ctx.drawImage(canvas, 0, 0, w, h);
    return bank.canvas;
  });
  return { canvas, mask: ctx.getImageData(0, 0, CLOUD_W, CLOUD_H), banks };
});

let sun = null;

// The glow and the disc, made on first use: the canvas maker may be installed after this import.
function sunCanvases() {
  if (sun) return sun;
  const glow = radialGlow(130, [[0, '#ffdf9680'], [1, '#ffb96200']], 8);
  // Row by row so the disc keeps the stepped edge of the game's pixels.
  const disc = makeCanvas(2 * SUN_RADIUS + 1, 2 * SUN_RADIUS + 1);
  disc.ctx.fillStyle = '#ffe49b';
  for (let r = -SUN_RADIUS; r <= SUN_RADIUS; r++) {
    const half = Math.floor(Math.sqrt(SUN_RADIUS * SUN_RADIUS - r * r));
    disc.ctx.fillRect(SUN_RADIUS - half, SUN_RADIUS + r, 2 * half + 1, 1);
  }
  sun = { glow, disc: disc.canvas };
  return sun;
}

/**
 * The sunset sky of open-air map `theme`: gradient, sun glow dimmed by `light`, the stepped sun
 * disc and the clouds (`clouds` as given by `loadSunset`, or nothing).
 */
export function drawSunset(ctx, world, time, clouds, light, theme) {
  fillGradient(ctx, world, 0, world.chao, SKIES[theme] ?? SKIES.sunscar);

  const { glow, disc } = sunCanvases();
  const at = sunPosition(world, time);
  ctx.save();
  ctx.globalAlpha = 0.2 + 0.8 * (light ?? 1);
  ctx.drawImage(glow, Math.round(at.x - 65), Math.round(at.y - 65));
  ctx.restore();
  ctx.drawImage(disc, Math.round(at.x) - SUN_RADIUS, Math.round(at.y) - SUN_RADIUS);

  if (!clouds) return;
  ctx.save();
  for (const c of cloudBanks(world, time)) {
    ctx.globalAlpha = c.alpha;
    ctx.drawImage(clouds.banks[c.bank], c.x, c.y);
  }
  ctx.restore();
}
