// What makes a boss more than a big foe: its own skill (a wind-up, then a few seconds of extra
// damage) and, for three of them, an elemental spell that ignores block. The state of each
// cast lives on the foe entry, so it travels in the saved record.

import { danoRecebido } from './damage.js';
import { feriHeroi } from './hero-wounds.js';
import { pop } from './popups.js';
import { FOLGA_DO_RELOGIO as FOLGA } from './state.js';
import { congela, proprio } from './table.js';


const skill = (id, nome, cor, windup, cooldown, duration, bonus) => ({ id, nome, cor, windup, cooldown, duration, bonus });

/** Each boss's own skill, by map; 'spider' is the sub-boss's. */
export const BOSS_SKILLS = congela({
  ashforge: skill('fornalha', 'Pulso da fornalha', '#ed995d', 1.3, 10, 5, 0.15),
  sporemire: skill('esporos', 'Maré de esporos', '#8fd7ab', 1.2, 10, 5, 0.16),
  saltcrypt: skill('sepulcro', 'Decreto sepulcral', '#ddcdb1', 1.3, 10, 5, 0.18),
  prismdeep: skill('prisma', 'Fratura prismática', '#b4a0ef', 1.4, 10, 5, 0.2),
  eclipsecitadel: skill('eclipse', 'Coroa do eclipse', '#d5ae79', 1.5, 10, 5, 0.22),
  rainwood: skill('ceifa', 'Ceifa espectral', '#a6dfb5', 0.9, 10, 5, 0.1),
  sunscar: skill('sismo', 'Martelo das dunas', '#edbd7c', 1.1, 11, 5, 0.1),
  frostpass: skill('geada', 'Ruptura glacial', '#a4e9ff', 1.1, 11, 5, 0.1),
  templo: skill('olho', 'Olhar abissal', '#c2a0f4', 1, 10, 5, 0.1),
  carvena: skill('rocha', 'Quebra-rocha', '#e0a878', 1.2, 12, 5, 0.1),
  spider: skill('teia', 'Laço de seda', '#e6c98a', 1, 10, 5, 0.1),
});

// Foe templates name their skill by id.
const POR_ID = congela(Object.fromEntries(Object.values(BOSS_SKILLS).map((s) => [s.id, s])));

/** The boss skill with id `id`, or null. */
export const bossSkillPorId = (id) => proprio(POR_ID, id) ?? null;

/** Elemental spells, by boss name; the sub-boss has none. */
export const SKILLS_ELEMENTAIS = congela({
  'Great Yeti': {
    id: 'nevasca', nome: 'Nevasca', cor: '#a8e6ff', tipo: 'gelo', windup: 1.2, cooldown: 12, mult: 1.4,
    lento: { restante: 4, as: 0.25 }, desc: 'gelo puro + 25% de lentidão no ataque por 4s',
  },
  Beholder: {
    id: 'raio-arcano', nome: 'Raio Arcano', cor: '#c79bff', tipo: 'magico', windup: 1.4, cooldown: 11, mult: 1.6,
    ignoraArmadura: true, desc: 'magia pura que ignora a armadura',
  },
  'Ciclope das Dunas': {
    id: 'chama-das-dunas', nome: 'Chama das Dunas', cor: '#ff9a3c', tipo: 'fogo', windup: 1.1, cooldown: 12, mult: 1,
    queima: { restante: 4, fracAtk: 0.25 }, desc: 'fogo + queimadura por 4s',
  },
});

// An elemental spell is all of one type.
const MIX_PURO = congela({ gelo: { gelo: 1 }, magico: { magico: 1 }, fogo: { fogo: 1 } });

/** The own skill of a boss or sub-boss, by its template's id; null for other foes. */
export function bossSkill(foe) {
  return foe?.boss ? bossSkillPorId(foe.t?.bossSkill) : null;
}

/** 1 + the skill's bonus while the boss's buff lasts; the bonus never stacks. */
export function bossDamageMultiplier(foe, now) {
  const sk = bossSkill(foe);
  return sk && foe.bossBuffUntil > now ? 1 + sk.bonus : 1;
}

function contaCast(foe, id) {
  foe.sonsSkills ??= {};
  foe.sonsSkills[id] = (proprio(foe.sonsSkills, id) ?? 0) + 1;
}

