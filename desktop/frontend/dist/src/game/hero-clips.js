// The hero's animation clips as the rules see them: which source frames make each row of a hero
// sheet and how fast each role plays. The combat lands every blow at a frame of these clips, and
// the sprite code builds the sheets from the same row tables, so the server (which has no canvas)
// and the drawn hero can never disagree on when a swing lands or ends.

import { CLASS_IDS, classeDe } from './classes.js';
import { congela, proprio } from './table.js';

/**
 * An animation clip of one role of a class.
 * @typedef {object} Clip
 * @property {readonly number[]} frames the row's source-frame indices; its length is the frame count
 * @property {number} fps frames per second at base speed
 * @property {string} role the role whose row it plays (not always the role asked for)
 * @property {boolean} once plays once and holds its last frame instead of looping
 */

/** The six roles, in the order of the rows of a hero sheet. */
export const PAPEIS = congela(['idle', 'walk', 'run', 'run_attack', 'attack1', 'attack2']);

const PAPEIS_UNICOS = new Set(['run_attack', 'attack1', 'attack2']);

const linhas = (...rows) => Object.fromEntries(PAPEIS.map((papel, i) => [papel, rows[i]]));

/** Rows of the warrior sheet: role → source-frame indices. */
export const WARRIOR_ROWS = congela(linhas(
  [0, 0, 1, 1], [2, 3, 4, 5, 6, 7], [8, 9, 10, 11, 12, 13],
  [14, 15, 16, 17, 18, 19], [14, 15, 16, 17, 18, 19], [20, 21, 22, 23],
));

/** Rows of the archer sheet. */
export const ARCHER_ROWS = congela(linhas(
  [0, 0, 1, 1], [2, 3, 3, 4, 5, 5], [6, 7, 7, 8, 9, 9],
  [10, 11, 12, 13, 14, 15], [10, 11, 12, 13, 14, 15], [11, 13, 14, 15],
));

/** Rows of the barbarian sheet (class id 'barbaro'). */
export const BARBARIAN_ROWS = congela(linhas(
  [0, 0, 1, 1], [2, 3, 4, 5, 6, 7], [8, 9, 10, 11, 12, 13],
  [14, 15, 15, 16, 17, 19], [14, 15, 15, 16, 17, 19], [20, 20, 21, 23],
));

/** Rows of the crossbowman sheet; its run reuses the walk frames. */
export const CROSSBOWMAN_ROWS = congela(linhas(
  [0, 0, 1, 1], [2, 3, 3, 4, 5, 5], [2, 3, 3, 4, 5, 5],
  [6, 7, 8, 9, 10, 11], [6, 7, 8, 9, 10, 11], [8, 9, 10, 11],
));

/**
 * Rows shared by the mage and the shaman; their run equals their walk. Their cast, like every
 * other class's first attack, is the run-attack row, so it has the six frames the combat times.
 */
export const CASTER_ROWS = congela(linhas(
  [0, 0, 1, 1], [2, 3, 2, 3, 2, 3], [2, 3, 2, 3, 2, 3],
  [0, 4, 4, 5, 5, 0], [0, 4, 4, 5, 5, 0], [2, 3, 4, 5],
));

/** Class id → its row table. */
export const LINHAS_POR_CLASSE = congela({
  warrior: WARRIOR_ROWS,
  archer: ARCHER_ROWS,
  barbaro: BARBARIAN_ROWS,
  crossbowman: CROSSBOWMAN_ROWS,
  mage: CASTER_ROWS,
  shaman: CASTER_ROWS,
});

/** The row table of a class; an unknown id is drawn as the warrior. */
export function linhasDe(cls) {
  return proprio(LINHAS_POR_CLASSE, cls) ?? WARRIOR_ROWS;
}

/** Frames per second by role for every class without rates of its own. */
export const FPS_PADRAO = congela({ idle: 6, walk: 10, run: 12, run_attack: 14, attack1: 14, attack2: 12 });

const FPS_PESADO = { idle: 3, walk: 8, run: 10, run_attack: 14, attack1: 14, attack2: 12 };

/** Class id → frames per second by role, for the classes that differ from `FPS_PADRAO`. */
export const FPS_DA_CLASSE = congela({
  warrior: FPS_PESADO,
  barbaro: FPS_PESADO,
  crossbowman: { idle: 2, walk: 5, run: 7, run_attack: 6, attack1: 6, attack2: 5 },
});

/** Rate of a role outside the tables. */
export const FPS_PAPEL_DESCONHECIDO = 6;

/** Frames per second of a class's role; an unknown role plays at 6. */
export function animationFps(cls, role) {
  const tabela = proprio(FPS_DA_CLASSE, cls) ?? FPS_PADRAO;
  return proprio(tabela, role) ?? FPS_PAPEL_DESCONHECIDO;
}

// Where a missing role borrows its clip from, best match first.
const SUBSTITUTOS = congela({
  idle: ['walk', 'run'],
  walk: ['idle', 'run'],
  run: ['walk', 'idle'],
  attack1: ['attack2', 'run_attack'],
  attack2: ['attack1', 'run_attack'],
});

