// The hero's cabin behind the strip while at home: the painted interior baked to the world's
// size once, the furniture baked into its own canvas whenever the stored layout changes, and a
// little light and dust on the home's own ambience clock. Until the art has loaded a plain cabin
// drawn by code stands in, baked the same way.

import { makeCanvas, radialGlow } from './canvas.js';
import { loadImage, once } from './images.js';
import { MAPS_DIR, property, readJson, resolvePath } from './maps.js';
import { clamp } from './plot.js';
import { reducedMotion } from './scenery.js';

const HOME_URL = `${MAPS_DIR}player-home-v2.tmj`;
const FLOOR_RATIO = 0.8;
const SLOTS = 6;
const GLOW = 96;
const NO_FURNITURE = Object.freeze({});

/**
 * What the home map gives: the interior image, where its floor lies, and its anchor points in the
 * map's own pixel space (`mapW` × `mapH`).
 * @typedef {object} HomeAsset
 * @property {CanvasImageSource & {width: number, height: number}} image
 * @property {number} floorRatio fraction of the image height at which the floor lies
 * @property {number} mapW
 * @property {number} mapH
 * @property {Map<number, number>} slots furniture slot → x
 * @property {number|null} moonlight x of the window whose light falls in
 * @property {{x: number, y: number}[]} sconces
 */

const objectsOf = (map, name) => map.layers.find((l) => l.type === 'objectgroup' && l.name === name)?.objects ?? [];

/** The anchor points of a parsed home map; `image` is its decoded interior. */
export function readHome(map, image) {
  const slots = new Map();
  for (const o of objectsOf(map, 'Mobiliario')) {
    const slot = property(o, 'slot');
    if (Number.isInteger(slot)) slots.set(slot, o.x);
  }
  const ambience = objectsOf(map, 'Ambiente');
  return {
    image,
    floorRatio: property(map, 'floorRatio', FLOOR_RATIO),
    mapW: (map.width ?? 40) * (map.tilewidth ?? 16),
    mapH: (map.height ?? 14) * (map.tileheight ?? 16),
    slots,
    moonlight: ambience.find((o) => o.type === 'moonlight')?.x ?? null,
    sconces: ambience.filter((o) => o.type === 'sconce').map((o) => ({ x: o.x, y: o.y })),
  };
}

let home = null;

/**
 * The home map and its interior, loaded once and shared; a failure is forgotten so the next call
 * retries. Rejects with "Casa indisponível" when the map cannot be read.
 * @returns {Promise<HomeAsset>}
 */
export const preloadHome = once(async () => {
  let map;
  try {
    map = await readJson(HOME_URL);
  } catch (error) {
    throw new Error('Casa indisponível', { cause: error });
  }
  const layer = map.layers?.find((l) => l.type === 'imagelayer');
  if (!layer) throw new Error('Casa indisponível');
  home = readHome(map, await loadImage(resolvePath(HOME_URL, layer.image)));
  return home;
});

/**
 * Where the interior picture lies in the world: scaled to fill the width and to put its floor
 * line on the ground row, centred, cropped evenly at the sides.
 */
function encaixe(asset, world) {
  const { image, floorRatio } = asset;
  const scale = Math.max(world.w / image.width, world.chao / (image.height * floorRatio));
  const dw = image.width * scale;
  const dh = image.height * scale;
  return { x0: (world.w - dw) / 2, y0: world.chao - floorRatio * dh, dw, dh };
}

/**
 * A point of the home map (window, lamps) in the world, through the picture's own placement, so
 * lights land on what is painted even where the sides are cropped.
 */
export function pontoDaCasa(asset, world, x, y) {
  const { x0, y0, dw, dh } = encaixe(asset, world);
  return { x: x0 + (x / asset.mapW) * dw, y: y0 + (y / asset.mapH) * dh };
}

/** Whether a furniture record's slot places its piece. */
const placed = (slot) => Number.isInteger(slot) && slot >= 0;

/** x of furniture slot `slot` in a world `width` wide: the map's slot, else evenly spread. */
export function slotX(asset, slot, width) {
  const x = asset?.slots.get(slot);
  if (x !== undefined) return (x / asset.mapW) * width;
  return 35 + (slot * (width - 90)) / (SLOTS - 1);
}

/** Where each stored piece stands: `item`, `slot` and world `x`, in the record's order. */
export function homeLayout(asset, furniture, width) {
  return Object.entries(furniture ?? {})
    .filter(([, slot]) => placed(slot))
    .map(([item, slot]) => ({ item, slot, x: slotX(asset, slot, width) }));
}

