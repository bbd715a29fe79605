// Rule tables are shared by every caller in the process (page, tests, server), so they are
// frozen once built; ids read from saves or requests reach them only through own keys, so a
// stored "constructor" or "__proto__" never finds something on Object.prototype.

/** Freezes a table and everything inside it; returns it. */
export function congela(valor) {
  if (valor !== null && typeof valor === 'object' && !Object.isFrozen(valor)) {
    Object.freeze(valor);
    for (const dentro of Object.values(valor)) congela(dentro);
  }
  return valor;
}

/** The entry of `tabela` under its own key `chave`, else undefined. */
export function proprio(tabela, chave) {
  return tabela != null && Object.hasOwn(tabela, chave) ? tabela[chave] : undefined;
}
