// Typed damage: every blow is a packet with an amount per damage type, and each part meets the
// target's resistance of its own type. Armour holds the physical part (and half of it holds
// each elemental part of a foe's blow); a fixed cut lowers everything.

import { RES_MAX } from './stats.js';
import { congela, proprio } from './table.js';

const tipo = (id, nome, cor, curto) => ({ id, nome, cor, curto });

export const TIPOS = congela({
  fisico: tipo('fisico', 'Fisico', '#c3cade', 'FIS'),
  fogo: tipo('fogo', 'Fogo', '#e0763f', 'FOG'),
  terra: tipo('terra', 'Terra', '#a07a4a', 'TER'),
  sangue: tipo('sangue', 'Sangramento', '#d1466f', 'SAN'),
  gelo: tipo('gelo', 'Gelo', '#8fd3ff', 'GEL'),
  magico: tipo('magico', 'Mágico', '#b48cf2', 'MAG'),
});

/** The order in which every panel lists damage types. */
export const TIPOS_ORDEM = congela(['fisico', 'fogo', 'terra', 'gelo', 'magico']);

/** Profile of a target that has none. */
export const SEM_RESISTENCIA = congela({ fisico: 0, fogo: 0, terra: 0, sangue: 0, gelo: 0, magico: 0, crit: 0 });

const defesa = (id, nome, cor, curto, texto, stat) => ({ id, nome, cor, curto, defesa: texto, stat });

/** The hero's defences, one per type a foe can hurt it with. */
export const DEFESAS = congela({
  fisico: defesa('fisico', 'Físico', '#c3cade', 'FIS', 'Armadura', null),
  fogo: defesa('fogo', 'Fogo', '#e0763f', 'FOG', 'Resistência a fogo', 'resFogo'),
  gelo: defesa('gelo', 'Gelo', '#8fd3ff', 'GEL', 'Resistência a gelo', 'resGelo'),
  magico: defesa('magico', 'Mágico', '#b48cf2', 'MAG', 'Resistência mágica', 'resMagico'),
  veneno: defesa('veneno', 'Veneno', '#8bd14a', 'VEN', 'Resistência a veneno', 'resVeneno'),
});
export const DEFESAS_ORDEM = congela(['fisico', 'fogo', 'gelo', 'magico', 'veneno']);

/** The types a foe's blow can mix; poison comes apart, as damage over time. */
export const TIPOS_DO_GOLPE = congela(['fisico', 'fogo', 'gelo', 'magico']);
/** Share of the hero's armour that still holds an elemental part. */
export const ARMADURA_NO_ELEMENTAL = 0.5;

/** Most any target can shed of one part: nothing is ever immune. */
const CORTE_MAX = 0.9;

/** A number as the rules read it: anything that is not finite counts as 0. */
export const finito = (v) => (Number.isFinite(v) ? v : 0);
const fracao = (v) => Math.min(1, Math.max(0, finito(v)));

/**
 * Damage after armour. The ignored share passes the armour but still meets the fixed cut;
 * armour and cut together never take more than 90 %.
 */
export function comArmadura(dano, armadura = 0, penetracao = 0, ignore = 0, reducaoExtra = 0) {
  const a = Math.max(0, finito(armadura)) * (1 - fracao(penetracao));
  const x = Math.min(CORTE_MAX, fracao(reducaoExtra));
  const m = Math.min(CORTE_MAX, a / (a + 40) + x);
  const i = fracao(ignore);
  return Math.max(0, finito(dano)) * ((1 - i) * (1 - m) + i * (1 - x));
}

/** Whole damage of one part after the resistance of its type; penetration only lowers a resistance. */
export function comResistencia(dano, tipoId, res, penetra = 0) {
  let r = finito(res?.[tipoId]);
  if (r > 0) r = Math.max(0, r - finito(penetra));
  return Math.max(1, Math.round(finito(dano) * (1 - Math.min(CORTE_MAX, r))));
}

/** Critical chance against a profile: its `crit` is subtracted, a negative one adds. */
export function chanceCritica(cc, res) {
  return Math.max(0, finito(cc) - finito(res?.crit));
}

