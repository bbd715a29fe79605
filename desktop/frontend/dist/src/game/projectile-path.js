// Where the hero's shots leave from and how they travel. Origins sit on the weapon of the drawn
// sprite, so they grow with the sprite scale of the strip; the flight is worked out from the
// launch point every tick, so a projectile lands where the client draws it.

/**
 * Sprite scale of a strip, in world units per sprite pixel, from its ground line: 2 on the
 * standard strip (ground 176), 3 in the arena (ground 224); never outside 1..4.
 * @param {import('./state.js').Mundo} world
 * @returns {number}
 */
export function escalaDoSprite(world) {
  return Math.min(4, Math.max(1, Math.floor((world.chao - 14) / 56)));
}

// Anything but a left-facing hero shoots to the right.
const frente = (hero) => (hero.face < 0 ? -1 : 1);

// A taller look raises the weapon by one sprite pixel per step; medium (1) is the painted height.
const alturaDoVisual = (look) => (Number.isFinite(look?.height) ? look.height : 1);

/**
 * Launch point of the casters' bolts and fireballs: the casting hand.
 * @param {import('./state.js').Mundo} world
 * @param {import('./state.js').Heroi} hero
 * @returns {{x: number, y: number}}
 */
export function spellOrigin(world, hero) {
  const e = escalaDoSprite(world);
  return { x: hero.x + 20 * e * frente(hero), y: world.chao - 31 * e };
}

/**
 * Launch point of a crossbow bolt: the crossbow's tip, higher for a taller hero.
 * @param {import('./state.js').Mundo} world
 * @param {import('./state.js').Heroi} hero
 * @param {{height?: number}|null} [look] the hero's appearance; `height` 0..2, 1 when absent
 * @returns {{x: number, y: number}}
 */
export function boltOrigin(world, hero, look = {}) {
  const e = escalaDoSprite(world);
  return { x: hero.x + 23 * e * frente(hero), y: world.chao - (38 + alturaDoVisual(look) - 1) * e };
}

/**
 * Launch point of an arrow: the drawn bow, higher for a taller hero.
 * @param {import('./state.js').Mundo} world
 * @param {import('./state.js').Heroi} hero
 * @param {{height?: number}|null} [look] the hero's appearance; `height` 0..2, 1 when absent
 * @returns {{x: number, y: number}}
 */
export function arrowOrigin(world, hero, look = {}) {
  const e = escalaDoSprite(world);
  return { x: hero.x + 12 * e * frente(hero), y: world.chao - (42 + alturaDoVisual(look) - 1) * e };
}

// How far ahead of its launch point a projectile without a target aims.
const ALCANCE_SEM_ALVO = 1000;

/**
 * Pose of a projectile `elapsed` seconds after its current position: it flies along `dir` but
 * never past its target's x, its height glides from the launch height to the aim height in
 * proportion to the distance covered, and `angle` is the slope of that straight path. Without a
 * target it aims 1000 units ahead of its launch point. A projectile launched level with its
 * target has covered the whole span: it sits at the aim height, and its angle is taken over one
 * unit in the direction of travel.
 * @param {{x: number, y: number, fromX?: number, fromY?: number, aimY?: number, dir: number,
 *   spd: number, foe?: {x: number}|null}} s a projectile entry
 * @param {number} [elapsed] seconds
 * @returns {{x: number, y: number, angle: number}}
 */
export function projectilePose(s, elapsed = 0) {
  const dir = s.dir < 0 ? -1 : 1;
  const fromX = s.fromX ?? s.x;
  const fromY = s.fromY ?? s.y;
  const aimY = s.aimY ?? fromY;
  const alvoX = s.foe ? s.foe.x : fromX + ALCANCE_SEM_ALVO * dir;
  let x = elapsed > 0 ? s.x + s.spd * elapsed * dir : s.x;
  x = dir > 0 ? Math.min(x, alvoX) : Math.max(x, alvoX);
  const vao = alvoX - fromX;
  const progresso = vao === 0 ? 1 : Math.min(1, Math.max(0, (x - fromX) / vao));
  return { x, y: fromY + (aimY - fromY) * progresso, angle: Math.atan2(aimY - fromY, vao || dir) };
}