// Furniture, drawn standing on the ground row with light from the top left.

function rect(ctx, colour, x, y, w, h) {
  ctx.fillStyle = colour;
  ctx.fillRect(x, y, w, h);
}

function shadow(ctx, x, ground, rx) {
  ctx.fillStyle = '#070c1060';
  ctx.beginPath();
  ctx.ellipse(x, ground + 1, rx, 4, 0, 0, 2 * Math.PI);
  ctx.fill();
}

function chest(ctx, x, g) {
  const l = Math.round(x - 22);
  const t = g - 26;
  rect(ctx, '#2a1a10', l + 3, g - 3, 5, 3);
  rect(ctx, '#2a1a10', l + 36, g - 3, 5, 3);
  rect(ctx, '#2b1a10', l, t, 44, 23);
  rect(ctx, '#7a5230', l + 2, t + 2, 40, 19);
  rect(ctx, '#9a6a3c', l + 2, t + 2, 40, 2);
  rect(ctx, '#5d3d22', l + 40, t + 2, 2, 19);
  for (const row of [t + 6, t + 13, t + 17]) rect(ctx, '#4b3321', l + 2, row, 40, 1);
  rect(ctx, '#2b1a10', l + 1, t + 9, 42, 1);
  for (const band of [l + 6, l + 35]) {
    rect(ctx, '#4b4653', band, t + 1, 3, 21);
    rect(ctx, '#a9a2af', band, t + 1, 1, 21);
  }
  const lx = Math.round(x - 3);
  rect(ctx, '#74521f', lx, t + 7, 7, 7);
  rect(ctx, '#c79a3f', lx, t + 7, 6, 6);
  rect(ctx, '#f8de98', lx + 1, t + 8, 2, 1);
  rect(ctx, '#2f1e0c', lx + 3, t + 10, 1, 2);
}

function bed(ctx, x, g) {
  const l = Math.round(x - 33);
  rect(ctx, '#372418', l + 2, g - 2, 3, 2);
  rect(ctx, '#372418', l + 61, g - 2, 3, 2);
  rect(ctx, '#4b3321', l, g - 7, 66, 5);
  rect(ctx, '#63452c', l, g - 7, 66, 1);
  rect(ctx, '#5d4126', l, g - 32, 6, 30);
  rect(ctx, '#7a5836', l, g - 32, 2, 30);
  rect(ctx, '#9a7449', l - 1, g - 34, 8, 2);
  rect(ctx, '#5d4126', l + 61, g - 17, 5, 15);
  rect(ctx, '#7a5836', l + 61, g - 17, 1, 15);
  rect(ctx, '#d8d0bc', l + 6, g - 14, 55, 7);
  rect(ctx, '#ab9d89', l + 6, g - 8, 55, 1);
  rect(ctx, '#eee6d2', l + 7, g - 19, 13, 5);
  rect(ctx, '#c9bda9', l + 7, g - 15, 13, 1);
  rect(ctx, '#3a5aa8', l + 20, g - 16, 41, 9);
  rect(ctx, '#5479c8', l + 20, g - 16, 41, 1);
  rect(ctx, '#294083', l + 20, g - 8, 41, 1);
  for (let q = l + 27; q < l + 61; q += 7) rect(ctx, '#294083', q, g - 15, 1, 7);
  rect(ctx, '#294083', l + 21, g - 12, 40, 1);
}

function hearth(ctx, x, g) {
  const l = Math.round(x - 29);
  const t = g - 52;
  rect(ctx, '#2a262f', l, t, 58, 52);
  // Staggered courses: every other row starts half a block in.
  for (let r = 0; r < 5; r++) {
    const y = t + 1 + r * 8;
    for (let bx = l + 1 - (r % 2 ? 6 : 0); bx < l + 57; bx += 12) {
      const a = Math.max(bx, l + 1);
      const w = Math.min(bx + 11, l + 57) - a;
      rect(ctx, '#54493c', a, y, w, 7);
      rect(ctx, '#6f6252', a, y, w, 1);
      rect(ctx, '#3a3229', a, y + 6, w, 1);
    }
  }
  rect(ctx, '#3a3229', l, g - 12, 58, 12);
  rect(ctx, '#8d7f6c', l - 2, g - 4, 62, 4);
  rect(ctx, '#ab9d89', l - 2, g - 4, 62, 1);
  rect(ctx, '#c9bda9', l - 3, g - 38, 64, 4);
  rect(ctx, '#e6dccb', l - 3, g - 38, 64, 1);
  rect(ctx, '#54493c', l - 3, g - 34, 64, 1);
  const f = Math.round(x - 14);
  rect(ctx, '#150d09', f, g - 32, 28, 28);
  rect(ctx, '#0a0608', f + 3, g - 29, 22, 25);
  rect(ctx, '#5d4126', f + 3, g - 8, 22, 3);
  rect(ctx, '#9a7449', f + 3, g - 8, 2, 3);
  rect(ctx, '#452e1b', f + 6, g - 11, 16, 3);
  rect(ctx, '#7a5836', f + 20, g - 11, 2, 3);
}

