// Small hand-made items for the inventory, jewel and stats tests.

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
