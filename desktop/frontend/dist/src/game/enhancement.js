// Jewel enhancement of an item. An item stores only its level; the enhanced numbers are
// worked out from its rolled stats every time they are read, so no rounding accumulates and
// what the sheet shows is what fights.

import { PCT_TETO } from './item-limits.js';
import { CHAVES_PERCENTUAIS, textoPercentual } from './items.js';
import { armorMaterial } from './materials.js';
import { congela } from './table.js';

export const NIVEL_MAX_ITEM = 7;
export const NIVEL_DE_BRILHO = 7;
export const BONUS_DE_BASE_POR_NIVEL = 0.04;
export const BONUS_DE_OPCOES_POR_NIVEL = 0.01;
export const SLOTS_COM_JOIA = congela(['weapon', 'helmet', 'armor', 'gloves', 'legs', 'boots']);

const COM_JOIA = new Set(SLOTS_COM_JOIA);
const PERCENTUAIS = new Set(CHAVES_PERCENTUAIS);
const TETO_PERCENTUAL = PCT_TETO / 100;

/** The item is a record of one of the six slots that take jewels. */
export function aceitaJoia(item) {
  return item !== null && typeof item === 'object' && COM_JOIA.has(item.slot);
}

/**
 * The item's enhancement level, 0..7. A level stored on a slot that takes no jewels counts
 * for nothing; an item without a slot (a partial piece) keeps its level.
 */
export function nivelDoItem(item) {
  if (item?.slot != null && !COM_JOIA.has(item.slot)) return 0;
  const nivel = item?.nivel;
  if (!Number.isInteger(nivel)) return 0;
  return Math.min(NIVEL_MAX_ITEM, Math.max(0, nivel));
}

/** A stored `brilho` alone counts for nothing: the level decides. */
export function itemBrilha(item) {
  return nivelDoItem(item) >= NIVEL_DE_BRILHO;
}

// Every level written into an item in place is counted, so a cache of derived stats can tell
// that a worn piece changed without reading the level of every piece on every tick.
let niveisGravados = 0;

/** How many times a level was written into an item in place so far. */
export function niveisGravadosEmItens() {
  return niveisGravados;
}

/** Writes level `nivel` (0..7) into the item: `nivel` and `brilho`, both absent at +0. */
export function gravaNivel(item, nivel) {
  if (nivel > 0) {
    item.nivel = nivel;
    item.brilho = nivel >= NIVEL_DE_BRILHO;
  } else {
    delete item.nivel;
    delete item.brilho;
  }
  niveisGravados++;
}

/** Makes a stored item's `nivel` and `brilho` agree with its level; absent at +0. */
export function normalizaAprimoramento(item) {
  gravaNivel(item, nivelDoItem(item));
  return item;
}

// Plain loops: these run for every stat of every worn piece on every stats call.
function chaveDaBase(item) {
  for (const linha of item.linhas ?? []) if (linha.base) return linha.k;
  return undefined;
}

function chaveUnica(item, k) {
  for (const linha of item.linhas ?? []) if (linha.unico && linha.k === k) return true;
  return false;
}

// The rules of one stat at level n >= 1, in order of precedence. `base` is the key of the
// base line, or undefined on a cloth chest, whose single point of defence is its identity.
function valorAprimorado(item, n, base, k, valor) {
  if (typeof valor !== 'number') return valor;
  if (k === base) return valor + Math.max(n, Math.round(valor * BONUS_DE_BASE_POR_NIVEL * n));
  if (chaveUnica(item, k)) return valor;
  const fator = 1 + BONUS_DE_OPCOES_POR_NIVEL * n;
  if (PERCENTUAIS.has(k)) return Math.min(valor * fator, Math.max(valor, TETO_PERCENTUAL));
  return valor * fator;
}

const peitoDePano = (item) => armorMaterial(item)?.id === 'cloth';

/**
 * Calls `visita(k, valor)` for each stored stat with its enhanced value. It allocates nothing,
 * so the hero's stats can sum worn items on every frame.
 */
export function visitaStatsDoItem(item, visita) {
  const n = nivelDoItem(item);
  const stats = item.stats;
  if (n === 0) {
    for (const k in stats) visita(k, stats[k]);
    return;
  }
  const pano = peitoDePano(item);
  const base = pano ? undefined : chaveDaBase(item);
  for (const k in stats) {
    visita(k, pano && k === 'arm' ? stats[k] : valorAprimorado(item, n, base, k, stats[k]));
  }
}

/** Effective stats of an item with its enhancement; the item is not changed. */
export function statsDoItem(item) {
  const efetivos = {};
  visitaStatsDoItem(item, (k, valor) => {
    efetivos[k] = valor;
  });
  return efetivos;
}

/**
 * The item's lines with enhanced values. A showcase piece has no `stats`: its lines come
 * already enhanced and are kept as they are.
 */
export function linhasDoItem(item) {
  const linhas = item.linhas ?? [];
  if (nivelDoItem(item) === 0 || !item.stats) return linhas;
  const efetivos = statsDoItem(item);
  return linhas.map((linha) => {
    if (!linha.k || linha.unico || !Object.hasOwn(efetivos, linha.k)) return linha;
    const valor = efetivos[linha.k];
    const texto = PERCENTUAIS.has(linha.k) && !linha.base ? textoPercentual(valor * 100) : String(Math.round(valor));
    return { ...linha, valor: texto };
  });
}
