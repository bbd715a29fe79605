// Hero sheets cut from the painted atlases. Every class goes through one pipeline: the atlas is
// decoded, keyed and cut into 60 × 56 source frames once, and each appearance (proportions,
// dye, metal) is scaled and recoloured once on a cache miss. Drawing a hero afterwards is a
// plain copy of a cached frame.

import {
  ARCHER_ROWS, BARBARIAN_ROWS, CASTER_ROWS, CROSSBOWMAN_ROWS, PAPEIS, WARRIOR_ROWS,
} from '../game/hero-clips.js';
import { classeDe } from '../game/classes.js';
import { congela, proprio } from '../game/table.js';
import { solidBounds } from './bounds.js';
import { makeCanvas } from './canvas.js';
import { keySky } from './chroma-key.js';
import { registerGrounding } from './grounding.js';
import { loadImage, once, solta } from './images.js';
import { CLOTH_DYES, METAL_TINTS, SKIN_TONES, byId } from './palettes.js';
import { clamp, rgb } from './plot.js';

// The combat times its blows on these same tables, so they live with the rules.
export { ARCHER_ROWS, BARBARIAN_ROWS, CASTER_ROWS, WARRIOR_ROWS };

/** Width and height of every hero frame, in sprite pixels. */
export const CW = 60;
export const CH = 56;

// The foot point every cut registers on and every variant scales about.
const FOOT_X = 30;
const FOOT_Y = 54;

const VARIANTS_PER_CLASS = 24;

/**
 * A hero's appearance. `skin`, `cape` and `crest` are kept for the look but the painted art
 * carries them as painted.
 * @typedef {object} Look
 * @property {number} height 0 short, 1 medium, 2 tall
 * @property {number} build 0 slim, 1 medium, 2 robust
 * @property {string} skin skin tone id
 * @property {string} dye cloth dye id
 * @property {string} metal metal tint id
 * @property {boolean} cape
 * @property {boolean} crest
 */

/** @type {Readonly<Look>} */
export const DEFAULT_LOOK = congela({
  height: 1, build: 1, skin: 'warm', dye: 'crimson', metal: 'steel', cape: true, crest: true,
});

/**
 * A look with every field filled and its colour ramps looked up.
 * @typedef {Look & {sk: readonly string[], cl: readonly string[], mt: readonly string[]}} ResolvedLook
 */

/**
 * What every consumer draws from.
 * @typedef {object} HeroSheet
 * @property {number} cellW
 * @property {number} cellH
 * @property {number} [bodyAnchorX] torso column inside the cell; absent for the crossbowman
 * @property {{frames: HTMLCanvasElement[]}[]} rows six rows in `PAPEIS` order
 */

/**
 * The barbarian atlas's cells: left, top, right, bottom and pelvis column of each source frame.
 * Its poses are of uneven width, so it is not a grid; frame 20 reuses frame 18's guard.
 */
export const BARBARIAN_RECTANGLES = congela([
  [0, 0, 220, 250, 110], [220, 0, 440, 250, 330], [440, 0, 660, 250, 550], [660, 0, 880, 250, 770],
  [880, 0, 1100, 250, 990], [1100, 0, 1320, 250, 1210], [1320, 0, 1536, 250, 1430],
  [0, 260, 250, 500, 130], [250, 260, 490, 500, 350], [490, 260, 700, 500, 575], [700, 260, 920, 500, 795],
  [920, 260, 1140, 500, 1015], [1140, 260, 1370, 500, 1240], [1370, 260, 1536, 500, 1445],
  [475, 505, 680, 760, 590], [680, 490, 910, 760, 795], [920, 540, 1230, 760, 1040], [1250, 540, 1536, 760, 1390],
  [0, 770, 270, 1005, 160], [270, 770, 470, 1005, 370], [0, 770, 270, 1005, 160], [470, 770, 780, 1005, 555],
  [780, 770, 1070, 1005, 890], [1070, 770, 1310, 1005, 1190],
]);
const BARBARIAN_SCALE = 0.19;

// Material tests on a pixel's red, green and blue.
const grey = (r, g, b) => Math.max(r, g, b) - Math.min(r, g, b) < 24 && r > 35;
// Gold and copper trims: green well above blue tells them from skin and leather.
const warm = (cloth) => (r, g, b) => !cloth(r, g, b) && r >= g && g > 1.75 * b && r > 70;

const magesCloth = (r, g, b) => b > 1.25 * r && b > 1.15 * g;
const shamansCloth = (r, g, b) => g > 1.12 * r && g > 1.2 * b;