const PIECES = { chest, bed };

function drawPiece(ctx, item, x, ground) {
  shadow(ctx, x, ground, item === 'chest' || item === 'bed' ? 26 : 30);
  (PIECES[item] ?? hearth)(ctx, x, ground);
}

const warmGlow = () => radialGlow(GLOW, [[0, '#efac6238'], [0.35, '#efac6218'], [1, '#efac6200']]);

/**
 * The plain cabin drawn by code, for while the home art is not loaded: stone wall, plank floor,
 * beams, a moonlit window and a rug.
 */
function plainArchitecture(ctx, world) {
  const { w, h, chao } = world;
  rect(ctx, '#252a32', 0, 0, w, h);
  for (let row = 0; row * 18 < chao; row++) {
    for (let x = row % 2 ? -24 : 0; x < w; x += 48) rect(ctx, '#343c43', x, row * 18, 46, 16);
  }
  rect(ctx, '#554334', 0, chao - 5, w, h - chao + 5);
  rect(ctx, '#6b5540', 0, chao - 5, w, 1);
  for (let x = 0; x < w; x += 42) rect(ctx, '#3d3026', x, chao - 4, 1, h - chao + 4);
  rect(ctx, '#3d2c1f', 0, 0, w, 9);
  rect(ctx, '#5a4330', 0, 8, w, 1);
  for (const x of [18, w - 28]) {
    rect(ctx, '#4b3321', x, 0, 10, chao - 5);
    rect(ctx, '#63452c', x, 0, 2, chao - 5);
  }
  rect(ctx, '#3d2c1f', 105, 27, 67, 51);
  rect(ctx, '#2b4a63', 108, 30, 61, 45);
  rect(ctx, '#6f94ad', 108, 30, 61, 2);
  rect(ctx, '#3d2c1f', 137, 30, 3, 45);
  rect(ctx, '#3d2c1f', 108, 51, 61, 3);
  rect(ctx, '#763f3b', 91, chao - 3, 100, 5);
  rect(ctx, '#bca278', 94, chao - 2, 94, 1);
}

/** The plain cabin's block furniture, at evenly spread slots. */
function plainFurniture(ctx, world, furniture) {
  const { w, chao } = world;
  const colours = { chest: '#6b4a2c', bed: '#3a5aa8' };
  for (const { item, x } of homeLayout(null, furniture, w)) {
    const [bw, bh] = item === 'bed' ? [44, 14] : item === 'chest' ? [30, 18] : [34, 30];
    rect(ctx, colours[item] ?? '#54413a', Math.round(x - bw / 2), chao - bh, bw, bh);
    if (!colours[item]) rect(ctx, '#ce6e39', Math.round(x - 6), chao - 12, 12, 10);
  }
}

/**
 * The home backdrop for the game record `game` (reads `world`, `hideout.furniture`,
 * `homeMotionPaused` and `reducedMotion`). `load()` waits for the home art; `draw(ctx, dt)`
 * draws the cabin (the plain one until the art is in); `shadeScene(ctx)` is its scene light.
 */