/** Short label of a profile, e.g. "FIS +25% · FOG -20%"; empty without one. */
export function rotuloResistencia(res) {
  if (!res) return '';
  const partes = [];
  for (const id of TIPOS_ORDEM) {
    const v = finito(res[id]);
    if (v !== 0) partes.push(`${TIPOS[id].curto} ${v > 0 ? '+' : ''}${Math.round(v * 100)}%`);
  }
  return partes.join(' · ');
}

/** A mix of the four blow types with finite positive shares summing to 1; all physical when empty. */
export function normalizaMix(mix) {
  const limpo = {};
  let soma = 0;
  for (const id of TIPOS_DO_GOLPE) {
    const v = mix?.[id];
    if (Number.isFinite(v) && v > 0) {
      limpo[id] = v;
      soma += v;
    }
  }
  if (soma === 0) return { fisico: 1 };
  for (const id in limpo) limpo[id] /= soma;
  return limpo;
}

// Foes strike every second or so with one of a handful of mixes, so each mix object is cleaned
// once; a foe keeps its template (and so its mix object) for its whole life.
const mixesLimpos = new WeakMap();
const SO_FISICO = congela({ fisico: 1 });

function mixLimpo(mix) {
  if (mix === null || typeof mix !== 'object') return SO_FISICO;
  let limpo = mixesLimpos.get(mix);
  if (!limpo) {
    limpo = congela(normalizaMix(mix));
    mixesLimpos.set(mix, limpo);
  }
  return limpo;
}

/** The hero's resistance to a type, 0..0.75; physical damage meets armour instead. */
export function resistenciaDe(S, tipoId) {
  const stat = proprio(DEFESAS, tipoId)?.stat;
  return stat ? Math.min(RES_MAX, Math.max(0, finito(S[stat]))) : 0;
}

/**
 * What a foe's blow of `bruto` does to the hero, unrounded: each part of the mix through the
 * armour (half of it for elemental parts) and the resistance of its type. `fonte` is the
 * attacker's template, whose armour penetration and ignore apply.
 * @returns {{total: number, partes: Object<string, number>}}
 */
export function danoRecebido(bruto, mix, S, fonte = {}) {
  const b = Math.max(0, finito(bruto));
  const limpo = mixLimpo(mix);
  const partes = {};
  let total = 0;
  for (const id in limpo) {
    const bruta = b * limpo[id];
    const parte = id === 'fisico'
      ? comArmadura(bruta, S.arm, fonte.armorPen, fonte.armorIgnore, S.reducaoExtra)
      : comArmadura(bruta, S.arm * ARMADURA_NO_ELEMENTAL, fonte.armorPen, fonte.armorIgnore, S.reducaoExtra)
        * (1 - resistenciaDe(S, id));
    partes[id] = parte;
    total += parte;
  }
  return { total, partes };
}

/** For each blow type, the share of a blow of that type alone that the hero sheds. */
export function mitigacaoPorTipo(S, fonte = {}) {
  const corte = {};
  for (const id of TIPOS_DO_GOLPE) corte[id] = 1 - danoRecebido(100, { [id]: 1 }, S, fonte).total / 100;
  return corte;
}

/** Adds the damage really taken to the analyser, split in proportion to the parts. */
export function registraRecebido(hunt, partes, final) {
  if (!(final > 0) || !partes) return;
  let soma = 0;
  for (const id in partes) if (partes[id] > 0) soma += partes[id];
  if (!(soma > 0)) return;
  hunt.recebidoPorTipo ??= {};
  const porTipo = hunt.recebidoPorTipo;
  for (const id in partes) {
    if (partes[id] > 0) porTipo[id] = finito(proprio(porTipo, id)) + (final * partes[id]) / soma;
  }
}

/**
 * The hero's blow against `foe`: a critical draw, then a spread draw in [0.9, 1.12). Every
 * blow carries the flat fire and earth of the items; the class's own type gets the base damage.
 * @param {number} [mult] the skill's multiplier, 1 for a basic attack
 * @returns {{pacote: Object<string, number>, crit: boolean}}
 */
export function rolaPacote(S, foe, mult = 1, random = Math.random) {
  const crit = random() < chanceCritica(S.cc, foe?.res);
  const m = (0.9 + random() * 0.22) * (crit ? 1 + S.cd : 1) * mult;
  const pacote = { fisico: 0, fogo: S.fogo * m, terra: S.terra * m };
  pacote[S.tipoDano] = (pacote[S.tipoDano] ?? 0) + S.dmg * m;
  return { pacote, crit };
}
