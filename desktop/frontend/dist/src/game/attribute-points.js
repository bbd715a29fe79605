// Attribute points: how many a hero is owed, and spending them one at a time.

import { ATRIBUTO_IDS, ATRIBUTOS_INICIAIS, valorDoAtributo } from './attributes.js';
import { PONTOS_POR_NIVEL } from './levels.js';
import { proprio } from './table.js';

/** Free points a hero of `nivel` should have, given what the block shows as spent. */
export function pontosDevidos(nivel, attr) {
  let gastos = 0;
  for (const [id, valor] of Object.entries(attr ?? {})) {
    gastos += Math.max(0, valor - (proprio(ATRIBUTOS_INICIAIS, id) ?? 0));
  }
  return Math.max(0, (Math.max(1, nivel) - 1) * PONTOS_POR_NIVEL - gastos);
}

/** @returns {{ok: true} | {ok: false, erro: string}} */
export function podeGastar(heroi, id) {
  if (!ATRIBUTO_IDS.includes(id)) return { ok: false, erro: 'Atributo invalido.' };
  if (!(heroi.pontos >= 1)) return { ok: false, erro: 'Sem pontos disponiveis.' };
  return { ok: true };
}

/**
 * Spends one free point on attribute `id` (the "attr" command).
 * @returns {{ok: true, id: string, valor: number, pontos: number} | {ok: false, erro: string}}
 */
export function gastaPonto(heroi, id) {
  const pode = podeGastar(heroi, id);
  if (!pode.ok) return pode;
  heroi.attr[id] = valorDoAtributo(heroi.attr, id) + 1;
  heroi.pontos -= 1;
  return { ok: true, id, valor: heroi.attr[id], pontos: heroi.pontos };
}
