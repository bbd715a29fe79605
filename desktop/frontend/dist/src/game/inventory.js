// The inventory record: what is worn, the backpack and the gold. Items only ever move between
// places here; nothing is duplicated or lost. Every check of a move runs before its first
// write, so a refused move leaves the record as it was.

import { bagCapacity } from './item-limits.js';
import { podeEquipar, SLOT_IDS, slotType } from './items.js';
import { faltaRequisito, textoFalta } from './requirements.js';
import { proprio } from './table.js';

export const BACKPACK_SIZE = 32;
export const BACKPACK_COLS = 8;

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

/** How many items the backpack holds, surplus beyond the capacity included. */
export function itensCarregados(inv) {
  let n = 0;
  for (const item of inv.mochila) if (item) n++;
  return n;
}

// The free place below the capacity without padding the list first: places past the end of
// a short list are free, so the answer is the same and a refusal writes nothing.
function lugarLivre(inv) {
  const capacidade = backpackCapacity(inv);
  if (itensCarregados(inv) >= capacidade) return -1;
  for (let i = 0; i < capacidade; i++) if (!inv.mochila[i]) return i;
  return -1;
}

/** First free place below the capacity, or -1 when the hero already carries that many items. */
export function freeIndex(inv) {
  normalizeBackpack(inv);
  return lugarLivre(inv);
}

/** Puts the item at the first free place; false when the backpack is full. */
export function addToBackpack(inv, item) {
  const i = freeIndex(inv);
  if (i < 0) return false;
  inv.mochila[i] = item;
  return true;
}

/** Slots of the item's type in `SLOTS` order: both ring slots for a ring. */
export function slotsFor(item) {
  const tipo = slotType(item.slot);
  return SLOT_IDS.filter((id) => slotType(id) === tipo);
}

/** The first empty candidate, else the one whose worn item scores lowest (first on ties). */
export function slotAlvo(inv, candidatos) {
  let alvo;
  let menor = Infinity;
  for (const slot of candidatos) {
    const worn = inv.equipado[slot];
    if (!worn) return slot;
    const score = worn.score ?? 0;
    if (score < menor) {
      alvo = slot;
      menor = score;
    }
  }
  return alvo;
}

// Carried items to the front in their order, then nulls, at least 32 places.
function compacta(inv) {
  const itens = inv.mochila.filter(Boolean);
  inv.mochila.length = 0;
  inv.mochila.push(...itens);
  normalizeBackpack(inv);
}

const recusa = (erro) => ({ ok: false, erro });

/**
 * Equips the backpack item at `index` (the "equip" command). The class and the attribute
 * block are checked only when given. The previous item of the slot takes the freed place.
 * @returns {{ok: true, slot: string, item: object, trocado: object|null} | {ok: false, erro: string}}
 */
export function equipa(inv, index, cls, attr) {
  if (!Number.isInteger(index) || index < 0 || index >= Math.max(BACKPACK_SIZE, inv.mochila.length)) {
    return recusa('Posição inválida na mochila.');
  }
  const item = inv.mochila[index];
  if (!item) return recusa('Não há item nessa posição da mochila.');
  if (cls != null && !podeEquipar(item, cls)) return recusa('Sua classe não pode usar esse item.');
  if (attr != null) {
    const falta = faltaRequisito(item, attr);
    if (falta.length > 0) return recusa(`Requisito não atendido: ${textoFalta(falta)}.`);
  }
  const slot = slotAlvo(inv, slotsFor(item));
  if (!slot) return recusa('Esse item não tem onde ser equipado.');
  const trocaMochila = slot === 'backpack';
  if (trocaMochila) {
    const depois = itensCarregados(inv) - 1 + (inv.equipado.backpack ? 1 : 0);
    if (depois > bagCapacity(item)) return recusa('Os itens que você carrega não cabem nessa mochila.');
  }
  const trocado = inv.equipado[slot] ?? null;
  normalizeBackpack(inv);
  inv.equipado[slot] = item;
  inv.mochila[index] = trocado;
  if (trocaMochila) compacta(inv);
  return { ok: true, slot, item, trocado };
}

/**
 * Equips the backpack item at `index`: the item that left the slot, null when the slot was
 * empty, or undefined when the move was refused (see `equipa` for why).
 */
export function equipFromBackpack(inv, index, cls, attr) {
  const feito = equipa(inv, index, cls, attr);
  return feito.ok ? feito.trocado : undefined;
}

/**
 * Moves the worn item of `slotId` into the backpack (the "unequip" command). Taking the bag
 * off leaves the 8 places of no bag, so everything carried is packed to the front first.
 * @returns {{ok: true, slot: string, item: object, index: number} | {ok: false, erro: string}}
 */
export function desequipa(inv, slotId) {
  const item = proprio(inv.equipado, slotId);
  if (!item) return recusa('Não há item equipado nesse espaço.');
  if (slotId === 'backpack') {
    const semMochila = bagCapacity(null);
    if (itensCarregados(inv) + 1 > semMochila) return recusa(`Sem mochila cabem só ${semMochila} itens.`);
    inv.equipado.backpack = null;
    compacta(inv);
  } else if (lugarLivre(inv) < 0) {
    return recusa('A mochila está cheia.');
  } else {
    inv.equipado[slotId] = null;
    normalizeBackpack(inv);
  }
  const index = lugarLivre(inv);
  inv.mochila[index] = item;
  return { ok: true, slot: slotId, item, index };
}

/** Moves the worn item of `slotId` into the backpack; false, changing nothing, if it cannot. */
export function unequip(inv, slotId) {
  return desequipa(inv, slotId).ok;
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
