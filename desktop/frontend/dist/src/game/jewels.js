// Jewels: the two kinds, the stock of loose jewels and packs, raising an item one level, and
// the jewel roll of a kill. Applying never fails by chance: a refusal changes nothing.

import {
  aceitaJoia, gravaNivel, itemBrilha, NIVEL_MAX_ITEM, nivelDoItem, statsDoItem,
} from './enhancement.js';
import { congela, proprio } from './table.js';

export const JOIAS = congela({
  darkness: { id: 'darkness', nome: 'Joia da Escuridão', curto: 'Escuridão', ate: 3, cor: '#9b7bd6' },
  blessing: { id: 'blessing', nome: 'Joia da Bênção', curto: 'Bênção', ate: 7, cor: '#8fd3ff' },
});
export const JOIA_IDS = congela(Object.keys(JOIAS));

export const CHANCE_DE_JOIA = 0.01;
export const PARTE_DA_BENCAO = 0.25;
export const PACK_DE_JOIAS = 10;

const JOIA_INVALIDA = 'Joia inválida.';
const ESTOQUE_INVALIDO = 'Estoque de joias inválido.';

// Every write of a move is checked before the first one, so that a stock or packs map that is
// missing or frozen refuses the move instead of failing halfway through it.
const gravavel = (mapa) => mapa !== null && typeof mapa === 'object' && Object.isExtensible(mapa);

/** The kind of a jewel id; inherited names are not kinds. */
export function tipoJoia(tipo) {
  return proprio(JOIAS, tipo) ?? null;
}

export function criaEstoqueDeJoias() {
  return { darkness: 0, blessing: 0 };
}

// A stored count is trusted only as a safe integer above 0; anything else is none.
const quantos = (estoque, tipo) => {
  const n = proprio(estoque, tipo);
  return Number.isSafeInteger(n) && n > 0 ? n : 0;
};

/** A new stock with only the known kinds, each count valid. */
export function normalizaEstoqueDeJoias(estoque) {
  const novo = criaEstoqueDeJoias();
  for (const tipo of JOIA_IDS) novo[tipo] = quantos(estoque, tipo);
  return novo;
}

/** Whether a jewel of `tipo` may raise the item now; the first failing check gives its text. */
export function podeAplicar(estoque, item, tipo) {
  const joia = tipoJoia(tipo);
  if (!joia) return { ok: false, erro: JOIA_INVALIDA };
  if (item === null || typeof item !== 'object' || !item.rar) {
    return { ok: false, erro: 'Escolha um item para aplicar a joia.' };
  }
  if (!aceitaJoia(item)) {
    return { ok: false, erro: 'Esse item não aceita joia: só arma e armadura (elmo, peito, luvas, calça e bota).' };
  }
  const nivel = nivelDoItem(item);
  if (nivel >= NIVEL_MAX_ITEM) return { ok: false, erro: `O item já está no +${NIVEL_MAX_ITEM}, o máximo.` };
  if (nivel >= joia.ate) {
    return { ok: false, erro: `A ${joia.nome} só sobe o item até +${joia.ate}. Use a Joia da Bênção.` };
  }
  if (quantos(estoque, tipo) < 1) return { ok: false, erro: `Você não tem ${joia.nome}.` };
  return { ok: true };
}

/** Raises the item one level with one loose jewel of `tipo` from the stock. */
export function aplicaJoia(estoque, item, tipo) {
  const pode = podeAplicar(estoque, item, tipo);
  if (!pode.ok) return pode;
  if (!gravavel(estoque)) return { ok: false, erro: ESTOQUE_INVALIDO };
  const brilhava = itemBrilha(item);
  const nivel = nivelDoItem(item) + 1;
  gravaNivel(item, nivel);
  estoque[tipo] = quantos(estoque, tipo) - 1;
  return {
    ok: true, joia: tipo, nivel, brilhando: item.brilho, brilhou: item.brilho && !brilhava, restam: estoque[tipo],
    stats: statsDoItem(item),
  };
}

/** Turns ten loose jewels of `tipo` into one pack. */
export function empacotaJoias(estoque, packs, tipo) {
  const joia = tipoJoia(tipo);
  if (!joia) return { ok: false, erro: JOIA_INVALIDA };
  if (quantos(estoque, tipo) < PACK_DE_JOIAS) {
    return { ok: false, erro: `Precisa de ${PACK_DE_JOIAS} ${joia.nome} soltas para fazer um pack.` };
  }
  return move(estoque, packs, tipo, -PACK_DE_JOIAS, 1);
}

/** Opens one pack of `tipo` into ten loose jewels. */
export function desmontaPack(estoque, packs, tipo) {
  const joia = tipoJoia(tipo);
  if (!joia) return { ok: false, erro: JOIA_INVALIDA };
  if (quantos(packs, tipo) < 1) return { ok: false, erro: `Você não tem pack de ${joia.nome}.` };
  return move(estoque, packs, tipo, PACK_DE_JOIAS, -1);
}

function move(estoque, packs, tipo, soltas, emPacks) {
  if (!gravavel(estoque) || !gravavel(packs)) return { ok: false, erro: ESTOQUE_INVALIDO };
  estoque[tipo] = quantos(estoque, tipo) + soltas;
  packs[tipo] = quantos(packs, tipo) + emPacks;
  return { ok: true, joia: tipo, soltas: estoque[tipo], packs: packs[tipo] };
}

/** The jewel of a kill, or null. Tier and boss do not change the chance. */
export function rolaJoia(_tier, _chefe, random) {
  if (random() >= CHANCE_DE_JOIA) return null;
  return random() < PARTE_DA_BENCAO ? 'blessing' : 'darkness';
}
