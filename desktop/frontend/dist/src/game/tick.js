// One step of 1/20 s of a hunt: the hero walks to the nearest foe and attacks, landing each
// blow at the impact frame of its attack clip; then the foes, the afflictions, everything in
// flight, the lasting spells and the next wave. It never touches the page: the server runs it
// for every running hunt and the client only draws the states it sends.

import { rolaPacote } from './damage.js';
import { passoEfeitos } from './effect-step.js';
import { acerta, passoSangramento } from './foe-hits.js';
import { passoInimigos } from './foe-step.js';
import { attackRecovery } from './hero-clips.js';
import { passoDebuffs } from './hero-afflictions.js';
import { emCasa } from './hideout.js';
import { tickHunt } from './hunt-analyser.js';
import { swordCanHit, swordContactDistance } from './melee-reach.js';
import { pop } from './popups.js';
import { checkAutoHeal, tickPotions } from './potions.js';
import { arrowOrigin, boltOrigin, spellOrigin } from './projectile-path.js';
import { dispara } from './shots.js';
import { executaSkill } from './skill-cast.js';
import { custoDeMana, proximaSkill, regeneraMana, skillsDaClasse } from './skills.js';
import { passoSpawn } from './spawn.js';
import { passoConjuracoes } from './spell-timers.js';
import { esgotado, inimigoMaisPerto, logar, rolaMundo, TICK } from './state.js';
import { statsLembrados } from './stats-cache.js';

const COR_DO_FEITICO = { mage: '#b7b4ff', shaman: '#8bd984' };

/**
 * Counts every entry of a cooldown or buff map down by one tick and returns the map without the
 * entries that reached 0. Those leave through a new object rather than `delete`, which would
 * turn the map into a slow dictionary for every later tick.
 */
function descontaTempos(mapa) {
  let acabou = false;
  for (const id in mapa) {
    mapa[id] -= TICK;
    if (!(mapa[id] > 0)) acabou = true;
  }
  if (!acabou) return mapa;
  const resta = {};
  for (const id in mapa) if (mapa[id] > 0) resta[id] = mapa[id];
  return resta;
}

/** The basic attack: a melee blow lands now; a ranged one leaves as a projectile with its packet. */
export function golpe(jogo, S, alvo, random = Math.random) {
  const h = jogo.heroi;
  h.disparosBasicos = (h.disparosBasicos ?? 0) + 1;
  const { pacote, crit } = rolaPacote(S, alvo, 1, random);
  if (!S.ranged) {
    acerta(jogo, S, alvo, pacote, crit, undefined, random);
  } else if (h.cls === 'mage' || h.cls === 'shaman') {
    dispara(jogo, spellOrigin(jogo.world, h), alvo, {
      spd: 410, vida: 2, visual: 'spellbolt', cor: COR_DO_FEITICO[h.cls], pacote, crit,
    });
  } else if (h.cls === 'crossbowman') {
    dispara(jogo, boltOrigin(jogo.world, h, jogo.look ?? {}), alvo, { spd: 420, vida: 1.6, bolt: true, pacote, crit });
  } else {
    dispara(jogo, arrowOrigin(jogo.world, h, jogo.look ?? {}), alvo, { spd: 520, vida: 1.6, pacote, crit });
  }
}

const alcancaNoImpacto = (jogo, S, alvo) => (jogo.heroi.cls === 'warrior'
  ? swordCanHit(jogo.world, jogo.heroi, alvo)
  : Math.abs(alvo.x - jogo.heroi.x) <= S.range + 24);

/** The swing in progress: the blow or skill at the impact frame, the pause after the last frame. */
function ataque(jogo, S, alvo, random) {
  const h = jogo.heroi;
  const clip = h.anim;
  const lista = jogo.inimigos;
  h.at += TICK * clip.fps * S.ritmo;
  if (!h.golpeDado && h.at >= Math.max(1, Math.floor(clip.frames.length * S.hitFrac))) {
    h.golpeDado = true;
    const skill = skillsDaClasse(h.cls).find((s) => s.id === h.skillPendente);
    h.skillPendente = null;
    if (skill) executaSkill(jogo, S, skill, alvo, random);
    else if (alvo && alcancaNoImpacto(jogo, S, alvo)) golpe(jogo, S, alvo, random);
    // A blow that ended the hunt also reset the hero for the next one or for home.
    if (jogo.inimigos !== lista || emCasa(jogo)) return;
  }
  if (h.at >= clip.frames.length) {
    h.estado = 'idle';
    h.anim = null;
    h.cd = attackRecovery(h.cls, clip, S.as);
  }
}

