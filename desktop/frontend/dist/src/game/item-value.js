// Score and gold value of an item record.

import { bagCapacity } from './item-limits.js';
import { scoreOf } from './items.js';
import { armorMaterial } from './materials.js';

/** Score of the item's own stats, its chest material's damage counted as `dmgBonus`. */
export function scoreDoItem(item) {
  return scoreOf({ ...item.stats, dmgBonus: armorMaterial(item)?.dano ?? 0 });
}

/** Gold value: a bag is worth its places, anything else its score and its `opcoes` options. */
export function valorDoItem(item, opcoes) {
  if (item.slot === 'backpack') return valorDaMochila(item);
  return Math.round(item.score * 0.9 + opcoes * 12);
}

export function valorDaMochila(item) {
  return bagCapacity(item) * 5;
}
