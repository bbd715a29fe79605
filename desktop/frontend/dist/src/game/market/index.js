// The market commands the client sends. The server applies them and answers with the new
// state; a record without a command channel (a preview) sells to the merchant on its own.

import { COMISSAO } from './pricing.js';
import { criaEstadoMercado, vendeAoNPC, vendeTudoAoNPC } from './feira.js';

export { criaEstadoMercado };

/** Same as `criaEstadoMercado`: the name the game record's builders use. */
export const criarMercado = criaEstadoMercado;

const temCanal = (jogo) => typeof jogo.command === 'function';

// The local branch answers like the channel does: the result, or `{erro}` with the refusal. The
// record's market becomes the one given, which the merchant rules then update.
function aplicaLocal(jogo, mercado, regra) {
  if (mercado) jogo.mercado = mercado;
  try {
    const resultado = regra();
    jogo.aoMudarInventario?.();
    return Promise.resolve(resultado);
  } catch (e) {
    return Promise.resolve({ erro: e.message });
  }
}

/** "sell" of the backpack place `indice`. @returns {Promise<object>} */
export function venderAoNPC(mercado, jogo, indice) {
  if (temCanal(jogo)) return jogo.command('sell', { index: indice });
  return aplicaLocal(jogo, mercado, () => vendeAoNPC(jogo, indice));
}

/** "sellAll": everything the merchant takes from the backpack. @returns {Promise<object>} `{n, total}` */
export function venderTudoAoNPC(mercado, jogo) {
  if (temCanal(jogo)) return jogo.command('sellAll');
  return aplicaLocal(jogo, mercado, () => vendeTudoAoNPC(jogo));
}

/**
 * "marketList" of the item at `index` of the backpack ('mochila') or chest ('bau'); `itemId`
 * lets the server refuse when that place now holds another item.
 * @returns {Promise<object>}
 */
export function anunciar(jogo, { origem, index, preco, moeda = 'gold', itemId }) {
  return jogo.command('marketList', { origem, index, itemId, price: preco, currency: moeda });
}

/** "marketBuy" of a listing. @returns {Promise<object>} */
export function comprar(jogo, id) {
  return jogo.command('marketBuy', { id });
}

/** "marketCancel" of an own listing. @returns {Promise<object>} */
export function cancelarAnuncio(jogo, id) {
  return jogo.command('marketCancel', { id });
}

const total = (v) => (Number.isFinite(v) ? v : 0);

/**
 * The totals of a market record for the summary, with the balance of everything.
 * @returns {{npc: number, feira: number, gasto: number, taxas: number, vendas: number, compras: number, saldo: number, comissao: number}}
 */
export function resumoMercado(mercado) {
  const npc = total(mercado?.totalNPC);
  const feira = total(mercado?.totalFeira);
  const gasto = total(mercado?.totalGasto);
  const taxas = total(mercado?.taxasPagas);
  return {
    npc,
    feira,
    gasto,
    taxas,
    vendas: total(mercado?.vendasFeira),
    compras: total(mercado?.comprasFeira),
    saldo: npc + feira - gasto - taxas,
    comissao: COMISSAO,
  };
}