/**
 * How each class is cut and recoloured. `dye` and `metal` are the colours the atlas was painted
 * in; `steps` the scale per step of build and of height; `frames` the source frames once loaded.
 */
const classe = (id, fields) => ({ id, clothDivisor: 32, frames: null, cache: new Map(), ...fields });

const CLASSES = {
  warrior: classe('warrior', {
    rows: WARRIOR_ROWS, dye: 'navy', metal: 'steel', smooth: false, steps: [0.025, 0.02], bodyAnchorX: 28,
    cloth: (r, g, b) => b > 1.35 * r && b > 1.22 * g, metalTest: grey,
    missing: 'A arte do Guerreiro ainda esta carregando.',
  }),
  archer: classe('archer', {
    rows: ARCHER_ROWS, dye: 'crimson', metal: 'steel', smooth: true, steps: [0.025, 0.02], bodyAnchorX: 27,
    cloth: (r, g, b) => r > 1.65 * g && r > 1.6 * b && g < 85, metalTest: grey,
    missing: 'A arte do Arqueiro ainda esta carregando.',
  }),
  barbaro: classe('barbaro', {
    rows: BARBARIAN_ROWS, dye: 'crimson', metal: 'steel', smooth: true, steps: [0.025, 0.02], bodyAnchorX: 25,
    cloth: (r, g, b) => r > 1.6 * g && r > 1.6 * b && g < 85, metalTest: grey,
    missing: 'A arte do Barbaro ainda esta carregando.',
  }),
  // Its darker coat needs finer shade steps to keep its folds.
  crossbowman: classe('crossbowman', {
    rows: CROSSBOWMAN_ROWS, dye: 'navy', metal: 'steel', smooth: false, steps: [0.035, 0.025], clothDivisor: 24,
    cloth: (r, g, b) => b > 1.18 * r && b > 1.02 * g, metalTest: grey,
    missing: 'A arte do Crossbowman ainda esta carregando.',
  }),
  mage: classe('mage', {
    rows: CASTER_ROWS, dye: 'navy', metal: 'gold', smooth: false, steps: [0.025, 0.02], bodyAnchorX: 26,
    cloth: magesCloth, metalTest: warm(magesCloth),
    missing: 'A arte de mage ainda esta carregando.',
  }),
  shaman: classe('shaman', {
    rows: CASTER_ROWS, dye: 'forest', metal: 'copper', smooth: false, steps: [0.025, 0.02], bodyAnchorX: 26,
    cloth: shamansCloth, metalTest: warm(shamansCloth),
    missing: 'A arte de shaman ainda esta carregando.',
  }),
};

// Unknown ids (and inherited names such as "constructor") draw as the warrior.
const classOf = (classId) => proprio(CLASSES, classId) ?? CLASSES.warrior;

// ---- Loading and cutting -------------------------------------------------------------------

const ATLAS = {
  warrior: '/assets/characters/warrior-knight.png',
  archer: '/assets/characters/archer-ranger.png',
  barbaro: '/assets/characters/barbarian-axe.png',
  crossbowman: '/assets/characters/crossbowman.png',
  mage: '/assets/characters/casters/mage/atlas.png',
  shaman: '/assets/characters/casters/shaman/atlas.png',
};

function smoothly(ctx) {
  ctx.imageSmoothingEnabled = true;
  ctx.imageSmoothingQuality = 'high';
}

/** The frames `cut` takes from a painted atlas with its magenta backdrop cut away. */
async function keyedFrames(url, cut) {
  const image = await loadImage(url);
  const { canvas, ctx } = makeCanvas(image.width, image.height);
  ctx.drawImage(image, 0, 0);
  solta(image);
  keySky(canvas);
  const frames = cut(canvas);
  solta(canvas);
  return frames;
}

/**
 * Equal cells, row-major, each scaled into the 54 × 54 box at (3, 1). The atlas keeps one scale
 * and one foot row in every cell, so the frames register without jitter.
 */
function cutGrid(atlas, columns, rows) {
  const w = atlas.width / columns;
  const h = atlas.height / rows;
  return Array.from({ length: columns * rows }, (_, i) => {
    const { canvas, ctx } = makeCanvas(CW, CH);
    smoothly(ctx);
    ctx.drawImage(atlas, (i % columns) * w, Math.floor(i / columns) * h, w, h, 3, 1, 54, 54);
    return canvas;
  });
}

/** The barbarian's rectangles: pelvis on column 25, bottom edge on the foot row. */
function cutRectangles(atlas) {
  const s = BARBARIAN_SCALE;
  return BARBARIAN_RECTANGLES.map(([left, top, right, bottom, pelvis]) => {
    const { canvas, ctx } = makeCanvas(CW, CH);
    smoothly(ctx);
    const [w, h] = [right - left, bottom - top];
    ctx.drawImage(atlas, left, top, w, h, 25 + (left - pelvis) * s, FOOT_Y - h * s, w * s, h * s);
    return canvas;
  });
}

