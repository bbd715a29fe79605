// What the worn equipment adds up to: the item part of the hero's stats, and the gear score.

import { visitaStatsDoItem } from './enhancement.js';
import { scoreOf, SLOT_IDS } from './items.js';
import { armorMaterial } from './materials.js';
import { atendeRequisitos } from './requirements.js';
import { congela } from './table.js';

// Sums run in a typed array indexed by key, since adding into an object under a computed
// key is the slowest step of `stats`; the total is then built as one literal, so every total
// has the same fixed shape.
const totalDe = (s) => ({
  dmgBonus: s[0], dmg: s[1], arm: s[2], hp: s[3], cc: s[4], cd: s[5], as: s[6], ls: s[7], ms: s[8], gf: s[9],
  fogo: s[10], terra: s[11], pen: s[12], sang: s[13], armorPen: s[14], armorIgnore: s[15], resProjetil: s[16],
  blk: s[17], resFogo: s[18], resGelo: s[19], resMagico: s[20], resVeneno: s[21], mana: s[22],
});

/** The stat keys an equipment total carries; anything else an item holds is ignored. */
export const CHAVES_DO_TOTAL = congela(Object.keys(totalDe([])));
const INDICE = new Map(CHAVES_DO_TOTAL.map((k, i) => [k, i]));
const DMG_BONUS = INDICE.get('dmgBonus');

/**
 * Sum of the enhanced stats of everything worn, plus the chest material's damage as
 * `dmgBonus`. With an attribute block, a piece whose requirement is not met stays worn but
 * gives nothing, its material included.
 * @returns {Object<string, number>}
 */
export function totalStats(inv, attr) {
  const somas = new Float64Array(CHAVES_DO_TOTAL.length);
  const soma = (k, valor) => {
    const i = INDICE.get(k);
    if (i !== undefined && typeof valor === 'number') somas[i] += valor;
  };
  for (const slot of SLOT_IDS) {
    const item = inv.equipado[slot];
    if (!item || (attr != null && !atendeRequisitos(item, attr))) continue;
    visitaStatsDoItem(item, soma);
    somas[DMG_BONUS] += armorMaterial(item)?.dano ?? 0;
  }
  return totalDe(somas);
}

/** The equipment panel's number: every worn piece counts, active or not. */
export function gearScore(inv) {
  return Math.round(scoreOf(totalStats(inv)));
}