/**
 * Advances the boss's own skill. Returns true while the boss prepares it (it must stand still).
 * A strike the boss was about to make becomes a cast; when the cast ends the buff starts and
 * `bossImpact` marks the next strike.
 * @param {boolean} inRange the boss stands in contact
 * @param {boolean} [cancelled] stunned, or the hero is down
 */
export function prepareBossSkill(foe, now, inRange, cancelled = false) {
  const sk = bossSkill(foe);
  if (!sk) return false;
  if (cancelled || !inRange) {
    if (foe.bossCast) {
      foe.bossCast = null;
      foe.bossReadyAt = now + sk.cooldown;
    }
    return false;
  }
  if (foe.bossCast) {
    if (now < foe.bossCast.until - FOLGA) return true;
    foe.bossCast = null;
    foe.bossBuffUntil = now + sk.duration;
    foe.bossReadyAt = now + sk.cooldown;
    foe.bossImpact = true;
    contaCast(foe, sk.id);
    return false;
  }
  if (foe.cd <= 0 && now >= (foe.bossReadyAt ?? 0) - FOLGA) {
    foe.bossCast = { ini: now, until: now + sk.windup };
    return true;
  }
  return false;
}

export function skillElementalDoChefe(name) {
  return proprio(SKILLS_ELEMENTAIS, name) ?? null;
}

export function skillElementalDe(foe) {
  return foe?.boss && !foe.subBoss ? skillElementalDoChefe(foe.t?.id) : null;
}

/**
 * Damage of an elemental spell: the boss's attack times the spell's multiplier, all of the
 * spell's type, through half the armour (none for a spell that ignores it), the resistance of
 * its element and the fixed cut; then the boss's current damage multiplier. No block, no
 * projectile protection.
 */
export function danoDaSkillElemental(skill, atk, S, fonte, mult = 1) {
  const alvo = skill.ignoraArmadura ? { ...S, arm: 0 } : S;
  const r = danoRecebido(atk * skill.mult, proprio(MIX_PURO, skill.tipo), alvo, fonte ?? {});
  return { total: Math.max(1, Math.round(r.total * mult)), partes: r.partes };
}

/**
 * Advances the boss's elemental spell: 'inicio' when it starts announcing, 'lancando' while it
 * prepares, the spell itself at the instant it goes out, null otherwise. The first is held
 * back half a cooldown so it does not follow the own skill at once.
 */
export function preparaSkillElemental(foe, now, noAlcance, cancelado = false) {
  const sk = skillElementalDe(foe);
  if (!sk) return null;
  if (!(foe.elementalReadyAt > 0)) foe.elementalReadyAt = now + sk.cooldown / 2;
  if (cancelado || !noAlcance) {
    if (foe.castElemental) {
      foe.castElemental = null;
      foe.elementalReadyAt = now + sk.cooldown / 2;
    }
    return null;
  }
  if (foe.castElemental) {
    if (now < foe.castElemental.until - FOLGA) return 'lancando';
    foe.castElemental = null;
    foe.elementalReadyAt = now + sk.cooldown;
    contaCast(foe, sk.id);
    return sk;
  }
  if (!foe.bossCast && now >= foe.elementalReadyAt - FOLGA) {
    foe.castElemental = { ini: now, until: now + sk.windup, skill: sk.id };
    return 'inicio';
  }
  return null;
}

/**
 * The elemental spell lands on the hero, with its lasting effect (a slow or a burn, replacing
 * any earlier one). Returns true when it felled the hero and ended the hunt.
 */
export function lancaSkillElemental(jogo, S, foe, skill) {
  const agora = jogo.relogio;
  const heroi = jogo.heroi;
  const chao = jogo.world.chao;
  const { total, partes } = danoDaSkillElemental(skill, foe.atk, S, foe.t, bossDamageMultiplier(foe, agora));
  jogo.fx.push({
    tipo: 'boss-impact', skill: skill.id, cor: skill.cor, sourceId: foe.id, x: heroi.x, y: chao - 28,
    ini: agora, dur: 0.65,
  });
  pop(jogo, heroi.x, chao - 52, `-${total} ${skill.nome}`, skill.cor, true);
  jogo.tremor = Math.min(7, jogo.tremor + 3);
  if (skill.lento) heroi.lento = { ...skill.lento };
  if (skill.queima) heroi.queima = { restante: skill.queima.restante, dps: foe.atk * skill.queima.fracAtk, acum: 0 };
  return feriHeroi(jogo, S, total, partes);
}