/**
 * The crossbowman's 4 × 3 cells, each trimmed to its solid pixels. One scale serves every cell so
 * the figure keeps its size from pose to pose: as large as fits 51 rows and 28 columns either
 * side of the feet. The feet, not the box, are centred, since the crossbow reaches far forward.
 */
function cutTrimmed(atlas) {
  const { width, height } = atlas;
  const pixels = atlas.getContext('2d').getImageData(0, 0, width, height);
  // Bounds of the pixels with alpha above 128 in [x0, x1) × [y0, y1), or null.
  const solidBox = (x0, y0, x1, y1) => solidBounds(pixels, 129, x0, y0, x1, y1);
  const cells = Array.from({ length: 12 }, (_, i) => {
    const [c, r] = [i % 4, Math.floor(i / 4)];
    const box = solidBox(
      Math.floor((c * width) / 4), Math.floor((r * height) / 3),
      Math.floor(((c + 1) * width) / 4), Math.floor(((r + 1) * height) / 3),
    );
    if (!box) throw new Error('Quadro vazio do Crossbowman.');
    const feet = solidBox(box.left, Math.max(box.top, box.bottom - 16), box.right + 1, box.bottom + 1);
    return {
      box, w: box.right - box.left + 1, h: box.bottom - box.top + 1,
      anchor: (feet.left + feet.right) / 2 - box.left,
    };
  });
  const scale = Math.min(
    51 / Math.max(...cells.map((cell) => cell.h)),
    28 / Math.max(...cells.map((cell) => Math.max(cell.anchor, cell.w - cell.anchor))),
  );
  return cells.map(({ box, w, h, anchor }) => {
    const { canvas, ctx } = makeCanvas(CW, CH);
    ctx.drawImage(atlas, box.left, box.top, w, h,
      Math.round(FOOT_X - anchor * scale), Math.round(FOOT_Y - h * scale),
      Math.round(w * scale), Math.round(h * scale));
    return canvas;
  });
}

/** Loads and cuts the warrior atlas; building a warrior sheet waits on it. */
export const preloadWarrior = once(async () => {
  CLASSES.warrior.frames = await keyedFrames(ATLAS.warrior, (atlas) => cutGrid(atlas, 6, 4));
});

export const preloadArcher = once(async () => {
  CLASSES.archer.frames = await keyedFrames(ATLAS.archer, (atlas) => cutGrid(atlas, 4, 4));
});

export const preloadBarbarian = once(async () => {
  CLASSES.barbaro.frames = await keyedFrames(ATLAS.barbaro, cutRectangles);
});

export const preloadCrossbowman = once(async () => {
  CLASSES.crossbowman.frames = await keyedFrames(ATLAS.crossbowman, cutTrimmed);
});

/** The mage and the shaman together; their atlases have real alpha and need no key. */
export const preloadCasters = once(async () => {
  const [mage, shaman] = await Promise.all([loadImage(ATLAS.mage), loadImage(ATLAS.shaman)]);
  [CLASSES.mage.frames, CLASSES.shaman.frames] = [cutGrid(mage, 3, 2), cutGrid(shaman, 3, 2)];
});

// ---- Variants ------------------------------------------------------------------------------

// Height and build steps; anything else the save may hold is brought back into 0..2.
const step = (value, fallback) => (Number.isFinite(value) ? clamp(Math.round(value), 0, 2) : fallback);

/**
 * `look` over the defaults, with its ramps. An unknown colour id becomes its list's first entry,
 * so it shares that entry's cached variant. The warrior's default dye is navy, the colour its
 * atlas was painted in.
 * @param {string} classId
 * @param {Partial<Look>|null} [look]
 * @returns {ResolvedLook}
 */
export function resolveLook(classId, look) {
  const given = look ?? {};
  const cls = classOf(classId);
  const sk = byId(SKIN_TONES, given.skin ?? DEFAULT_LOOK.skin);
  const cl = byId(CLOTH_DYES, given.dye ?? (cls.id === 'warrior' ? 'navy' : DEFAULT_LOOK.dye));
  const mt = byId(METAL_TINTS, given.metal ?? DEFAULT_LOOK.metal);
  return {
    height: step(given.height, DEFAULT_LOOK.height),
    build: step(given.build, DEFAULT_LOOK.build),
    skin: sk.id,
    dye: cl.id,
    metal: mt.id,
    cape: given.cape ?? DEFAULT_LOOK.cape,
    crest: given.crest ?? DEFAULT_LOOK.crest,
    sk: sk.ramp,
    cl: cl.ramp,
    mt: mt.ramp,
  };
}