/** Starts an attack: the skill it carries is chosen, paid and announced now, and goes out at impact. */
function comecaAtaque(jogo, S, alvo, resolveAnim, random) {
  const h = jogo.heroi;
  h.estado = 'attacking';
  h.golpeDado = false;
  h.attackSequence = (h.attackSequence ?? 0) + 1;
  h.at = 0;
  const skill = proximaSkill(h, h.cls);
  h.skillPendente = skill?.id ?? null;
  if (skill) {
    h.recarga[skill.id] = skill.cd;
    if (S.usaMana) h.mana = Math.max(0, (Number.isFinite(h.mana) ? h.mana : S.manaMax) - custoDeMana(skill));
    pop(jogo, h.x, jogo.world.chao - 84, skill.nome.toUpperCase(), skill.cor, true);
  }
  // A skill always plays the second attack; a basic attack either, at even odds.
  const papel = skill ? 'attack2' : random() < 0.5 ? 'attack1' : 'attack2';
  const clip = resolveAnim(papel);
  h.anim = clip;
  if (!clip) {
    if (skill) {
      h.skillPendente = null;
      executaSkill(jogo, S, skill, alvo, random);
    }
    h.estado = 'idle';
    h.cd = 1 / S.as;
    return;
  }
  if (skill) {
    const impacto = Math.max(1, Math.floor(clip.frames.length * S.hitFrac));
    jogo.fx.push({
      tipo: 'carga', skill: skill.id, cor: skill.cor, ini: jogo.relogio, dur: impacto / ((clip.fps || 12) * S.ritmo),
    });
  }
}

/** The hero's part of a tick, with a living hero. */
function passoHeroi(jogo, S, setAnim, resolveAnim, random) {
  const h = jogo.heroi;
  const alvo = inimigoMaisPerto(jogo, h.x);
  h.cd = Math.max(0, h.cd - TICK);
  // A sheet rebuilt mid-swing leaves an attack without its clip.
  if (h.estado === 'attacking' && !h.anim) {
    h.estado = 'idle';
    h.cd = 1 / S.as;
  }
  if (h.estado === 'attacking') {
    ataque(jogo, S, alvo, random);
    return;
  }
  if (!alvo) {
    setAnim(h, 'idle');
    h.estado = 'idle';
    return;
  }
  h.face = alvo.x >= h.x ? 1 : -1;
  const alcance = h.cls === 'warrior' ? swordContactDistance(jogo.world, alvo) : S.range;
  const distancia = Math.abs(alvo.x - h.x);
  if (distancia > alcance) {
    // The world moves instead of the hero, toward whichever side the foe is on.
    rolaMundo(jogo, Math.min(S.speed * TICK, distancia - alcance) * h.face);
    setAnim(h, 'run');
    h.estado = 'moving';
  } else if (h.cd <= 0) {
    comecaAtaque(jogo, S, alvo, resolveAnim, random);
  } else {
    setAnim(h, 'idle');
    h.estado = 'idle';
  }
}

/**
 * Advances a game record by one tick of 1/20 s. `resolveAnim(role)` gives the hero's clip of a
 * role (the same object every time) and `setAnim(hero, role)` puts the hero on it; `random` is
 * the source of every roll.
 */
export function tick(jogo, setAnim, resolveAnim, random = Math.random) {
  if (emCasa(jogo)) return;
  jogo.fx ??= [];
  jogo.golpes ??= [];
  jogo.agendados ??= [];
  const h = jogo.heroi;
  h.recarga ??= {};
  h.buffs ??= {};

  jogo.relogio += TICK;
  h.recarga = descontaTempos(h.recarga);
  h.buffs = descontaTempos(h.buffs);
  const S = statsLembrados(jogo);
  if (S.usaMana) h.mana = regeneraMana(h.mana, S.manaMax, TICK);
  tickHunt(jogo.hunt, TICK);
  tickPotions(jogo.potions, TICK);

  if (h.morto > 0) {
    h.morto -= TICK;
    if (esgotado(h.morto)) {
      Object.assign(h, { morto: 0, hp: S.maxHp, estado: 'idle', anim: null });
      logar(jogo, `<b class="ok">Heroi retorna</b> ao ato ${jogo.stage}`);
    }
    passoInimigos(jogo, S, true, random);
    passoEfeitos(jogo, statsLembrados(jogo), random);
    return;
  }

  const cura = checkAutoHeal(jogo.potions, h.hp, S.maxHp);
  if (cura) {
    h.hp = cura.novo;
    logar(jogo, `<b class="ok">Auto-heal:</b> <span style="color:#7bb06a">+${cura.curado} HP</span> (${cura.tipo})`);
    pop(jogo, h.x, jogo.world.chao - 45, `+${cura.curado}`, '#7bb06a');
  }

  passoHeroi(jogo, S, setAnim, resolveAnim, random);
  if (emCasa(jogo)) return;
  h.x = jogo.world.ancora;
  if (h.estado !== 'attacking' && h.anim) h.at += TICK * h.anim.fps;
  h.flash = Math.max(0, h.flash - 3 * TICK);

  if (passoInimigos(jogo, S, false, random) || emCasa(jogo)) return;
  passoSangramento(jogo, S, random);
  if (emCasa(jogo) || passoDebuffs(jogo, S) || emCasa(jogo)) return;
  const agora = statsLembrados(jogo);
  passoEfeitos(jogo, agora, random);
  if (emCasa(jogo)) return;
  passoConjuracoes(jogo, agora, random);
  if (emCasa(jogo)) return;
  passoSpawn(jogo, random);
}
