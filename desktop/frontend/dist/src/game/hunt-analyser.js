// The hunt analyser: counters of the current session.
//
// The record is saved with the character, so old or damaged saves come back with missing
// counters and maps keyed by names the rules never chose. Everything here reads a missing
// number as 0 instead of spreading NaN, and the maps are written only as own data properties,
// so a foe called "__proto__" is a foe and not the map's prototype.

import { RARITIES } from './items.js';
import { congela, proprio } from './table.js';

/** Session seconds between two samples of experience per hour. */
export const INTERVALO_DA_AMOSTRA = 5;
/** Samples kept: ten minutes at one every five seconds. */
export const AMOSTRAS_MAX = 120;

// Ticks are added one by one, and 100 × 0.05 comes to 4.99999999999999 in binary, so "5 s have
// passed" allows a sliver under five; a microsecond is far above that drift and far below a tick.
const TOLERANCIA_DA_AMOSTRA = 1e-6;

/**
 * @typedef {object} AbatesDoInimigo
 * @property {number} kills
 * @property {number} xp
 * @property {number} ouro
 */

/**
 * @typedef {object} Hunt the analyser record of one session
 * @property {number} inicio wall-clock milliseconds at which the session began
 * @property {number} segundos game seconds of the session
 * @property {number} xp
 * @property {number} ouro gold from kills
 * @property {number} ouroVendas gold from automatic sales
 * @property {number} dano
 * @property {number} danoRecebido
 * @property {number} cura
 * @property {number} kills
 * @property {number} mortes
 * @property {number} baus item drops
 * @property {number} equipados items equipped automatically
 * @property {number} potions
 * @property {Object<string, AbatesDoInimigo>} porInimigo foe name → kills, experience and gold
 * @property {Object<string, number>} porRaridade rarity id → dropped items
 * @property {Object<string, number>} recebidoPorTipo damage type → damage taken
 * @property {number[]} historicoXp experience per hour, oldest first
 * @property {number} ultimaAmostra session second of the last sample
 * @property {number} [esquivas] dodges by foes
 * @property {number} [bloqueios] blocks by the hero
 * @property {number} [golpesDuplos] double blows taken
 */

/**
 * A fresh analyser. `inicio` is wall-clock time, which the rules never read: whoever holds the
 * clock stamps it when a session starts.
 * @returns {Hunt}
 */
export function createHunt() {
  return {
    inicio: 0,
    segundos: 0,
    xp: 0,
    ouro: 0,
    ouroVendas: 0,
    dano: 0,
    danoRecebido: 0,
    cura: 0,
    kills: 0,
    mortes: 0,
    baus: 0,
    equipados: 0,
    potions: 0,
    porInimigo: {},
    porRaridade: {},
    recebidoPorTipo: {},
    historicoXp: [],
    ultimaAmostra: 0,
  };
}

// Weights do not follow the table's rank (Fine is rarer than Uncommon), so the panel sorts by weight.
const RARIDADES_POR_PESO = congela([...RARITIES].sort((a, b) => a.peso - b.peso));

const CONTADORES = [
  'inicio', 'segundos', 'xp', 'ouro', 'ouroVendas', 'dano', 'danoRecebido', 'cura',
  'kills', 'mortes', 'baus', 'equipados', 'potions', 'ultimaAmostra',
];
const CONTADORES_OPCIONAIS = ['esquivas', 'bloqueios', 'golpesDuplos'];

const valido = (v) => Number.isFinite(v) && v >= 0;
const contagem = (v) => (valido(v) ? v : 0);
const eMapa = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

// Plain assignment to "__proto__" would swap the prototype instead of storing a key.
function poe(mapa, chave, valor) {
  Object.defineProperty(mapa, chave, { value: valor, writable: true, enumerable: true, configurable: true });
}

// The record's map under `campo`, replaced by an empty one when a save lost or mangled it.
function mapaDe(h, campo) {
  if (!eMapa(h[campo])) h[campo] = {};
  return h[campo];
}

/**
 * Starts a new session on `h` in place (the same object, so every holder sees the reset) and
 * returns it; anything that is not a record gets a new one.
 * @param {Hunt} h
 * @param {number} agoraMs wall-clock milliseconds; anything but a finite number ≥ 0 is 0
 * @returns {Hunt}
 */
export function resetHunt(h, agoraMs) {
  const novo = createHunt();
  novo.inicio = contagem(agoraMs);
  if (!eMapa(h)) return novo;
  for (const chave of Object.keys(h)) delete h[chave];
  return Object.assign(h, novo);
}

