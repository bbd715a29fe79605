// The lines the attribute panel prints under each attribute.

import { derivados } from './attributes.js';

const r = Math.round;
const pct2 = (fracao) => (fracao * 100).toFixed(2);
// A slowed hero attacks below the class's tempo: the sign follows the value.
const comSinal = (n) => (n < 0 ? `${n}` : `+${n}`);

/**
 * @param {Object<string, number>} attr the hero's attribute block
 * @param {import('./stats.js').Stats & {hp: number}} S effective stats with the current life as `hp`
 * @returns {Object<string, string[]>} attribute id → its lines
 */
export function linhasPainel(attr, S) {
  const d = derivados(attr);
  return {
    forca: [`Dano(taxa): ${r(S.dmg * 0.9)}~${r(S.dmg * 1.12)}`],
    agilidade: [
      `Defesa(taxa): ${r(S.arm)}`,
      `Chance critica da Agilidade: +${pct2(d.cc - d.sorte)}%`,
      `Velocidade de ataque: ${S.as.toFixed(2)}/s (${comSinal(r((S.ritmo - 1) * 100))}%)`,
    ],
    vitalidade: [`HP: ${r(S.hp)} / ${r(S.maxHp)}`],
    energia: [`Mana: ${r(d.mana)} / ${r(d.mana)}`, `Dano da Skill: ${r(d.skill * 100)}%`],
    sorte: [`Chance critica: +${pct2(d.sorte)}%`, `Chance de item: +${pct2(d.sorte)}%`],
    confiabilidade: [
      `Reducao de dano: ${r(d.reducao * 100)}%`,
      `Resistencias: +${pct2(d.resElemental)}%`,
    ],
  };
}
