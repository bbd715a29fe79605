// The market's rules on a character's game record: selling to the merchant, listing, buying,
// withdrawing and settling. The server owns the listings and calls these while it holds the
// listing row; each rule checks everything first and throws the refusal text, so a refusal
// leaves the record exactly as it was.

import { emCasa, TAMANHO_DO_BAU } from '../hideout.js';
import { addToBackpack, backpackCapacity, itensCarregados } from '../inventory.js';
import { normalizaItem } from '../item-gen.js';
import { logar } from '../state.js';
import { proprio } from '../table.js';
import {
  aceitaNoNPC, custoDeposito, LIMITE_ANUNCIOS, liquidoFeira, MOEDAS, precoNPC, precoValido,
} from './pricing.js';

export const HISTORICO_MAX = 40;

/** A character's empty market record. */
export function criaEstadoMercado() {
  return {
    historico: [],
    totalNPC: 0,
    totalFeira: 0,
    totalGasto: 0,
    taxasPagas: 0,
    vendasFeira: 0,
    comprasFeira: 0,
  };
}

// The record's market, made on the first write: only rules that passed their checks call it.
function mercadoDe(game) {
  if (game.mercado === null || typeof game.mercado !== 'object') game.mercado = criaEstadoMercado();
  if (!Array.isArray(game.mercado.historico)) game.mercado.historico = [];
  return game.mercado;
}

// Totals lost from an old save count from 0.
function soma(mercado, campo, valor) {
  mercado[campo] = (Number.isFinite(mercado[campo]) ? mercado[campo] : 0) + valor;
}

function registra(mercado, tipo, texto, valor, agora) {
  mercado.historico.unshift({ t: agora, tipo, texto, valor });
  if (mercado.historico.length > HISTORICO_MAX) mercado.historico.length = HISTORICO_MAX;
}

// Names come from other players, and the log is markup: numeric references for every
// character that could open a tag or an attribute.
const escapaNome = (texto) => String(texto).replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);

function avisa(game, nome, resto, agora) {
  logar(game, `<b class="gold">Feira</b> <span class="dim">${escapaNome(nome)}${resto}</span>`, agora);
}

const recusa = (texto) => {
  throw new Error(texto);
};

function exigeCasa(game) {
  if (!emCasa(game)) recusa('A feira só funciona em casa.');
}

const cabeNaMochila = (inv) => itensCarregados(inv) < backpackCapacity(inv);

function lugarNoBau(game) {
  const bau = game.hideout?.chest;
  if (!Array.isArray(bau)) return -1;
  for (let i = 0; i < TAMANHO_DO_BAU; i++) if (!bau[i]) return i;
  return -1;
}

// The backpack first, then the chest; false (and nothing written) when neither has room.
function guardaDeVolta(game, item) {
  if (cabeNaMochila(game.inv)) return addToBackpack(game.inv, item);
  const i = lugarNoBau(game);
  if (i < 0) return false;
  game.hideout.chest[i] = item;
  return true;
}

const ouroDe = (game) => (Number.isFinite(game.inv.ouro) ? game.inv.ouro : 0);
const mesmaConta = (a, b) => a != null && b != null && String(a) === String(b);

/**
 * "sell": the merchant buys the backpack item at `index`. An empty place gives nothing.
 * @returns {{preco: number}}
 */
export function vendeAoNPC(game, index, agora = Date.now()) {
  const item = Number.isInteger(index) && index >= 0 ? game.inv.mochila[index] : null;
  if (!item) return { preco: 0 };
  if (!aceitaNoNPC(item)) recusa('Item invalido para venda ao mercador.');
  const preco = precoNPC(item);
  game.inv.mochila[index] = null;
  recebeDoMercador(game, preco);
  const mercado = mercadoDe(game);
  soma(mercado, 'totalNPC', preco);
  registra(mercado, 'npc', `${item.nome} vendido ao mercador`, preco, agora);
  return { preco };
}

/**
 * "sellAll": every item the merchant accepts, in backpack order, emptied in place.
 * @returns {{n: number, total: number}}
 */
export function vendeTudoAoNPC(game, agora = Date.now()) {
  let n = 0;
  let total = 0;
  game.inv.mochila.forEach((item, i) => {
    if (!item || !aceitaNoNPC(item)) return;
    const preco = precoNPC(item);
    game.inv.mochila[i] = null;
    recebeDoMercador(game, preco);
    n++;
    total += preco;
  });
  if (n > 0) {
    const mercado = mercadoDe(game);
    soma(mercado, 'totalNPC', total);
    registra(mercado, 'npc', `${n} ${n === 1 ? 'item vendido' : 'itens vendidos'} ao mercador`, total, agora);
  }
  return { n, total };
}

function recebeDoMercador(game, preco) {
  game.inv.ouro = ouroDe(game) + preco;
  if (game.hunt) game.hunt.ouroVendas = (Number.isFinite(game.hunt.ouroVendas) ? game.hunt.ouroVendas : 0) + preco;
}

/** Throws "Preço inválido." unless the price is a whole number of gold the market accepts. */
export function validaPreco(preco) {
  if (!precoValido(preco)) recusa('Preço inválido.');
}

