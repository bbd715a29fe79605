// Monster art: which painted atlas each monster type wears, how tall it stands on the strip, and
// the pose it shows. The look follows the type's name, not its combat numbers, so monsters kept
// in old runs get it. Atlases are cut and measured once at load; drawing copies a cached cell.

import { congela } from '../game/table.js';
import { solidBounds } from './bounds.js';
import { makeCanvas } from './canvas.js';
import { legacyFrames, legacyPainter, legacyPose } from './foe-legacy.js';
import { wrapFrame } from './frames.js';
import { loadImage, once } from './images.js';
import { clamp } from './plot.js';

/**
 * Art id → `name` (the monster type id that selects it), `height` (world pixels of its tallest
 * pose) and `hover` (pixels it floats above the ground, when it does).
 * @type {Readonly<Record<string, {name: string, height: number, hover?: number}>>}
 */
export const ENEMY_ART = congela({
  centipede: { name: 'Centopeia', height: 47 },
  'slag-salamander': { name: 'Salamandra de Escória', height: 53 },
  'forge-titan': { name: 'Titã da Forja', height: 112 },
  'fungal-mantis': { name: 'Louva-a-deus Fúngico', height: 82 },
  'mycelium-matriarch': { name: 'Matriarca Micélia', height: 108 },
  'salt-sentinel': { name: 'Sentinela Salina', height: 85 },
  'sepulchral-king': { name: 'Rei Sepulcral', height: 112 },
  'quartz-scorpion': { name: 'Escorpião de Quartzo', height: 55 },
  'prism-colossus': { name: 'Colosso Prismático', height: 112 },
  'dusk-knight': { name: 'Cavaleiro do Ocaso', height: 85 },
  'eclipse-emperor': { name: 'Imperador do Eclipse', height: 112 },
  goblin: { name: 'Goblin', height: 61 },
  human: { name: 'Guerreiro renegado', height: 78 },
  yeti: { name: 'Yeti', height: 89 },
  shadow: { name: 'Sombra', height: 59, hover: 3 },
  ghoul: { name: 'Carnical', height: 65 },
  brute: { name: 'Bruto', height: 79 },
  amazona: { name: 'Amazona', height: 75 },
  ogre: { name: 'Ogro', height: 90 },
  spider: { name: 'Aranha das cavernas', height: 39 },
  reaper: { name: 'Ceifador', height: 103, hover: 3 },
  cyclops: { name: 'Ciclope das Dunas', height: 104 },
  greatyeti: { name: 'Great Yeti', height: 112 },
  beholder: { name: 'Beholder', height: 80, hover: 9 },
  'ogre-boss': { name: 'Ogro Quebra-rocha', height: 106 },
  'spider-queen': { name: 'Matriarca Âmbar', height: 77 },
});

/**
 * One cut pose of a creature's atlas. Cells are kept whole (128 × 128); the measured rows and
 * columns say where the creature stands in them.
 * @typedef {object} EnemyFrame
 * @property {HTMLCanvasElement} canvas the cell, faint fringe cleared
 * @property {number} baseline one past the lowest solid row
 * @property {number} top the highest solid row
 * @property {number} left the leftmost solid column
 * @property {number} width solid columns, leftmost to rightmost
 * @property {number} scale world pixels per cell pixel, shared by the six poses
 * @property {number} hover world pixels above the ground
 */

const CELL = 128;
const POSES = 6;
const [WALK, WINDUP, STRIKE] = [2, 4, 5];

const BY_NAME = new Map(Object.entries(ENEMY_ART).map(([id, art]) => [art.name, id]));

/** Where an art id's atlas is served from. */
export const enemyAtlasUrl = (id) => `/assets/mobs/rework-final/${id}/atlas.png`;

/** @type {Map<string, EnemyFrame[]>} */
const registered = new Map();

/**
 * Cuts the six cells, clears pixels under half alpha (the soft fringe) and measures what is
 * left; one scale brings the tallest pose to the table's height.
 */
function register(id, image) {
  const cells = Array.from({ length: POSES }, (_, index) => {
    const { canvas, ctx } = makeCanvas(CELL, CELL);
    ctx.drawImage(image, (index % 3) * CELL, Math.floor(index / 3) * CELL, CELL, CELL, 0, 0, CELL, CELL);
    const pixels = ctx.getImageData(0, 0, CELL, CELL);
    const d = pixels.data;
    for (let o = 3; o < d.length; o += 4) if (d[o] < 128) d[o] = 0;
    const box = solidBounds(pixels, 128);
    if (!box) throw new Error(`Empty enemy frame: ${id}/${index}`);
    ctx.putImageData(pixels, 0, 0);
    return { canvas, baseline: box.bottom + 1, top: box.top, left: box.left, width: box.right - box.left + 1 };
  });
  const art = ENEMY_ART[id];
  const scale = art.height / Math.max(...cells.map((c) => c.baseline - c.top));
  const hover = art.hover ?? 0;
  registered.set(id, cells.map((cell) => ({ ...cell, scale, hover })));
}

const loadAtlas = async (id) => register(id, await loadImage(enemyAtlasUrl(id)));

/**
 * Loads every creature's atlas that is not loaded yet, in parallel. Callers share one
 * completion; when any atlas fails it rejects (after the others settle, so those that loaded
 * are kept) and is forgotten, so the next call fetches only what is still missing.
 * @returns {Promise<void>}
 */
export const preloadEnemySprites = once(async () => {
  const results = await Promise.allSettled(
    Object.keys(ENEMY_ART).filter((id) => !registered.has(id)).map(loadAtlas),
  );
  const failed = results.find((r) => r.status === 'rejected');
  if (failed) throw failed.reason;
});

