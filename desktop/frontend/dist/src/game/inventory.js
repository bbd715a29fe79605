// The inventory record: what is worn, the backpack and the gold. Items only ever move between
// places here; nothing is duplicated or lost.

import { bagCapacity } from './item-limits.js';
import { SLOT_IDS, podeEquipar } from './items.js';

export const BACKPACK_SIZE = 32;

export function createInventory() {
  return {
    equipado: Object.fromEntries(SLOT_IDS.map((id) => [id, null])),
    mochila: new Array(BACKPACK_SIZE).fill(null),
    ouro: 0,
  };
}

/** Pads a stored backpack shorter than 32 places with nulls; a longer one is kept. */
export function normalizeBackpack(inv) {
  while (inv.mochila.length < BACKPACK_SIZE) inv.mochila.push(null);
}

/** Places the equipped bag allows now. */
export function backpackCapacity(inv) {
  return bagCapacity(inv.equipado.backpack);
}

/** First free place below the capacity, or -1 when the hero already carries that many items. */
export function freeIndex(inv) {
  normalizeBackpack(inv);
  const capacidade = backpackCapacity(inv);
  if (inv.mochila.filter(Boolean).length >= capacidade) return -1;
  return inv.mochila.findIndex((item, i) => !item && i < capacidade);
}

/**
 * Moves worn items that the class may no longer use (their base changed its classes) into the
 * backpack. An item with no free place stays worn: it is never deleted.
 * @returns {string[]} the slots that were emptied
 */
export function desequipaIncompativeis(inv, cls) {
  const movidos = [];
  for (const slot of SLOT_IDS) {
    const item = inv.equipado[slot];
    if (!item || podeEquipar(item, cls)) continue;
    const livre = freeIndex(inv);
    if (livre < 0) continue;
    inv.mochila[livre] = item;
    inv.equipado[slot] = null;
    movidos.push(slot);
  }
  return movidos;
}