/**
 * Advances the session by `dt` game seconds and samples experience per hour every 5 s.
 * Runs on every combat tick, so it allocates nothing unless it records a sample.
 * @param {Hunt} h
 * @param {number} dt
 */
export function tickHunt(h, dt) {
  if (!(dt > 0) || dt === Infinity) return;
  const segundos = contagem(h.segundos) + dt;
  h.segundos = segundos;
  // A missing last sample reads as NaN here, and sampling at once is the right recovery.
  if (segundos - h.ultimaAmostra < INTERVALO_DA_AMOSTRA - TOLERANCIA_DA_AMOSTRA) return;
  h.ultimaAmostra = segundos;
  if (!Array.isArray(h.historicoXp)) h.historicoXp = [];
  const historico = h.historicoXp;
  historico.push(porHora(h.xp, segundos));
  while (historico.length > AMOSTRAS_MAX) historico.shift();
}

/**
 * `valor` per hour over `segundos`, rounded; 0 under a second, when a short session would
 * blow the rate up, and when either number is not finite.
 * @param {number} valor
 * @param {number} segundos
 * @returns {number}
 */
export function porHora(valor, segundos) {
  if (!(segundos >= 1) || segundos === Infinity || !Number.isFinite(valor)) return 0;
  return Math.round((valor / segundos) * 3600);
}

/**
 * Counts a kill of the foe named `foeId` with the experience and gold it gave.
 * @param {Hunt} h
 * @param {string} foeId the foe's name; any value is used as its text
 * @param {number} xp
 * @param {number} ouro
 */
export function registraKill(h, foeId, xp, ouro) {
  const ganhoXp = contagem(xp);
  const ganhoOuro = contagem(ouro);
  h.kills = contagem(h.kills) + 1;
  h.xp = contagem(h.xp) + ganhoXp;
  h.ouro = contagem(h.ouro) + ganhoOuro;

  const mapa = mapaDe(h, 'porInimigo');
  const nome = String(foeId);
  const antes = proprio(mapa, nome);
  const linha = eMapa(antes) ? antes : { kills: 0, xp: 0, ouro: 0 };
  linha.kills = contagem(linha.kills) + 1;
  linha.xp = contagem(linha.xp) + ganhoXp;
  linha.ouro = contagem(linha.ouro) + ganhoOuro;
  if (linha !== antes) poe(mapa, nome, linha);
}

/**
 * Counts an item drop under its rarity id; an item without one counts as 'Common'.
 * @param {Hunt} h
 * @param {{rar?: {id?: string}}} item
 */
export function registraLoot(h, item) {
  h.baus = contagem(h.baus) + 1;
  const id = item?.rar?.id;
  const rar = typeof id === 'string' ? id : 'Common';
  const mapa = mapaDe(h, 'porRaridade');
  poe(mapa, rar, contagem(proprio(mapa, rar)) + 1);
}

/**
 * The rarities that dropped at least once, rarest first (ascending weight). Ids that are not
 * rarities are counted in the record but never listed.
 * @param {Hunt} h
 * @returns {{id: string, nome: string, cor: string, n: number}[]}
 */
export function linhasRaridade(h) {
  const mapa = eMapa(h?.porRaridade) ? h.porRaridade : {};
  const linhas = [];
  for (const r of RARIDADES_POR_PESO) {
    const n = contagem(proprio(mapa, r.id));
    if (n >= 1) linhas.push({ id: r.id, nome: r.nome, cor: r.cor, n });
  }
  return linhas;
}

/**
 * The foes killed, most kills first; ties keep the order of the record.
 * @param {Hunt} h
 * @returns {{nome: string, kills: number, xp: number, ouro: number}[]}
 */
export function linhasInimigos(h) {
  const mapa = eMapa(h?.porInimigo) ? h.porInimigo : {};
  const linhas = [];
  for (const nome of Object.keys(mapa)) {
    const e = mapa[nome];
    if (!eMapa(e) || !(contagem(e.kills) > 0)) continue;
    linhas.push({ nome, kills: e.kills, xp: contagem(e.xp), ouro: contagem(e.ouro) });
  }
  return linhas.sort((a, b) => b.kills - a.kills);
}

/**
 * The figures the analyser panel shows: totals, hourly rates and damage per second.
 * @param {Hunt} h
 */
