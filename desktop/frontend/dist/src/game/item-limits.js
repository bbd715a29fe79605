// How far an item may go: percent bands, option limits, bag places, and the two repairs that
// pull stored items back inside those limits.

import { CHAVES_PERCENTUAIS, numeroDaLinha, rankDe, textoPercentual } from './items.js';
import { congela, proprio } from './table.js';

/** No percentage option ever goes above 6 %, jewels included. */
export const PCT_TETO = 6;

/** [bottom, top] in percent of the rolls of a rarity. */
export function faixaPercentual(rar) {
  const topo = Math.min(PCT_TETO, 1 + 0.5 * rankDe(rar));
  return [Math.max(1, topo - 1), topo];
}

/** Chance of a second own resistance; in whole points so that the top rank is exactly 1. */
export function chanceDaSegundaResistencia(rar) {
  return Math.min(1, (10 + 9 * rankDe(rar)) / 100);
}

const LIMITE_DE_DUAS = congela(['ringL', 'ringR', 'amulet', 'earring', 'belt']);

/** How many rolled options an item of the slot may carry. */
export function optionLimit(slot) {
  if (slot === 'backpack') return 0;
  return LIMITE_DE_DUAS.includes(slot) ? 2 : 3;
}

export const BAG_CAPACITIES = congela({
  Common: 12, Fine: 16, Uncommon: 24, Rare: 26, Legendary: 30, Immortal: 32,
  Arcana: 32, Beyond: 32, Celestial: 32, Divine: 32, Cosmic: 32,
});

const SEM_MOCHILA = 8;
const MOCHILA_DESCONHECIDA = 12;

/** Backpack places an item gives when worn as the bag; no bag (or no item) gives 8. */
export function bagCapacity(item) {
  if (item?.slot !== 'backpack') return SEM_MOCHILA;
  return proprio(BAG_CAPACITIES, item.rar?.id) ?? MOCHILA_DESCONHECIDA;
}

const TOLERANCIA = 1e-9;

const ehOpcaoPercentual = (linha) => !linha.base && !linha.unico && CHAVES_PERCENTUAIS.includes(linha.k);

/**
 * Pulls percentage options of a stored item down to the top of its rarity's band. Each line is
 * capped on its own number and the stat becomes the sum of its lines, so an old item with two
 * lines on one key shows what it fights with (the trim later subtracts those same numbers).
 * @returns {boolean} whether anything changed
 */
export function capaPercentuais(item) {
  if (!Array.isArray(item.linhas)) return false;
  const topo = faixaPercentual(item.rar)[1];
  const chaves = new Map();
  for (const linha of item.linhas) {
    if (!ehOpcaoPercentual(linha)) continue;
    const acima = numeroDaLinha(linha) > topo / 100 + TOLERANCIA;
    if (acima) linha.valor = textoPercentual(topo);
    chaves.set(linha.k, chaves.get(linha.k) || acima);
  }
  let mudou = false;
  for (const [k, algumaLinhaCortada] of chaves) {
    const stat = item.stats[k];
    const statAcima = typeof stat === 'number' && stat > topo / 100 + TOLERANCIA;
    if (!algumaLinhaCortada && !statAcima) continue;
    const soma = item.linhas.filter((l) => l.k === k).reduce((t, l) => t + numeroDaLinha(l), 0);
    if (algumaLinhaCortada || soma !== stat) mudou = true;
    item.stats[k] = soma;
  }
  return mudou;
}

/**
 * Drops rolled options beyond the slot's limit (base and unique lines never count), taking
 * each dropped line's number off its stat.
 * @returns {boolean} whether lines were removed
 */
export function limitItemOptions(item) {
  if (!Array.isArray(item.linhas)) return false;
  let opcoes = 0;
  const limite = optionLimit(item.slot);
  const mantidas = [];
  const tiradas = [];
  for (const linha of item.linhas) {
    if (linha.base || linha.unico || opcoes++ < limite) mantidas.push(linha);
    else tiradas.push(linha);
  }
  if (tiradas.length === 0) return false;
  for (const linha of tiradas) {
    if (!mantidas.some((l) => l.k === linha.k)) delete item.stats[linha.k];
    else if (typeof item.stats[linha.k] === 'number') {
      item.stats[linha.k] = Math.max(0, item.stats[linha.k] - numeroDaLinha(linha));
    }
  }
  item.linhas = mantidas;
  return true;
}