/**
 * "marketList": takes the item out of the backpack or chest into escrow and charges the
 * deposit. `ativos` is the account's active listing count.
 * @returns {{item: object, deposito: number, moeda: string}}
 */
export function retiraParaAnuncio(game, { origem, index, itemId, preco, moeda = 'gold' }, ativos, agora = Date.now()) {
  exigeCasa(game);
  if (proprio(MOEDAS, moeda) === undefined) recusa('Moeda inválida.');
  validaPreco(preco);
  if (ativos >= LIMITE_ANUNCIOS) recusa(`Limite de ${LIMITE_ANUNCIOS} anúncios ativos por jogador.`);
  const lugares = { mochila: game.inv.mochila, bau: game.hideout?.chest };
  const lista = proprio(lugares, origem);
  if (!Array.isArray(lista)) recusa('Origem inválida.');
  const item = Number.isInteger(index) && index >= 0 && index < lista.length ? lista[index] : null;
  if (!item) recusa('Item não encontrado.');
  if (itemId != null && item.id !== itemId) recusa('O item mudou de lugar. Abra o anúncio de novo.');
  const deposito = custoDeposito(preco);
  if (ouroDe(game) < deposito) recusa(`O depósito é de ${deposito} ouro.`);

  lista[index] = null;
  game.inv.ouro = ouroDe(game) - deposito;
  const mercado = mercadoDe(game);
  soma(mercado, 'taxasPagas', deposito);
  registra(mercado, 'anuncio', `${item.nome} anunciado por ${preco}`, -deposito, agora);
  return { item, deposito, moeda };
}

/**
 * "marketBuy": pays the listing's price and takes its item to the backpack.
 * @returns {{item: object, preco: number}}
 */
export function aplicaCompra(game, anuncio, compradorId, agora = Date.now()) {
  exigeCasa(game);
  if (anuncio?.status !== 'active' || anuncio.vencido) recusa('Esse anúncio não está mais disponível.');
  if (mesmaConta(anuncio.seller_id, compradorId)) recusa('Esse anúncio é seu. Para tirar da feira, cancele.');
  const preco = Number(anuncio.price);
  if (!(ouroDe(game) >= preco)) recusa('Ouro insuficiente.');
  if (!cabeNaMochila(game.inv)) recusa('Mochila cheia.');

  const item = normalizaItem(anuncio.item);
  game.inv.ouro = ouroDe(game) - preco;
  addToBackpack(game.inv, item);
  const mercado = mercadoDe(game);
  soma(mercado, 'totalGasto', preco);
  soma(mercado, 'comprasFeira', 1);
  registra(mercado, 'compra', `${item.nome} comprado na feira`, -preco, agora);
  return { item, preco };
}

/**
 * "marketCancel": the account's own active listing comes back, to the backpack or else the chest.
 * @returns {{item: object}}
 */
export function aplicaCancelamento(game, anuncio, donoId, agora = Date.now()) {
  exigeCasa(game);
  if (!anuncio || !mesmaConta(anuncio.seller_id, donoId)) recusa('Anúncio não encontrado.');
  if (anuncio.status !== 'active') recusa('Esse anúncio já foi vendido ou retirado.');
  if (!cabeNaMochila(game.inv) && lugarNoBau(game) < 0) recusa('Mochila e baú cheios.');

  const item = normalizaItem(anuncio.item);
  guardaDeVolta(game, item);
  registra(mercadoDe(game), 'cancelou', `${item.nome} retirado da feira`, 0, agora);
  return { item };
}

/**
 * Settles the selling character's listings: sales pay here, anywhere; expired items come back
 * only at home, where a death cannot take them, and only when there is room.
 * @returns {{vendidos: Array, devolvidos: Array, vencidos: Array}} listing ids
 */
export function aplicaLiquidacao(game, anuncios, agora = Date.now()) {
  const vendidos = [];
  const devolvidos = [];
  const vencidos = [];
  for (const anuncio of anuncios) {
    if (anuncio.status === 'sold') {
      const preco = Number(anuncio.price);
      const liquido = liquidoFeira(preco);
      game.inv.ouro = ouroDe(game) + liquido;
      const mercado = mercadoDe(game);
      soma(mercado, 'totalFeira', liquido);
      soma(mercado, 'taxasPagas', preco - liquido);
      soma(mercado, 'vendasFeira', 1);
      registra(mercado, 'venda', `${anuncio.item.nome} vendido na feira`, liquido, agora);
      avisa(game, anuncio.item.nome, ` vendido &middot; +${liquido} ouro`, agora);
      vendidos.push(anuncio.id);
    } else if (anuncio.status === 'expired' || (anuncio.status === 'active' && anuncio.vencido)) {
      vencidos.push(anuncio.id);
      if (!emCasa(game)) continue;
      if (!cabeNaMochila(game.inv) && lugarNoBau(game) < 0) continue;
      const item = normalizaItem(anuncio.item);
      guardaDeVolta(game, item);
      registra(mercadoDe(game), 'expirou', `${item.nome} expirou e voltou`, 0, agora);
      avisa(game, item.nome, ' expirou e voltou para você', agora);
      devolvidos.push(anuncio.id);
    }
  }
  return { vendidos, devolvidos, vencidos };
}
