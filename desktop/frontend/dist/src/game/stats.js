// The hero's effective combat numbers. `stats` is their only derivation: the combat tick, the
// duel, the HUD and every panel read it. The client calls it on every frame and the server
// many times per tick, so it takes one pass over the worn items and finds every table row by
// key.

import { derivados } from './attributes.js';
import { classeDe } from './classes.js';
import { totalStats } from './equipment-stats.js';
import { bonusDeBuffs, MANA_PARA_DANO } from './skills.js';
import { CRIT_MAX } from './state.js';

/** Ceiling of every resistance. */
export const RES_MAX = 0.75;
const PEN_MAX = 0.75;
const ARMOR_IGNORE_MAX = 0.5;
const RES_PROJETIL_MAX = 0.6;
const BLK_MAX = 0.5;
const RITMO_MIN = 0.5;
const RITMO_MAX = 3;

// The archer's item gain multiplies what items give for offence; life, armour, block, the
// four resistances and mana are left as they are.
const comGanho = (b, k) => ({
  dmgBonus: b.dmgBonus * k, dmg: b.dmg * k, arm: b.arm, hp: b.hp, cc: b.cc * k, cd: b.cd * k, as: b.as * k,
  ls: b.ls * k, ms: b.ms * k, gf: b.gf * k, fogo: b.fogo * k, terra: b.terra * k, pen: b.pen * k, sang: b.sang * k,
  armorPen: b.armorPen * k, armorIgnore: b.armorIgnore * k, resProjetil: b.resProjetil * k, blk: b.blk,
  resFogo: b.resFogo, resGelo: b.resGelo, resMagico: b.resMagico, resVeneno: b.resVeneno, mana: b.mana,
});

const limita = (v, min, max) => Math.min(max, Math.max(min, v));
const resistencia = (itens, confiabilidade) => limita(itens + confiabilidade, 0, RES_MAX);

/**
 * @typedef {object} Stats effective numbers of a hero; fractions for every percentage
 * @property {number} dmg base damage of a blow, before the random spread
 * @property {number} manaMax
 * @property {number} mana the Energy part of the maximum mana
 * @property {boolean} usaMana
 * @property {number} arm
 * @property {number} maxHp
 * @property {number} cc critical chance, 0..CRIT_MAX
 * @property {{base: number, agilidade: number, sorte: number, itens: number}} critSources
 * @property {number} cd critical damage bonus: a critical hit multiplies by 1 + cd
 * @property {number} as attacks per second
 * @property {number} ritmo attack tempo relative to the class's base, 0.5..3
 * @property {number} skill skill damage multiplier from Energy
 * @property {number} sorte Luck bonus
 * @property {number} ls life steal
 * @property {number} gf extra gold
 * @property {number} fogo flat fire damage of every blow
 * @property {number} terra flat earth damage of every blow
 * @property {number} pen resistance penetration, 0..0.75
 * @property {number} armorPen armour penetration, 0..0.75
 * @property {number} armorIgnore share of a hit that passes armour, 0..0.5
 * @property {number} resProjetil protection against arrows and bolts, 0..0.6
 * @property {number} resFogo
 * @property {number} resGelo
 * @property {number} resMagico
 * @property {number} resVeneno
 * @property {number} resElemental the Reliability part of the four resistances
 * @property {number} blk block chance, 0..0.5
 * @property {number} sang bleed chance from items
 * @property {number} range
 * @property {number} speed units per second, with the items' movement bonus
 * @property {boolean} ranged
 * @property {number} hitFrac
 * @property {string} tipoDano
 * @property {number} reducaoExtra fixed cut of damage taken; every use caps it at 0.9
 * @property {{chance: number, frac: number, duracao: number}|null} sangramento
 * @property {number} ganhoDeItens
 * @property {object} fontes where each number comes from, for the combat sheet only
 */

/** @param {import('./state.js').Jogo} jogo @returns {Stats} */
export function stats(jogo) {
  const heroi = jogo.heroi;
  const C = classeDe(heroi.cls);
  const T = C.tracos;
  const n = heroi.nivel - 1;

  const bruto = totalStats(jogo.inv, heroi.attr);
  const ganho = T.ganhoDeItens ?? 1;
  const g = comGanho(bruto, ganho);

  const d = derivados(heroi.attr);
  const buffs = bonusDeBuffs(heroi);
  const lento = heroi.lento?.restante > 0 ? heroi.lento.as : 0;
  const m = 1 + bruto.dmgBonus;

  const conjurador = T.conjurador === true;
  const manaMax = d.mana + g.mana;
  const danoDaMana = conjurador ? manaMax * MANA_PARA_DANO : 0;
  const atributoNoDano = conjurador ? 0 : d.dmg;

  const classeDmg = C.base.dmg + C.porNivel.dmg * n;
  const classeArm = C.base.arm + C.porNivel.arm * n;
  const classeHp = C.base.hp + C.porNivel.hp * n;
  const cadencia = (1 + g.as + d.as) * (1 - lento);

  return {
    dmg: (classeDmg + g.dmg + danoDaMana + atributoNoDano) * (1 + buffs.dano) * m,
    manaMax,
    mana: d.mana,
    usaMana: conjurador,
    arm: classeArm + g.arm + d.arm,
    maxHp: classeHp + g.hp + d.hp,
    cc: limita(C.base.cc + g.cc + d.cc, 0, CRIT_MAX),
    critSources: { base: C.base.cc, agilidade: d.cc - d.sorte, sorte: d.sorte, itens: g.cc },
    cd: C.base.cd + g.cd,
    as: C.base.as * cadencia,
    ritmo: limita(cadencia, RITMO_MIN, RITMO_MAX),
    skill: d.skill,
    sorte: d.sorte,
    ls: g.ls + buffs.roubo,
    gf: g.gf,
    fogo: g.fogo * m,
    terra: g.terra * m,
    pen: limita(g.pen, 0, PEN_MAX),
    armorPen: limita(g.armorPen + (T.armorPen ?? 0), 0, PEN_MAX),
    armorIgnore: limita(g.armorIgnore, 0, ARMOR_IGNORE_MAX),
    resProjetil: limita(bruto.resProjetil, 0, RES_PROJETIL_MAX),
    resFogo: resistencia(g.resFogo, d.resElemental),
    resGelo: resistencia(g.resGelo, d.resElemental),
    resMagico: resistencia(g.resMagico, d.resElemental),
    resVeneno: resistencia(g.resVeneno, d.resElemental),
    resElemental: d.resElemental,
    blk: limita(g.blk, 0, BLK_MAX),
    sang: g.sang,
    range: C.range,
    speed: C.speed * (1 + g.ms),
    ranged: C.ranged,
    hitFrac: C.hitFrac,
    tipoDano: C.tipoDano ?? 'fisico',
    reducaoExtra: (T.reducaoExtra ?? 0) + d.reducao,
    sangramento: T.sangramento ?? null,
    ganhoDeItens: ganho,
    fontes: {
      classe: {
        dmg: classeDmg, arm: classeArm, hp: classeHp, cd: C.base.cd, as: C.base.as,
        armorPen: T.armorPen ?? 0, reducao: T.reducaoExtra ?? 0, sangue: T.sangramento?.chance ?? 0,
      },
      atributos: { dmg: atributoNoDano, arm: d.arm, hp: d.hp, as: d.as, reducao: d.reducao, res: d.resElemental },
      mana: { atributos: d.mana, itens: g.mana, dano: danoDaMana },
      itens: g,
      material: bruto.dmgBonus,
      buffs,
      lento,
    },
  };
}