/**
 * Swaps cloth and metal to the given ramps (null leaves that material as painted), keeping each
 * pixel's brightness step and its alpha.
 */
function recolour(canvas, cls, cloth, metal) {
  const ctx = canvas.getContext('2d');
  const image = ctx.getImageData(0, 0, CW, CH);
  const d = image.data;
  for (let o = 0; o < d.length; o += 4) {
    if (d[o + 3] === 0) continue;
    const r = d[o];
    const g = d[o + 1];
    const b = d[o + 2];
    let ramp;
    let divisor = 32;
    if (cloth && cls.cloth(r, g, b)) {
      ramp = cloth;
      divisor = cls.clothDivisor;
    } else if (metal && cls.metalTest(r, g, b)) ramp = metal;
    else continue;
    const shade = ramp[Math.min(ramp.length - 1, Math.floor((r + g + b) / 3 / divisor))];
    d[o] = shade[0];
    d[o + 1] = shade[1];
    d[o + 2] = shade[2];
  }
  ctx.putImageData(image, 0, 0);
}

/** A new sheet of the class in `look`'s proportions and colours, its baselines measured. */
function buildVariant(cls, look) {
  const sx = 1 + (look.build - 1) * cls.steps[0];
  const sy = 1 + (look.height - 1) * cls.steps[1];
  const cloth = look.dye !== cls.dye ? look.cl.map(rgb) : null;
  const metal = look.metal !== cls.metal ? look.mt.map(rgb) : null;
  const frames = cls.frames.map((source) => {
    const { canvas, ctx } = makeCanvas(CW, CH);
    if (cls.smooth) smoothly(ctx);
    ctx.drawImage(source, FOOT_X - FOOT_X * sx, FOOT_Y - FOOT_Y * sy, CW * sx, CH * sy);
    if (cloth || metal) recolour(canvas, cls, cloth, metal);
    return canvas;
  });
  /** @type {HeroSheet} */
  const sheet = { cellW: CW, cellH: CH };
  if (cls.bodyAnchorX !== undefined) sheet.bodyAnchorX = cls.bodyAnchorX;
  sheet.rows = PAPEIS.map((role) => ({ frames: cls.rows[role].map((i) => frames[i]) }));
  return registerGrounding(sheet);
}

/**
 * The class's sheet for a resolved look, from its cache or newly built. The cache drops its
 * oldest entry when full; a hit does not refresh an entry.
 * @returns {HeroSheet}
 */
function sheetOf(cls, look) {
  if (!cls.frames) throw new Error(cls.missing);
  const key = JSON.stringify([look.height, look.build, look.dye, look.metal]);
  let sheet = cls.cache.get(key);
  if (!sheet) {
    sheet = buildVariant(cls, look);
    if (cls.cache.size >= VARIANTS_PER_CLASS) cls.cache.delete(cls.cache.keys().next().value);
    cls.cache.set(key, sheet);
  }
  return sheet;
}

/** @param {ResolvedLook} look @returns {HeroSheet} */
export const warriorSheet = (look) => sheetOf(CLASSES.warrior, look);
/** @param {ResolvedLook} look @returns {HeroSheet} */
export const archerSheet = (look) => sheetOf(CLASSES.archer, look);
/** @param {ResolvedLook} look @returns {HeroSheet} */
export const barbarianSheet = (look) => sheetOf(CLASSES.barbaro, look);
/** @param {ResolvedLook} look @returns {HeroSheet} */
export const crossbowmanSheet = (look) => sheetOf(CLASSES.crossbowman, look);
/** @param {ResolvedLook} look @returns {HeroSheet} */
export const mageSheet = (look) => sheetOf(CLASSES.mage, look);
/** @param {ResolvedLook} look @returns {HeroSheet} */
export const shamanSheet = (look) => sheetOf(CLASSES.shaman, look);

/** The look a hero of `classId` starts with: the default look under the class's own colours. */
export function lookInicial(classId) {
  return { ...DEFAULT_LOOK, ...classeDe(classId).lookPadrao };
}

/**
 * The hero sheet of a class (an unknown id draws as the warrior) in a look. Throws while the
 * class's atlas is still loading; callers preload first or try again on a later frame.
 * @param {string} classId
 * @param {Partial<Look>|null} [look]
 * @returns {HeroSheet}
 */
export function buildCharacter(classId, look) {
  const cls = classOf(classId);
  return sheetOf(cls, resolveLook(cls.id, look));
}
