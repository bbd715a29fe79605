// The jewel commands on a whole game record. A record may not hold a stock or packs yet;
// they count as zeros, and a refused command leaves them as they were, absent included.

import { aplicaJoia, desmontaPack, empacotaJoias, normalizaEstoqueDeJoias } from './jewels.js';
import { proprio } from './table.js';

/** The item a jewel is aimed at: a worn slot or a backpack index; undefined if none. */
export function alvoDaJoia(inv, { origem, slot, index }) {
  if (origem === 'equipado') return proprio(inv.equipado, slot);
  if (origem === 'mochila' && Number.isInteger(index) && index >= 0) return inv.mochila[index];
  return undefined;
}

/** "applyJewel": `aplicaJoia` on the aimed item with the record's stock. */
export function aplicaJoiaNoJogo(jogo, { tipo, ...alvo }) {
  return aplicaJoia(jogo.joias, alvoDaJoia(jogo.inv, alvo), tipo);
}

// Packing works on normalised copies, which replace the stored stocks only on success.
const nasPilhasDoJogo = (operacao) => (jogo, tipo) => {
  const estoque = normalizaEstoqueDeJoias(jogo.joias);
  const packs = normalizaEstoqueDeJoias(jogo.packsDeJoias);
  const resultado = operacao(estoque, packs, tipo);
  if (resultado.ok) {
    jogo.joias = estoque;
    jogo.packsDeJoias = packs;
  }
  return resultado;
};

/** "packJewel" with `{tipo}`. */
export const empacotaJoiasNoJogo = nasPilhasDoJogo(empacotaJoias);

/** "unpackJewel" with `{tipo}`. */
export const desmontaPackNoJogo = nasPilhasDoJogo(desmontaPack);
