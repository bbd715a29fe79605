// A skill going out at the impact frame of the attack that chose it. Its power is the skill's
// multiplier times the Energy bonus, applied to a freshly rolled basic blow.

import { rolaPacote } from './damage.js';
import { acerta } from './foe-hits.js';
import { boltOrigin, spellOrigin } from './projectile-path.js';
import { pop } from './popups.js';
import { dispara } from './shots.js';
import { custoDeMana } from './skills.js';
import { createRoots, createSeedTotem, createTotem } from './spell-effects.js';
import { huntEncerrada, inimigoVivo } from './state.js';
import { congela, proprio } from './table.js';

/** Living foes within `alcance` of `x`, in list order. */
function vivosEmVolta(jogo, x, alcance) {
  const lista = [];
  for (const foe of jogo.inimigos) if (inimigoVivo(foe) && Math.abs(foe.x - x) <= alcance) lista.push(foe);
  return lista;
}

/** Living foes within `alcance` of `x`, nearest first (the earlier one on a tie). */
const vivosPorPerto = (jogo, x, alcance = Infinity) =>
  vivosEmVolta(jogo, x, alcance).sort((a, b) => Math.abs(a.x - x) - Math.abs(b.x - x));

/** Removes the hero's earlier effect of this kind: one totem, one patch of roots at a time. */
function tiraEfeito(jogo, tipo) {
  for (let i = jogo.fx.length - 1; i >= 0; i--) if (jogo.fx[i].tipo === tipo) jogo.fx.splice(i, 1);
}

/** A skill that found nothing to act on gives back its cooldown and its mana. */
function reembolsa(jogo, S, skill) {
  const heroi = jogo.heroi;
  if (heroi.recarga) delete heroi.recarga[skill.id];
  if (S.usaMana) {
    const mana = Number.isFinite(heroi.mana) ? heroi.mana : 0;
    heroi.mana = Math.min(S.manaMax, mana + custoDeMana(skill));
  }
  return false;
}

const soma = (pacote) => {
  let s = 0;
  for (const tipo in pacote) s += pacote[tipo];
  return s;
};

const ALTURAS_DO_TRIPLO = congela([35, 30, 25]);
const ARCOS_DO_TRIPLO = congela([16, 4, -9]);

