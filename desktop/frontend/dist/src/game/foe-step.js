// The foes' part of a tick: they fade when dead, shake off stuns, walk to the hero, prepare
// their skills and strike.

import { bossSkill, lancaSkillElemental, prepareBossSkill, preparaSkillElemental, skillElementalDe } from './boss-skills.js';
import { golpeNoHeroi } from './foe-blows.js';
import { swordContactDistance } from './melee-reach.js';
import { pop } from './popups.js';
import { esgotado, filtraNoLugar, TICK } from './state.js';

/** Foes that walk past this x have left the strip. */
const SAIDA = -60;
const CADENCIA_PADRAO = 1.5;

const presente = (foe) => !foe.sumiu;

// A skill's name over the boss, where the strip shows its announcements.
const alturaDoAviso = (jogo) => Math.max(18, jogo.world.chao - 96);

/** The foe strikes: a finished skill marks this strike, then the blow itself. */
function ataca(jogo, S, foe, random) {
  foe.cd = foe.t?.cadence ?? CADENCIA_PADRAO;
  foe.attackTime = 0.3;
  if (foe.bossImpact) {
    const sk = bossSkill(foe);
    const heroi = jogo.heroi;
    if (sk) {
      jogo.fx.push({
        tipo: 'boss-impact', skill: sk.id, cor: sk.cor, sourceId: foe.id, x: heroi.x, y: jogo.world.chao - 28,
        ini: jogo.relogio, dur: 0.65,
      });
      pop(jogo, foe.x, alturaDoAviso(jogo), `${sk.nome.toUpperCase()} +${Math.round(sk.bonus * 100)}%`, sk.cor, true);
    }
    foe.bossImpact = false;
  }
  return golpeNoHeroi(jogo, S, foe, random);
}

/**
 * One tick of every foe, in list order. With the hero down, foes walk on past it and leave the
 * strip. Returns true when a foe's blow or spell felled the hero and ended the hunt.
 */
export function passoInimigos(jogo, S, heroiCaido, random = Math.random) {
  const lista = jogo.inimigos;
  const heroi = jogo.heroi;
  const agora = jogo.relogio;
  const guerreiro = heroi.cls === 'warrior';
  for (let i = 0; i < lista.length; i++) {
    const foe = lista[i];
    if (foe.sumiu) continue;
    if (foe.morto > 0) {
      foe.morto -= TICK;
      if (esgotado(foe.morto)) foe.sumiu = true;
      continue;
    }
    foe.ferido = Math.max(0, foe.ferido - TICK);
    foe.attackTime = Math.max(0, foe.attackTime - TICK);
    foe.cd = Math.max(0, foe.cd - TICK);
    foe.fase += 6 * TICK;
    foe.moving = false;
    if (foe.atordoado > 0) {
      prepareBossSkill(foe, agora, false, true);
      preparaSkillElemental(foe, agora, false, true);
      foe.atordoado = Math.max(0, foe.atordoado - TICK);
      continue;
    }

    foe.face = heroi.x < foe.x ? -1 : 1;
    const contato = guerreiro ? Math.max(foe.r, swordContactDistance(jogo.world, foe)) : foe.r;
    const distancia = Math.abs(heroi.x - foe.x);
    const anda = heroiCaido || distancia > contato;

    const elemental = preparaSkillElemental(foe, agora, !anda, heroiCaido);
    if (elemental === 'inicio') {
      const sk = skillElementalDe(foe);
      pop(jogo, foe.x, alturaDoAviso(jogo), `${sk.nome.toUpperCase()}!`, sk.cor, true);
    }
    if (elemental !== null && typeof elemental === 'object') {
      if (lancaSkillElemental(jogo, S, foe, elemental)) return true;
    }
    if (elemental !== null) continue;
    if (prepareBossSkill(foe, agora, !anda, heroiCaido)) continue;

    if (anda) {
      // A fallen hero is no goal: foes keep walking left until they leave the strip.
      foe.x += heroiCaido ? -foe.spd * TICK : Math.sign(heroi.x - foe.x) * Math.min(foe.spd * TICK, distancia - contato);
      foe.moving = true;
    } else if (foe.cd <= 0 && ataca(jogo, S, foe, random)) {
      return true;
    }
    if (foe.x < SAIDA) foe.sumiu = true;
  }
  filtraNoLugar(lista, presente);
  return false;
}
