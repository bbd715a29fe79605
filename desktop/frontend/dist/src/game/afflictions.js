// Damage over time and skill dodge: bleeding on foes, insect poison on the hero, and the
// chance that a foe sidesteps a skill.

import { ESQUIVA_DE_SKILL, INSETOS } from './bestiary.js';
import { finito, resistenciaDe } from './damage.js';
import { esgotado } from './state.js';
import { congela, proprio } from './table.js';

export const MAX_PILHAS = 1;
export const SANGRAMENTO_DURACAO = 5;
export const SANGRAMENTO_DPS_MIN = 1;
export const SANGRAMENTO_DPS_MAX = 20;
export const CORTE_DE_CURA = 0.5;

/** A running bleed is left alone: no stacking, no refresh, no new value. */
export function aplicaSangramento(alvo, danoPorSegundo) {
  if (estaSangrando(alvo)) return;
  const dps = Math.min(SANGRAMENTO_DPS_MAX, Math.max(SANGRAMENTO_DPS_MIN, finito(danoPorSegundo)));
  alvo.sangria = { pilhas: MAX_PILHAS, dps, restante: SANGRAMENTO_DURACAO };
}

export function estaSangrando(alvo) {
  return alvo.sangria?.pilhas > 0 && alvo.sangria.restante > 0;
}

/** A bleeding target takes half of any healing. */
export function curaSobSangramento(alvo, cura) {
  return estaSangrando(alvo) ? cura * CORTE_DE_CURA : cura;
}

/** Bleed damage of an interval of `dt` seconds; the last interval counts whole. */
export function tickSangramento(alvo, dt) {
  if (!estaSangrando(alvo)) return 0;
  const s = alvo.sangria;
  s.restante -= dt;
  const bruto = s.dps * s.pilhas * dt;
  if (esgotado(s.restante)) {
    s.pilhas = 0;
    s.dps = 0;
    s.restante = 0;
  }
  return Math.max(0, bruto * (1 - Math.min(0.9, finito(alvo.res?.sangue))));
}

export const VENENO = congela({
  duracao: 5, chancePilha: 0.05, duracaoPilha: 10, maxPilhas: 5, porSegundo: 0.2, cor: '#8bd14a',
});

export function ehInseto(t) {
  return INSETOS.includes(t?.id);
}

/**
 * An insect's blow poisons the hero: a new poison, one more stack (a 5 % draw, up to 5 stacks,
 * for 10 s) or a renewed one whose time is at least 5 s. Only a running poison draws.
 * @returns {'novo'|'pilha'|'renovou'}
 */
export function aplicaVeneno(h, atk, random = Math.random) {
  const dps = Math.max(0, finito(atk)) * VENENO.porSegundo;
  const v = h.veneno;
  if (!(v?.pilhas > 0 && v.restante > 0)) {
    h.veneno = { pilhas: 1, restante: VENENO.duracao, dps, acum: 0 };
    return 'novo';
  }
  v.dps = Math.max(v.dps, dps);
  if (v.pilhas < VENENO.maxPilhas && random() < VENENO.chancePilha) {
    v.pilhas += 1;
    v.restante = VENENO.duracaoPilha;
    return 'pilha';
  }
  v.restante = Math.max(v.restante, VENENO.duracao);
  return 'renovou';
}

/**
 * Runs a damage-over-time state on the hero down by `dt`, adding `porSegundo` × `dt` to what
 * it owes. The hero pays in steps of at least 3, so it is not peppered with ones, and the rest
 * when the state ends; an ended state is left with `restante` 0. Returns the whole damage due now.
 * @param {{restante: number, acum: number}} estado
 */
export function cobraAcumulado(estado, dt, porSegundo) {
  estado.restante -= dt;
  estado.acum += porSegundo * dt;
  if (esgotado(estado.restante)) {
    estado.restante = 0;
    const resto = Math.round(estado.acum);
    estado.acum = 0;
    return resto;
  }
  if (estado.acum < 3) return 0;
  const devido = Math.floor(estado.acum);
  estado.acum -= devido;
  return devido;
}

/** Whole poison damage due now, after poison resistance and the fixed cut; an ended poison is cleared. */
export function passoVeneno(h, dt, S) {
  const v = h.veneno;
  if (!v) return 0;
  const porSegundo = v.dps * v.pilhas * (1 - resistenciaDe(S, 'veneno')) * (1 - Math.min(0.9, finito(S.reducaoExtra)));
  const devido = cobraAcumulado(v, dt, porSegundo);
  if (v.restante === 0) h.veneno = null;
  return devido;
}

export const ESQUIVA_DO_CHEFE = 0.05;

/** Chance that the foe sidesteps a skill; foes outside the bestiary (a dummy) never do. */
export function esquivaDeSkill(f) {
  if (f.boss || f.subBoss) return ESQUIVA_DO_CHEFE;
  return proprio(ESQUIVA_DE_SKILL, f.t?.id) ?? 0;
}

/** One draw, and only when the foe can dodge at all. */
export function esquivouSkill(f, random = Math.random) {
  const chance = esquivaDeSkill(f);
  return chance > 0 && random() < chance;
}
