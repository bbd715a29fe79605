// Where a looted item goes outside a dungeon: worn when it beats what is worn, else into the
// backpack, else sold, making room by selling something cheaper when that pays.

import { addToBackpack, freeIndex, itensCarregados, slotAlvo, slotsFor } from './inventory.js';
import { bagCapacity } from './item-limits.js';
import { podeEquipar } from './items.js';
import { atendeRequisitos } from './requirements.js';

// A chest of another material is never put on by itself: that trade is the player's call.
function trocaDeMaterial(inv, item) {
  const peito = inv.equipado.armor;
  return item.slot === 'armor' && !!peito && peito.material !== item.material;
}

function equipaSozinho(inv, item, candidatos, cls, attr) {
  if (candidatos.length === 0 || trocaDeMaterial(inv, item)) return false;
  if (cls != null && !podeEquipar(item, cls)) return false;
  if (attr != null && !atendeRequisitos(item, attr)) return false;
  if (item.slot === 'backpack') {
    if (itensCarregados(inv) + (inv.equipado.backpack ? 1 : 0) > bagCapacity(item)) return false;
  }
  // For rings this is the better ring: a new one must beat it even with a ring slot empty.
  const melhor = Math.max(...candidatos.map((slot) => inv.equipado[slot]?.score ?? 0));
  return item.score > melhor;
}

const vende = (inv, item) => {
  inv.ouro += item.valor;
};

/**
 * Places a looted item. Every sale adds the item's `valor` to the gold.
 * @returns {{acao: 'equipou', item: object, slot: string, trocado: object|null}
 *   | {acao: 'guardou', item: object} | {acao: 'trocou', item: object, vendido: object}
 *   | {acao: 'vendeu', item: object}}
 */
export function autoLoot(inv, item, autoEquipar, cls, attr) {
  const candidatos = slotsFor(item);
  if (autoEquipar && equipaSozinho(inv, item, candidatos, cls, attr)) {
    const slot = slotAlvo(inv, candidatos);
    const trocado = inv.equipado[slot] ?? null;
    inv.equipado[slot] = item;
    if (trocado && !addToBackpack(inv, trocado)) vende(inv, trocado);
    return { acao: 'equipou', item, slot, trocado };
  }
  const livre = freeIndex(inv);
  if (livre >= 0) {
    inv.mochila[livre] = item;
    return { acao: 'guardou', item };
  }
  let barato = -1;
  inv.mochila.forEach((carregado, i) => {
    if (carregado && carregado.valor < item.valor && (barato < 0 || carregado.valor < inv.mochila[barato].valor)) {
      barato = i;
    }
  });
  if (barato < 0) {
    vende(inv, item);
    return { acao: 'vendeu', item };
  }
  const vendido = inv.mochila[barato];
  vende(inv, vendido);
  inv.mochila[barato] = item;
  return { acao: 'trocou', item, vendido };
}
