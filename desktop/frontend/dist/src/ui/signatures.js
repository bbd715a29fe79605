// The texts that tell whether a panel must be drawn again: a panel redraws only when its
// signature differs from the one it last drew. States come four times a second in a hunt and
// most of them change nothing a panel shows.

/** Items slot by slot: id and level ("" for an empty slot), joined by commas. */
export function assinaturaDeItens(itens) {
  const partes = [];
  for (const item of itens ?? []) partes.push(item ? `${item.id}:${item.nivel ?? 0}` : '');
  return partes.join(',');
}

const equipados = (inv) => assinaturaDeItens(Object.values(inv?.equipado ?? {}));

export function assinaturaDoInventario(jogo) {
  return [
    jogo.cls,
    equipados(jogo.inv),
    assinaturaDeItens(jogo.inv?.mochila),
    jogo.inv?.ouro,
    jogo.hideout?.location,
    JSON.stringify(jogo.heroi?.attr ?? null),
    JSON.stringify(jogo.joias ?? null),
    JSON.stringify(jogo.packsDeJoias ?? null),
  ].join('|');
}

/** @param {string} [inventario] the inventory signature, when already built */
export function assinaturaDaCasa(jogo, inventario = assinaturaDoInventario(jogo)) {
  const casa = jogo.hideout ?? {};
  return [
    inventario,
    assinaturaDeItens(casa.chest),
    JSON.stringify(casa.furniture ?? null),
    casa.lastResult,
    casa.unlocked,
    JSON.stringify(casa.completed ?? null),
    casa.autoNext,
  ].join('|');
}

export const assinaturaDasPocoes = (jogo) => JSON.stringify(jogo.potions ?? null);

/** The shown log: its length and its newest line. */
export function assinaturaDoLog(linhas) {
  const primeira = linhas[0];
  return `${linhas.length}|${primeira?.t}|${primeira?.html}`;
}

/** Each panel's last signature, and whether a new one means drawing again. */
export function criaAssinaturas() {
  const ultimas = new Map();
  return (painel, assinatura) => {
    if (ultimas.get(painel) === assinatura) return false;
    ultimas.set(painel, assinatura);
    return true;
  };
}
