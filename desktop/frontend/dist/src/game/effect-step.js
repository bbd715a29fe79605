// The travelling and fading part of a tick: projectiles fly and land, skill waves sweep the
// line, bolt rain falls, and effects, numbers, sparks and chest markers run out.

import { acerta } from './foe-hits.js';
import { projectilePose } from './projectile-path.js';
import { burst } from './popups.js';
import { explodeVirote } from './skill-cast.js';
import {
  efeitoExpirado, filtraNoLugar, FOLGA_DO_RELOGIO as FOLGA, huntEncerrada, inimigoVivo, TICK,
} from './state.js';

/** Anything this far beyond either edge of the strip has left it. */
const MARGEM = 40;
/** A sweeping wave reaches this much to each side of the span it covered in the tick. */
const LARGURA_DA_ONDA = 12;

const foraDaFaixa = (jogo, x) => x < -MARGEM || x > jogo.world.w + MARGEM;
const vivo = (entrada) => entrada.vida > 0;
const ondaSegue = (onda, jogo) => onda.resta > 0 && !foraDaFaixa(jogo, onda.x);
const naoCaiu = (chuva) => !chuva.feito;
const naoExpirou = (efeito, jogo) => !efeitoExpirado(efeito, jogo.relogio);

// A projectile arrives when its living target is reached; one whose target died flies on, held
// at the target's place, until its life runs out.
function chegou(tiro) {
  const foe = tiro.foe;
  if (!foe || !inimigoVivo(foe)) return false;
  return tiro.dir > 0 ? tiro.x >= foe.x - 2 : tiro.x <= foe.x + 2;
}

function tiros(jogo, S, random) {
  const lista = jogo.inimigos;
  const chao = jogo.world.chao;
  for (const tiro of jogo.tiros) {
    if (tiro.vida <= 0) continue;
    if (tiro.fromX == null) {
      tiro.fromX = tiro.x;
      tiro.fromY = tiro.y;
      tiro.aimY = chao - 24 * (tiro.foe?.size ?? 1);
    }
    if (tiro.espera > 0) {
      tiro.espera = Math.max(0, tiro.espera - TICK);
      continue;
    }
    tiro.vida -= TICK;
    const pose = projectilePose(tiro, TICK);
    tiro.x = pose.x;
    tiro.y = pose.y;
    if (chegou(tiro)) {
      // A coloured projectile is a styled hit: its skill (if any) may be dodged, its burn ignites.
      acerta(jogo, S, tiro.foe, tiro.pacote, tiro.crit, tiro.cor ? tiro : undefined, random);
      burst(jogo, tiro.x, tiro.y, 3, tiro.cor ?? '#cdbfae', random);
      tiro.vida = 0;
      if (tiro.explode && !huntEncerrada(jogo, lista)) explodeVirote(jogo, S, tiro, random);
      if (huntEncerrada(jogo, lista)) return true;
    } else if (foraDaFaixa(jogo, tiro.x)) {
      tiro.vida = 0;
    }
  }
  filtraNoLugar(jogo.tiros, vivo);
  return false;
}

function ondas(jogo, S, random) {
  const lista = jogo.inimigos;
  for (const onda of jogo.golpes) {
    const de = onda.x;
    const passo = onda.spd * TICK;
    onda.x += onda.dir * passo;
    onda.resta -= passo;
    const min = Math.min(de, onda.x) - LARGURA_DA_ONDA;
    const max = Math.max(de, onda.x) + LARGURA_DA_ONDA;
    const estilo = { cor: onda.cor, skill: onda.skill, ignora: onda.ignora };
    for (let i = 0; i < lista.length; i++) {
      const foe = lista[i];
      if (!inimigoVivo(foe) || foe.x < min || foe.x > max) continue;
      foe.id ??= ++jogo.seqId;
      if (onda.atingidos.includes(foe.id)) continue;
      onda.atingidos.push(foe.id);
      acerta(jogo, S, foe, onda.pacote, onda.crit, estilo, random);
      if (huntEncerrada(jogo, lista)) return true;
    }
  }
  filtraNoLugar(jogo.golpes, ondaSegue, jogo);
  return false;
}

function chuvas(jogo, S, random) {
  const lista = jogo.inimigos;
  for (const chuva of jogo.agendados) {
    if (chuva.feito || jogo.relogio < chuva.em - FOLGA) continue;
    chuva.feito = true;
    const estilo = { cor: chuva.cor, skill: chuva.skill };
    for (let i = 0; i < lista.length; i++) {
      const foe = lista[i];
      if (!inimigoVivo(foe) || Math.abs(foe.x - chuva.x) > chuva.raio) continue;
      acerta(jogo, S, foe, chuva.pacote, chuva.crit, estilo, random);
      if (huntEncerrada(jogo, lista)) return true;
    }
    burst(jogo, chuva.x, jogo.world.chao - 4, 6, chuva.cor, random);
  }
  filtraNoLugar(jogo.agendados, naoCaiu);
  return false;
}

function esvanece(jogo) {
  filtraNoLugar(jogo.fx, naoExpirou, jogo);
  for (const p of jogo.pops) {
    p.vida -= 1.2 * TICK;
    p.y -= 26 * TICK;
  }
  for (const p of jogo.particulas) {
    p.vida -= 1.9 * TICK;
    p.x += p.vx * TICK;
    p.y += p.vy * TICK;
    p.vy += 190 * TICK;
  }
  for (const bau of jogo.baus) bau.vida -= 0.9 * TICK;
  filtraNoLugar(jogo.pops, vivo);
  filtraNoLugar(jogo.particulas, vivo);
  filtraNoLugar(jogo.baus, vivo);
  jogo.tremor *= 0.82;
}

/**
 * One tick of everything in flight or fading, with the stats of this moment. Returns true as
 * soon as a hit ends the hunt; nothing of the old hunt moves after that.
 */
export function passoEfeitos(jogo, S, random = Math.random) {
  if (tiros(jogo, S, random) || ondas(jogo, S, random) || chuvas(jogo, S, random)) return true;
  esvanece(jogo);
  return false;
}
