// The timed spell effects: burn and shaman poison on foes, the healing totem, roots and the storm
// totem with its seeds. The server's simulation owns them; drawing reads them and never
// advances a heal or a hit.

import { esgotado, FOLGA_DO_RELOGIO as FOLGA, inimigoVivo } from './state.js';
import { congela } from './table.js';


export const SHAMAN_POISON = congela({ chance: 0.03, duracao: 5, mult: 0.1, cor: '#9bdb65' });
/** Pulses of a healing totem, one a second. */
const PULSOS_DO_TOTEM = 6;
/** Seconds roots take to reach their full length. */
const CRESCIMENTO_DAS_RAIZES = 0.6;

/**
 * A shaman's basic hit poisons with a 3 % draw, made only on a living target and a positive
 * base damage. A new poison keeps the stronger dps and runs 5 s from now.
 */
export function tryShamanPoison(target, baseDamage, now, random = Math.random) {
  if (!target || !inimigoVivo(target) || !(target.hp > 0) || !(baseDamage > 0)) return false;
  if (!(random() < SHAMAN_POISON.chance)) return false;
  const dps = Math.max(target.poisoned?.dps ?? 0, baseDamage * SHAMAN_POISON.mult);
  target.poisoned = { dps, restante: SHAMAN_POISON.duracao, ini: now };
  return true;
}

/** Sets the foe burning: the stronger dps, the new duration from now; never stacks. */
export function ignite(target, dps, duration = 2, now = 0) {
  if (!target || !inimigoVivo(target) || !(dps > 0)) return;
  target.burning = { dps: Math.max(target.burning?.dps ?? 0, dps), restante: duration, ini: now };
}

function passaTempo(target, campo, dt) {
  const estado = target[campo];
  if (!estado) return 0;
  const bruto = estado.dps * Math.max(0, Math.min(dt, estado.restante));
  estado.restante -= dt;
  if (esgotado(estado.restante)) target[campo] = null;
  return bruto;
}

/** Raw poison damage of `dt` seconds, before the foe's resistance. */
export function poisonDamage(target, dt) {
  return passaTempo(target, 'poisoned', dt);
}

/** Raw burn damage of `dt` seconds, before the foe's resistance. */
export function burnDamage(target, dt) {
  return passaTempo(target, 'burning', dt);
}

export function createTotem(x, now, skill) {
  return {
    tipo: 'totem', skill: skill.id, x, ini: now, dur: skill.duracao, proximo: now + 1, pulsos: 0,
    raio: skill.raio, curaMin: skill.curaMin, curaMax: skill.curaMax, cor: skill.cor,
  };
}

/** The effect's next pulse has come and does not fall after the effect's end. */
export const pulsoDevido = (efeito, agora) =>
  efeito.proximo <= agora + FOLGA && efeito.proximo <= efeito.ini + efeito.dur + FOLGA;

/** Pulses that fell due by `now` (1, 2 … 6 s after planting); counts them on the totem. */
export function totemPulses(totem, now) {
  let n = 0;
  while (totem.pulsos < PULSOS_DO_TOTEM && pulsoDevido(totem, now)) {
    totem.pulsos += 1;
    totem.proximo += 1;
    n++;
  }
  return n;
}

/** Roots from `x` toward the target, reaching 45 beyond it, at most the skill's range. */
export function createRoots(x, targetX, now, skill) {
  return {
    tipo: 'roots', skill: skill.id, x, dir: targetX >= x ? 1 : -1,
    comprimento: Math.min(skill.alcance, Math.abs(targetX - x) + 45),
    ini: now, dur: skill.duracao, proximo: now + skill.intervalo, intervalo: skill.intervalo, cor: skill.cor,
  };
}

/** The point lies on the grown part of the roots, ahead of their origin. */
export function onRoots(roots, x, now) {
  const idade = now - roots.ini;
  if (idade < -FOLGA || idade > roots.dur + FOLGA) return false;
  const crescido = roots.comprimento * Math.min(1, Math.max(0, idade) / CRESCIMENTO_DAS_RAIZES);
  const adiante = (x - roots.x) * roots.dir;
  return adiante >= 0 && adiante <= crescido;
}

export function createSeedTotem(x, now, skill) {
  return {
    tipo: 'seedtotem', skill: skill.id, x, ini: now, dur: skill.duracao, proximo: now + 1, lancados: 0,
    intervalo: skill.intervalo, lancamentos: skill.lancamentos, alcance: skill.alcance, raio: skill.raio,
    voo: skill.voo, cor: skill.cor,
  };
}

/** Seeds that fell due by `now` (1, 3 and 5 s after planting); counts them on the totem. */
export function seedPulses(totem, now) {
  let n = 0;
  while (totem.lancados < totem.lancamentos && pulsoDevido(totem, now)) {
    totem.lancados += 1;
    totem.proximo += totem.intervalo;
    n++;
  }
  return n;
}

export function createSeedGrenade(totem, targetX, now) {
  return {
    tipo: 'seedgrenade', skill: totem.skill, x: targetX, fromX: totem.x, ini: now, voo: totem.voo,
    dur: totem.voo + 0.2, raio: totem.raio, cor: totem.cor, detonado: false,
  };
}

/** Where a seed is in its arc: straight across in x, a hop of 62 over a fall of 46 in y. */
export function seedPose(grenade, now, ground) {
  const t = grenade.voo > 0 ? Math.min(1, Math.max(0, (now - grenade.ini) / grenade.voo)) : 1;
  return {
    x: grenade.fromX + (grenade.x - grenade.fromX) * t,
    y: ground - 46 * (1 - t) - Math.sin(Math.PI * t) * 62,
  };
}
