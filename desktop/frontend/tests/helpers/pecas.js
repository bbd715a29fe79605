// Items for the inventory, jewel and stats tests, the browser tests and the review pictures:
// small hand-made ones, and rolled ones made by the game's own roll so that they are valid.

import { gravaNivel } from '../../dist/src/game/enhancement.js';
import { rollItem } from '../../dist/src/game/item-gen.js';
import { BASES } from '../../dist/src/game/items.js';

/**
 * An item of `slot` with only what the rule under test reads; `stats` become lines (the first
 * key is the base line unless `semBase`), and `unicos` names keys whose lines are `unico`.
 */
export function peca(id, slot, { stats = {}, unicos = [], semBase = false, ...resto } = {}) {
  const linhas = Object.keys(stats).map((k, i) => ({
    nome: k, valor: String(stats[k]), k,
    ...(i === 0 && !semBase && !unicos.includes(k) && { base: true }),
    ...(unicos.includes(k) && { unico: true }),
  }));
  return { id, nome: id, slot, rar: { id: 'Rare' }, stats, linhas, score: 0, valor: 10, req: {}, ...resto };
}

/** A bag of the given rarity: Common 12 places, Immortal 32. */
export const bolsa = (id, rarId) => peca(id, 'backpack', { rar: { id: rarId } });

/** Every item id in the record, worn and carried, sorted. */
export function idsNoInventario(inv) {
  return [...Object.values(inv.equipado), ...inv.mochila].filter(Boolean).map((i) => i.id).sort();
}

/**
 * A rolled item of one base (by name; any when `nome` is empty) and rarity `rar`. The roll is a
 * `cls` item (warrior) at stage `estagio` (3) with the given `id` (a fresh one otherwise);
 * `nivel` is the enhancement level, and any other field of the options overrides the item's.
 */
export function itemDe(random, slot, nome, rar, { cls = 'warrior', estagio = 3, id, nivel, ...campos } = {}) {
  const base = nome ? BASES[slot].find((b) => b.nome === nome) : undefined;
  const item = rollItem(estagio, cls, slot, { random, base, faixa: { min: rar, max: rar }, id });
  Object.assign(item, campos);
  if (nivel) gravaNivel(item, nivel);
  return item;
}