/** The art id whose `name` is the monster's type name, or undefined. */
export function enemyArtId(foe) {
  const name = foe?.t?.id;
  return typeof name === 'string' ? BY_NAME.get(name) : undefined;
}

/** The six cell canvases of an art id; empty while it is not loaded. */
export function enemyFrames(id) {
  return (registered.get(id) ?? []).map((frame) => frame.canvas);
}

/**
 * Atlas pose 0–5 of a monster at strip time `now` (seconds). Each monster is offset in phase
 * by its id, so a crowd of one kind does not breathe and step in lockstep.
 */
export function enemyPose(foe, now, reduced) {
  if (foe.morto > 0 || foe.sumiu || foe.atordoado > 0) return 0;
  if (foe.bossCast && now <= foe.bossCast.until) return WINDUP;
  if (foe.attackTime > 0) return foe.attackTime > 0.12 ? STRIKE : WINDUP;
  if (reduced) return 0;
  const p = (typeof foe.id === 'number' && Number.isFinite(foe.id) ? foe.id : 0) * 0.37;
  if (foe.moving) return WALK + wrapFrame(5 * now + p, 2);
  return wrapFrame(1.5 * now + p, 2);
}

/**
 * The registered frame of the monster's current pose, or undefined when its creature has no
 * loaded atlas.
 * @returns {EnemyFrame|undefined}
 */
export function enemyVisual(foe, now, reduced) {
  const frames = registered.get(enemyArtId(foe));
  return frames?.[enemyPose(foe, now, reduced)];
}

/**
 * A frame canvas for a monster outside the strip's clock: its atlas pose at `fase` / 6, else
 * its procedural stand-in, else undefined (the strip's silhouette).
 */
export function foeSprite(foe) {
  return enemyVisual(foe, (foe.fase || 0) / 6, false)?.canvas ?? standIn(foe);
}

// The procedural stand-in frame of a monster, or undefined when its kind has none.
function standIn(foe) {
  const painter = legacyPainter(foe?.t?.sprite);
  return painter ? legacyFrames(painter)[legacyPose(foe)] : undefined;
}

// Stand-in frames are tiny, so each kind is blown up to read at about its creature's size.
function legacyScale(foe) {
  switch (foe.t?.sprite) {
    case 'spider-queen': return 1.3;
    case 'greatyeti': return 1.95;
    case 'ogre':
    case 'cyclops': return foe.boss ? 2.4 : 2;
    case 'yeti': return 2;
    default: return 1.5;
  }
}

/**
 * How a monster is drawn this frame, in world pixels, or null when it has no art and the strip
 * draws its silhouette. The frame is drawn at (−w / 2, −foot) from its ground point; `shadow`
 * is the visible width under it and `height` how far its head is above the ground.
 * @returns {{canvas: HTMLCanvasElement, w: number, h: number, foot: number, shadow: number, height: number}|null}
 */
export function foeArt(foe, now, reduced) {
  const visual = enemyVisual(foe, now, reduced);
  if (visual) {
    const { canvas, scale, baseline, top, width, hover } = visual;
    return {
      canvas, w: canvas.width * scale, h: canvas.height * scale, foot: baseline * scale + hover,
      shadow: width * scale, height: (baseline - top) * scale + hover,
    };
  }
  const canvas = standIn(foe);
  if (!canvas) return null;
  const scale = legacyScale(foe);
  // Stand-in feet end three pixels above the frame's bottom edge.
  const [w, h] = [canvas.width * scale, canvas.height * scale];
  return { canvas, w, h, foot: (canvas.height - 3) * scale, shadow: w, height: h };
}

const DEATH = 0.45;

/**
 * Draws a monster that has art on the strip's context (already in world units) with its foot
 * point on the ground row `ground`: shadow, the frame (mirrored when facing right, tipping over
 * and fading while it dies, flashed while hurt) and its health bar once hurt. Answers false,
 * drawing nothing, when the monster has no art, so the strip draws its silhouette instead.
 */
export function drawFoe(ctx, foe, ground, now, reduced) {
  const art = foeArt(foe, now, reduced);
  if (!art) return false;
  const x = Math.round(foe.x);
  const dying = foe.morto > 0;
  const alpha = dying ? clamp(foe.morto / DEATH, 0, 1) : 1;
  ctx.save();
  ctx.fillStyle = '#00000055';
  ctx.beginPath();
  ctx.ellipse(foe.x, ground + 1, 0.22 * art.shadow, 3.2, 0, 0, Math.PI * 2);
  ctx.fill();
  ctx.globalAlpha = alpha;
  ctx.translate(x, ground);
  if (foe.face === 1) ctx.scale(-1, 1);
  if (dying) {
    ctx.translate(0, 4);
    ctx.rotate(-0.35 * (1 - foe.morto / DEATH));
  }
  ctx.drawImage(art.canvas, -art.w / 2, -art.foot, art.w, art.h);
  if (foe.ferido > 0) {
    ctx.globalCompositeOperation = 'lighter';
    ctx.globalAlpha = alpha * 0.45;
    ctx.drawImage(art.canvas, -art.w / 2, -art.foot, art.w, art.h);
  }
  ctx.restore();
  if (!dying && foe.hp < foe.maxHp) {
    const y = ground - art.height - 5;
    ctx.fillStyle = '#10151dcc';
    ctx.fillRect(foe.x - 17, y, 34, 4);
    ctx.fillStyle = '#df9275';
    ctx.fillRect(foe.x - 16, y + 1, 32 * clamp(foe.hp / foe.maxHp, 0, 1), 2);
  }
  return true;
}