export function createHomeScene(game) {
  let time = 0;
  let glow = null;
  let architecture = null;
  let furnishings = null;
  let bakedFor = null;
  let sizeKey = null;
  let layoutKey = null;
  let layoutOf = null;

  // The interior (the plain cabin's while `asset` is null), for the world's size.
  function bakeArchitecture(asset, world) {
    const { w, h, chao } = world;
    architecture ??= makeCanvas(w, h);
    furnishings ??= makeCanvas(w, h);
    for (const pair of [architecture, furnishings]) {
      pair.canvas.width = w;
      pair.canvas.height = h;
      pair.ctx.imageSmoothingEnabled = false;
    }
    if (!asset) {
      plainArchitecture(architecture.ctx, world);
      return;
    }
    const { x0, y0, dw, dh } = encaixe(asset, world);
    const ctx = architecture.ctx;
    rect(ctx, '#252a32', 0, 0, w, h);
    ctx.drawImage(asset.image, x0, y0, dw, dh);
    const rx = Math.round(0.18 * w);
    const rw = Math.round(0.25 * w);
    rect(ctx, '#763f3b', rx, chao - 2, rw, 4);
    rect(ctx, '#bca278', rx + 3, chao - 1, rw - 6, 1);
  }

  function bakeFurniture(asset, world, furniture) {
    const ctx = furnishings.ctx;
    ctx.clearRect(0, 0, world.w, world.h);
    if (!asset) {
      plainFurniture(ctx, world, furniture);
      return;
    }
    for (const { item, x } of homeLayout(asset, furniture, world.w)) drawPiece(ctx, item, x, world.chao);
  }

  function load() {
    return preloadHome();
  }

  function draw(ctx, dt = 0) {
    const world = game.world;
    const furniture = game.hideout?.furniture ?? NO_FURNITURE;
    const reduced = reducedMotion(game);
    if (!reduced && game.homeMotionPaused !== true) time += clamp(dt, 0, 0.1);
    const { w, chao } = world;
    const size = `${w}|${world.h}|${chao}`;
    if (size !== sizeKey || home !== bakedFor) {
      bakeArchitecture(home, world);
      [sizeKey, bakedFor, layoutKey, layoutOf] = [size, home, null, null];
    }
    // A new state brings a new furniture record; only then can the layout have changed.
    if (furniture !== layoutOf) {
      const layout = JSON.stringify(furniture);
      if (layout !== layoutKey) bakeFurniture(home, world, furniture);
      [layoutKey, layoutOf] = [layout, furniture];
    }
    ctx.drawImage(architecture.canvas, 0, 0);
    if (!home) {
      ctx.drawImage(furnishings.canvas, 0, 0);
      return;
    }
    glow ??= warmGlow();

    ctx.save();
    if (home.moonlight !== null) {
      const { x } = pontoDaCasa(home, world, home.moonlight, 0);
      ctx.fillStyle = '#9ec6d512';
      ctx.beginPath();
      ctx.moveTo(x, 35);
      ctx.lineTo(x + 30, 35);
      ctx.lineTo(x + 90, chao);
      ctx.lineTo(x + 40, chao);
      ctx.closePath();
      ctx.fill();
    }
    home.sconces.forEach((s, i) => {
      ctx.globalAlpha = reduced ? 0.85 : 0.85 + 0.1 * Math.sin(3 * time + 2 * i);
      const { x, y } = pontoDaCasa(home, world, s.x, s.y);
      ctx.drawImage(glow, x - 27, y - 27, 54, 54);
    });
    ctx.globalAlpha = 1;
    ctx.drawImage(furnishings.canvas, 0, 0);

    const fire = furniture.fire;
    if (Number.isInteger(fire)) {
      const x = slotX(home, fire, w);
      ctx.globalAlpha = reduced ? 1 : 0.8 * (0.9 + 0.1 * Math.sin(5 * time));
      ctx.drawImage(glow, x - 42, chao - 62, 84, 84);
      ctx.globalAlpha = 1;
      const sway = 2 * Math.sin(4 * time);
      flame(ctx, x, chao - 6, 9, 24, sway, '#ce6e39');
      flame(ctx, x, chao - 6, 5, 14, sway * 0.6, '#f1c16c');
    }

    if (!reduced) {
      ctx.fillStyle = '#d9d5b7';
      for (let i = 0; i < 9; i++) {
        const phase = (0.06 * time + 0.113 * i) % 1;
        ctx.globalAlpha = 0.25 * Math.sin(Math.PI * phase);
        const x = 0.24 * w + 7 * i + 5 * Math.sin(0.4 * time + i);
        ctx.fillRect(Math.round(x), Math.round(145 - 90 * phase), 1, 1);
      }
    }
    ctx.restore();
  }

  function shadeScene(ctx) {
    const world = game.world;
    ctx.save();
    ctx.globalAlpha = 0.04;
    ctx.fillStyle = '#223347';
    ctx.fillRect(0, 0, world.w, world.h);
    ctx.restore();
  }

  return {
    load,
    draw,
    shadeScene,
    /** The home's ambience clock, in seconds. */
    get time() {
      return time;
    },
  };
}

// A tongue of fire from a base `half` wide either side of x, its tip `height` above the base.
function flame(ctx, x, base, half, height, sway, colour) {
  ctx.fillStyle = colour;
  ctx.beginPath();
  ctx.moveTo(x - half, base);
  ctx.quadraticCurveTo(x - half, base - height * 0.55, x + sway, base - height);
  ctx.quadraticCurveTo(x + half, base - height * 0.55, x + half, base);
  ctx.closePath();
  ctx.fill();
}
