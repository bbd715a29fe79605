// Damage that reaches the hero outside a foe's strike (boss spells, poison, burn), and the
// hero's fall. In a hunt a fall means going home without the backpack; without a hideout (the
// preview pages) the hero lies down for 2 s and stands up again.

import { registraRecebido } from './damage.js';
import { returnHome } from './expedition.js';
import { logar } from './state.js';

export const PAUSA_DA_MORTE = 2;

/**
 * Downs the hero and ends its afflictions. Returns true when the fall ended the hunt (the
 * record went home), so the caller stops working on the old hunt's lists.
 */
export function morteDoHeroi(jogo, S) {
  const h = jogo.heroi;
  Object.assign(h, { morto: PAUSA_DA_MORTE, hp: 0, estado: 'dead', anim: null, lento: null, queima: null, veneno: null });
  jogo.hunt.mortes += 1;
  logar(jogo, `<b class="bad">Heroi caiu</b> no stage ${jogo.stage}`);
  if (!jogo.hideout) return false;
  returnHome(jogo, 'death');
  h.hp = S.maxHp;
  return true;
}

/**
 * The hero loses `dano`, counted by type in the analyser. A hero already down counts the
 * damage but does not fall twice. Returns true when a fall ended the hunt.
 * @param {Object<string, number>} partes damage per type, in any scale
 */
export function feriHeroi(jogo, S, dano, partes) {
  const h = jogo.heroi;
  h.hp -= dano;
  jogo.hunt.danoRecebido += dano;
  registraRecebido(jogo.hunt, partes, dano);
  if (h.hp <= 0 && !(h.morto > 0)) return morteDoHeroi(jogo, S);
  return false;
}