// Each kind answers whether the skill went out (and so gets its 'lanca' effect). The kinds
// outside `SEM_ALVO` always get a living target; the others may get none.
const EXECUCAO = {
  fireballs(jogo, S, skill, _alvo, p, random) {
    const alvos = vivosPorPerto(jogo, jogo.heroi.x, S.range + 80);
    if (alvos.length === 0) return reembolsa(jogo, S, skill);
    const origem = spellOrigin(jogo.world, jogo.heroi);
    for (let i = 0; i < skill.bolas; i++) {
      const foe = alvos[i % alvos.length];
      const { pacote, crit } = rolaPacote(S, foe, p, random);
      dispara(jogo, origem, foe, {
        spd: 390, vida: 2.2, espera: i * 0.12, ordem: i, visual: 'fireball', cor: skill.cor, skill: skill.id,
        pacote: { fogo: soma(pacote) }, crit,
        burnDps: S.dmg * skill.multQueimadura * S.skill, burnDuration: skill.queimadura,
      });
    }
    return true;
  },

  totem(jogo, _S, skill) {
    tiraEfeito(jogo, 'totem');
    jogo.fx.push(createTotem(jogo.heroi.x - 55 * jogo.heroi.face, jogo.relogio, skill));
    return true;
  },

  roots(jogo, S, skill, alvo, p) {
    tiraEfeito(jogo, 'roots');
    const raizes = createRoots(jogo.heroi.x + 12 * jogo.heroi.face, alvo.x, jogo.relogio, skill);
    raizes.damage = S.dmg * p;
    jogo.fx.push(raizes);
    return true;
  },

  onda(jogo, S, skill, alvo, p, random) {
    const heroi = jogo.heroi;
    const { pacote, crit } = rolaPacote(S, alvo, p, random);
    jogo.golpes.push({
      skill: skill.id, visual: skill.visual, x: heroi.x + 12 * heroi.face,
      y: jogo.world.chao - (skill.visual === 'flecha' ? 30 : 26), dir: heroi.face,
      spd: skill.velocidade, resta: skill.alcance, pacote, crit, cor: skill.cor,
      ignora: skill.ignoraArmadura ?? 0, atingidos: [],
    });
    return true;
  },

  atordoa(jogo, S, skill, alvo, p, random) {
    const lista = jogo.inimigos;
    const { pacote, crit } = rolaPacote(S, alvo, p, random);
    acerta(jogo, S, alvo, pacote, crit, { cor: skill.cor, skill: skill.id }, random);
    if (huntEncerrada(jogo, lista)) return false;
    const chao = jogo.world.chao;
    jogo.fx.push({ tipo: 'impacto', x: alvo.x, y: chao - 24 * alvo.size, cor: skill.cor, ini: jogo.relogio, dur: 0.4 });
    // A dodged blow still stuns: the shield lands either way.
    if (inimigoVivo(alvo) && alvo.hp > 0) {
      alvo.atordoado = skill.atordoa;
      pop(jogo, alvo.x, chao - 62 * alvo.size, 'ATORDOADO', skill.cor);
    }
    jogo.tremor = Math.min(6, jogo.tremor + 3);
    return true;
  },

  multi(jogo, S, skill, _alvo, p, random) {
    const heroi = jogo.heroi;
    const alvos = vivosPorPerto(jogo, heroi.x);
    const chao = jogo.world.chao;
    for (let i = 0; i < skill.flechas; i++) {
      const foe = alvos[i % alvos.length];
      const { pacote, crit } = rolaPacote(S, foe, p, random);
      const k = i % ALTURAS_DO_TRIPLO.length;
      dispara(jogo, { x: heroi.x + 14 * heroi.face, y: chao - ALTURAS_DO_TRIPLO[k] }, foe, {
        spd: 560, vida: 1.6 + i * 0.06, espera: i * 0.06, ordem: i, visual: 'triplo', arco: ARCOS_DO_TRIPLO[k],
        cor: skill.cor, skill: skill.id, pacote, crit,
      });
    }
    return true;
  },

  chuva(jogo, S, skill, alvo, p, random) {
    const agora = jogo.relogio;
    const x = alvo.x;
    jogo.fx.push({
      tipo: 'chuva', x, atraso: skill.atraso, raio: skill.raio, cor: skill.cor, ini: agora,
      dur: skill.atraso + skill.intervalo * skill.ondas + 0.35,
    });
    for (let k = 0; k < skill.ondas; k++) {
      const { pacote, crit } = rolaPacote(S, alvo, p, random);
      jogo.agendados.push({
        em: agora + skill.atraso + k * skill.intervalo, x, raio: skill.raio, pacote, crit, cor: skill.cor,
        skill: skill.id, feito: false,
      });
    }
    return true;
  },

  explode(jogo, S, skill, alvo, p, random) {
    const { pacote, crit } = rolaPacote(S, alvo, p, random);
    pacote.fogo += S.dmg * 0.5 * S.skill;
    dispara(jogo, boltOrigin(jogo.world, jogo.heroi, jogo.look ?? {}), alvo, {
      spd: 420, vida: 1.6, bolt: true, cor: skill.cor, skill: skill.id, pacote, crit,
      explode: { raio: skill.raio, mult: skill.multArea * S.skill },
    });
    return true;
  },

  buff(jogo, _S, skill) {
    const heroi = jogo.heroi;
    heroi.buffs ??= {};
    heroi.buffs[skill.id] = skill.duracao;
    heroi.flash = 0.6;
    jogo.fx.push({ tipo: 'furia', skill: skill.id, cor: skill.cor, ini: jogo.relogio, dur: 0.75 });
    jogo.tremor = Math.min(5, jogo.tremor + 2);
    return true;
  },

  giro(jogo, S, skill, _alvo, p, random) {
    const heroi = jogo.heroi;
    const lista = jogo.inimigos;
    jogo.fx.push({ tipo: 'giro', x: heroi.x, raio: skill.raio, cor: skill.cor, ini: jogo.relogio, dur: 0.55 });
    const estilo = { cor: skill.cor, skill: skill.id, sangra: true };
    for (const foe of vivosEmVolta(jogo, heroi.x, skill.raio)) {
      const { pacote, crit } = rolaPacote(S, foe, p, random);
      acerta(jogo, S, foe, pacote, crit, estilo, random);
      if (huntEncerrada(jogo, lista)) return false;
    }
    jogo.tremor = Math.min(6, jogo.tremor + 2.5);
    return true;
  },

  seedtotem(jogo, S, skill, _alvo, p) {
    tiraEfeito(jogo, 'seedtotem');
    const totem = createSeedTotem(jogo.heroi.x + 48 * jogo.heroi.face, jogo.relogio, skill);
    totem.damage = S.dmg * p;
    jogo.fx.push(totem);
    return false;
  },
};

const SEM_ALVO = new Set(['onda', 'totem', 'buff', 'giro', 'seedtotem']);

/**
 * Executes `skill` on `target` (this tick's nearest living foe, which need not be the foe the
 * attack began on). A skill that needs a target and finds none gives back its cooldown and
 * mana.
 */
export function executaSkill(jogo, S, skill, target, random = Math.random) {
  const executa = proprio(EXECUCAO, skill.tipo);
  const alvoVivo = target != null && inimigoVivo(target);
  if (!executa || (!alvoVivo && !SEM_ALVO.has(skill.tipo))) {
    reembolsa(jogo, S, skill);
    return;
  }
  const p = (skill.mult ?? 0) * S.skill;
  if (executa(jogo, S, skill, alvoVivo ? target : null, p, random)) {
    jogo.fx.push({ tipo: 'lanca', skill: skill.id, cor: skill.cor, ini: jogo.relogio, dur: 0.35 });
  }
}

/**
 * The explosive bolt arrived (its own hit may have been dodged): a burst at the target, and a
 * hit with the skill's style on every other living foe within its radius.
 */
export function explodeVirote(jogo, S, tiro, random = Math.random) {
  const alvo = tiro.foe;
  const { raio, mult } = tiro.explode;
  const lista = jogo.inimigos;
  jogo.fx.push({ tipo: 'explosao', x: alvo.x, y: tiro.y, raio, cor: tiro.cor, ini: jogo.relogio, dur: 1.4 });
  jogo.tremor = Math.min(7, jogo.tremor + 3.5);
  const estilo = { cor: tiro.cor, skill: tiro.skill };
  for (const foe of vivosEmVolta(jogo, alvo.x, raio)) {
    if (foe === alvo) continue;
    const { pacote, crit } = rolaPacote(S, foe, mult, random);
    pacote.fogo += S.dmg * 0.3;
    acerta(jogo, S, foe, pacote, crit, estilo, random);
    if (huntEncerrada(jogo, lista)) return;
  }
}
