// How close the warrior's sword reaches: the drawn blade meets the foe's drawn body, so big
// sprites are struck from farther away than small ones.

import { escalaDoSprite } from './projectile-path.js';
import { congela, proprio } from './table.js';

/** Half the body width of the wide foes, in sprite pixels; every other sprite is 15. */
const CORPO_POR_SPRITE = congela({ greatyeti: 30, ogre: 24, cyclops: 24, yeti: 24 });
const CORPO_PADRAO = 15;

/** Distance at which the warrior's blade touches `foe` (57 for a goblin on the standard strip). */
export function swordContactDistance(world, foe) {
  const escala = escalaDoSprite(world);
  const sprite = foe.t?.sprite;
  const corpo = sprite ? (proprio(CORPO_POR_SPRITE, sprite) ?? CORPO_PADRAO) : 4.5 * foe.size * escala;
  return 23 * escala + corpo - 4;
}

/** The foe stands in front of the hero, within the blade's reach. */
export function swordCanHit(world, hero, foe) {
  const adiante = (foe.x - hero.x) * hero.face;
  return adiante >= 0 && adiante <= swordContactDistance(world, foe) + 2;
}