/**
 * A `resolveAnim(role)` over a row table: the clip of the role, else of the first present role of
 * its fallback chain, else of the first non-empty row; null when every row is empty. The clips
 * are built here once, so a role always answers with the same object.
 * @param {Object<string, readonly number[]>} rows role → source-frame indices
 * @param {string} cls class id whose rates the clips take
 * @returns {(role: string) => Clip|null}
 */
export function criaResolveAnim(rows, cls) {
  const proprios = {};
  for (const role of PAPEIS) {
    const frames = proprio(rows, role);
    if (frames?.length > 0) {
      proprios[role] = congela({ frames, fps: animationFps(cls, role), role, once: PAPEIS_UNICOS.has(role) });
    }
  }
  const primeira = PAPEIS.map((role) => proprios[role]).find(Boolean) ?? null;
  const porPapel = {};
  for (const role of PAPEIS) {
    const achado = [role, ...(proprio(SUBSTITUTOS, role) ?? [])].find((r) => proprios[r]);
    porPapel[role] = achado ? proprios[achado] : primeira;
  }
  return (role) => proprio(porPapel, role) ?? primeira;
}

const RESOLVEDORES = congela(Object.fromEntries(CLASS_IDS.map((id) => [id, criaResolveAnim(linhasDe(id), id)])));

/**
 * The `resolveAnim(role)` of a class, the same function on every call; an unknown class id plays
 * as the warrior.
 * @returns {(role: string) => Clip|null}
 */
export function resolveAnimDe(cls) {
  return RESOLVEDORES[classeDe(cls).id];
}

/**
 * Puts the hero on the clip of `role` for its class; a different clip starts from its first
 * frame, the same clip keeps playing where it is.
 * @param {import('./state.js').Heroi} hero
 * @param {string} role
 */
export function setAnim(hero, role) {
  const clip = resolveAnimDe(hero.cls)(role);
  if (clip !== hero.anim) {
    hero.anim = clip;
    hero.at = 0;
  }
}

// The last position a play-once clip may show: just short of the end, so it holds its last frame.
const fimDoClip = (anim) => anim.frames.length - 0.001;

/**
 * The frame position `at` after `dt` seconds of `anim` at `speed` times its rate. Time never runs
 * backwards; a play-once clip stops on its last frame. No clip leaves the position alone; a
 * missing position counts as 0, and a step that is not a finite number is not taken.
 * @param {number} at
 * @param {Clip|null} anim
 * @param {number} dt seconds
 * @param {number} [speed]
 * @returns {number}
 */
export function advanceVisualFrame(at, anim, dt, speed = 1) {
  const pos = Number.isFinite(at) ? at : 0;
  if (!anim) return pos;
  const passo = Math.max(0, dt) * anim.fps * speed;
  const novo = Number.isFinite(passo) ? pos + passo : pos;
  return anim.once ? Math.min(novo, fimDoClip(anim)) : novo;
}

/**
 * The pause after an attack animation, in seconds, at least 0.1. The crossbowman's animation is
 * slower than the warrior's, so its extra length comes out of the pause and the whole cycle still
 * keeps the attack rate. An attack speed that is not a finite positive number pauses 1 s.
 * @param {string} cls
 * @param {Clip|null} anim the attack clip just played
 * @param {number} attackSpeed attacks per second
 * @returns {number}
 */
export function attackRecovery(cls, anim, attackSpeed) {
  let pausa = Number.isFinite(attackSpeed) && attackSpeed > 0 ? Math.max(0.1, 1 / attackSpeed) : 1;
  if (cls === 'crossbowman' && anim) {
    const role = anim.role ?? 'attack1';
    const ritmo = anim.fps > 0 ? anim.fps : animationFps(cls, role);
    const quadros = anim.frames.length;
    pausa += quadros / animationFps('warrior', role) - quadros / ritmo;
  }
  return Math.max(0.1, pausa);
}

/**
 * The frame position the client shows for a hero after a new state arrives: the server's position
 * when the clip starts afresh (other class, no earlier clip, other role, or a new attack of a
 * play-once clip); otherwise the further of the two, so a clip never jumps back because the state
 * was measured a moment before the client's own frame.
 * @param {{anim?: Clip|null, at?: number, attackSequence?: number}|null} previous the hero shown so far
 * @param {{at?: number, attackSequence?: number}} incoming the hero of the new state
 * @param {Clip|null} anim the clip resolved for the incoming role
 * @param {boolean} [sameClass]
 * @returns {number}
 */
export function reconcileVisualFrame(previous, incoming, anim, sameClass = true) {
  const chegou = Number.isFinite(incoming?.at) ? incoming.at : 0;
  if (!sameClass || !anim || !previous?.anim || previous.anim.role !== anim.role) return chegou;
  if (anim.once && previous.attackSequence !== incoming.attackSequence) return chegou;
  if (!Number.isFinite(previous.at)) return chegou;
  const maior = Math.max(previous.at, chegou);
  return anim.once ? Math.min(maior, fimDoClip(anim)) : maior;
}
