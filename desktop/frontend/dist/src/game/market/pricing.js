// What an item is worth: the market's reference price, what the merchant pays for it, and the
// market's deposit and commission on a listing.

import { indiceDaRaridade, RARITIES, rankDe } from '../items.js';
import { congela } from '../table.js';

export const COMISSAO = 0.05;
export const DEPOSITO = 0.01;
export const LIMITE_ANUNCIOS = 10;
export const DURACAO_ANUNCIO_H = 48;
export const PRECO_MAX = 100_000_000;
export const MOEDAS = congela({ gold: 'Ouro' });

/** What the item is worth on the market: the anchor of suggestions and verdicts. */
export function referencia(item) {
  const mult = RARITIES[rankDe(item.rar)].mult;
  return Math.max(12, Math.round(((item.score ?? 0) * 1.5 + 25) * mult));
}

/** Share of the reference the merchant pays: less the rarer the item. */
export function fracaoNPC(rar) {
  // In whole hundredths, so that every step is the exact fraction of the table.
  return Math.max(22, 40 - rankDe(rar) * 2) / 100;
}

/** The merchant buys only items of a known rarity. */
export function aceitaNoNPC(item) {
  return indiceDaRaridade(item?.rar?.id) >= 0;
}

/** What the merchant pays; 0 when it does not buy the item. */
export function precoNPC(item) {
  if (!aceitaNoNPC(item)) return 0;
  return Math.max(1, Math.round(referencia(item) * fracaoNPC(item.rar)));
}

/** What the seller keeps of a sale after the commission. */
export function liquidoFeira(preco) {
  return Math.max(0, Math.round(preco * (1 - COMISSAO)));
}

/** The listing deposit: never returned, never below 1 gold. */
export function custoDeposito(preco) {
  return Math.max(1, Math.round(preco * DEPOSITO));
}

/** A price the market accepts: a safe integer from 1 to `PRECO_MAX`. */
export function precoValido(preco) {
  return Number.isSafeInteger(preco) && preco >= 1 && preco <= PRECO_MAX;
}

// Upper bounds of the ratio price ÷ reference, in order; the last row takes the rest.
const VEREDITOS = congela([
  { ate: 0.75, txt: 'pechincha', cor: '#7bb06a' },
  { ate: 0.95, txt: 'abaixo', cor: '#9fc48f' },
  { ate: 1.12, txt: 'na media', cor: '#9b8b9c' },
  { ate: 1.45, txt: 'acima', cor: '#e3a44b' },
  { ate: Infinity, txt: 'caro', cor: '#d1466f' },
]);

/**
 * How a price compares with the reference.
 * @returns {{txt: string, cor: string}}
 */
export function veredito(preco, ref) {
  const razao = preco / Math.max(1, ref);
  const { txt, cor } = VEREDITOS.find((v) => razao <= v.ate) ?? VEREDITOS.at(-1);
  return { txt, cor };
}

/** A little below the reference, where things sell. */
export function precoSugerido(item) {
  return Math.max(1, Math.round(referencia(item) * 0.92));
}