export function resumo(h) {
  if (!eMapa(h)) h = {};
  const s = contagem(h.segundos);
  const xp = contagem(h.xp);
  const ouro = contagem(h.ouro) + contagem(h.ouroVendas);
  const kills = contagem(h.kills);
  const dano = contagem(h.dano);
  const danoRecebido = contagem(h.danoRecebido);
  const baus = contagem(h.baus);
  const porSegundo = (valor) => (s < 1 ? 0 : Math.round(valor / s));
  return {
    tempo: formataTempo(s),
    xp,
    xpHora: porHora(xp, s),
    ouro,
    ouroHora: porHora(ouro, s),
    kills,
    killsHora: porHora(kills, s),
    dano: Math.round(dano),
    dps: porSegundo(dano),
    danoRecebido: Math.round(danoRecebido),
    dpsRecebido: porSegundo(danoRecebido),
    cura: Math.round(contagem(h.cura)),
    baus,
    bausHora: porHora(baus, s),
    mortes: contagem(h.mortes),
    equipados: contagem(h.equipados),
  };
}

const doisDigitos = (n) => String(n).padStart(2, '0');

/**
 * Elapsed time as "H:MM:SS" from an hour on, else "M:SS"; whole seconds, never below 0.
 * @param {number} s
 * @returns {string}
 */
export function formataTempo(s) {
  const total = Math.floor(contagem(s));
  const horas = Math.floor(total / 3600);
  const minutos = Math.floor((total % 3600) / 60);
  const segundos = total % 60;
  if (horas > 0) return `${horas}:${doisDigitos(minutos)}:${doisDigitos(segundos)}`;
  return `${minutos}:${doisDigitos(segundos)}`;
}

const INTEIRO_BR = new Intl.NumberFormat('pt-BR', { maximumFractionDigits: 0 });

/**
 * A whole number in Brazilian notation, thousands grouped by dots: "1.234.567".
 * @param {number} n
 * @returns {string}
 */
export const numeroBR = (n) => INTEIRO_BR.format(n);

/**
 * A number for a narrow column: "1.234", "12.3k", "2.50M", "1.25B". A negative number reads
 * as its size with a minus sign; a number that is not finite reads as "0".
 * @param {number} n
 * @returns {string}
 */
export function abrevia(n) {
  if (!Number.isFinite(n)) return '0';
  // Rounding the size keeps abrevia(-x) the mirror of abrevia(x).
  const v = Math.round(Math.abs(n));
  const sinal = n < 0 && v > 0 ? '-' : '';
  if (v >= 1e9) return `${sinal}${(v / 1e9).toFixed(2)}B`;
  if (v >= 1e6) return `${sinal}${(v / 1e6).toFixed(2)}M`;
  if (v >= 1e4) return `${sinal}${(v / 1000).toFixed(1)}k`;
  return sinal + numeroBR(v);
}

// A stored map of counts: own keys with a valid count; anything else is dropped.
function normalizaContagens(mapa) {
  const limpo = {};
  if (!eMapa(mapa)) return limpo;
  for (const chave of Object.keys(mapa)) {
    const n = mapa[chave];
    if (valido(n)) poe(limpo, chave, n);
  }
  return limpo;
}

function normalizaInimigos(mapa) {
  const limpo = {};
  if (!eMapa(mapa)) return limpo;
  for (const nome of Object.keys(mapa)) {
    const e = mapa[nome];
    if (eMapa(e)) poe(limpo, nome, { kills: contagem(e.kills), xp: contagem(e.xp), ouro: contagem(e.ouro) });
  }
  return limpo;
}

/**
 * A clean analyser record built field by field from a loaded one: counters that are not
 * finite numbers ≥ 0 become 0, maps keep only their own keys with sane entries, the history
 * keeps its newest 120 finite samples, and the optional counters stay only when valid.
 * Unknown fields are dropped; `h` itself is never changed.
 * @param {unknown} h
 * @returns {Hunt}
 */
export function normalizaHunt(h) {
  const limpo = createHunt();
  if (!eMapa(h)) return limpo;
  for (const campo of CONTADORES) limpo[campo] = contagem(h[campo]);
  // A last sample from the future would hold sampling back until the session caught up.
  limpo.ultimaAmostra = Math.min(limpo.ultimaAmostra, limpo.segundos);
  for (const campo of CONTADORES_OPCIONAIS) if (valido(h[campo])) limpo[campo] = h[campo];
  limpo.porInimigo = normalizaInimigos(h.porInimigo);
  limpo.porRaridade = normalizaContagens(h.porRaridade);
  limpo.recebidoPorTipo = normalizaContagens(h.recebidoPorTipo);
  if (Array.isArray(h.historicoXp)) {
    limpo.historicoXp = h.historicoXp.filter((v) => Number.isFinite(v)).slice(-AMOSTRAS_MAX);
  }
  return limpo;
}
