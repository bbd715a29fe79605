// The game record: the whole state of one character's session. The server owns it and sends it
// whole as the `state` of every reply, so it holds plain JSON data only (the two front-end
// callbacks are left out of the wire form).

import { novosAtributos } from './attributes.js';
import { classeDe } from './classes.js';
import { createHideout } from './hideout.js';
import { createHunt } from './hunt-analyser.js';
import { VELOCIDADE_PADRAO } from './hunts.js';
import { createInventory } from './inventory.js';
import { xpParaNivel } from './levels.js';
import { createPotionState } from './potions.js';

/**
 * @typedef {object} Mundo the combat strip, in strip units
 * @property {number} w width
 * @property {number} h height
 * @property {number} chao y of the ground line
 * @property {number} scroll distance the hero has walked
 * @property {number} ancora x at which the hero always stands
 */

/**
 * @typedef {object} Heroi
 * @property {string} cls class id
 * @property {number} x position; back at the anchor after every tick
 * @property {number} hp current life (the maximum is derived, never stored)
 * @property {number} nivel 1..100
 * @property {number} xp experience toward the next level, fractional
 * @property {number|null} xpProx experience for the next level: Infinity at the cap, which
 *   arrives as null over JSON (see `noNivelMaximo`)
 * @property {number} pontos unspent attribute points
 * @property {Object<string, number>} attr invested attributes
 * @property {Object<string, number>} recarga skill id → cooldown seconds left
 * @property {Object<string, number>} buffs skill id → seconds left
 * @property {string|null} skillPendente skill released at the impact frame
 * @property {'idle'|'moving'|'attacking'|'dead'} estado
 * @property {{frames: number, fps: number, role: string, once: boolean}|null} anim never sent
 * @property {number} at frames into the clip
 * @property {number} cd seconds before the next attack may start
 * @property {boolean} golpeDado the current attack passed its impact frame
 * @property {1|-1} face
 * @property {number} morto seconds left of the death pause
 * @property {number} flash highlight strength 0..1
 * @property {number|null} [mana] casters; absent, null or not finite means full
 * @property {{restante: number, as: number}|null} [lento]
 * @property {{restante: number, dps: number, acum: number}|null} [queima]
 * @property {{pilhas: number, restante: number, dps: number, acum: number}|null} [veneno]
 * @property {number} [attackSequence]
 * @property {number} [disparosBasicos]
 * @property {string} [animRole] wire form of `anim`
 */

/**
 * A foe on the strip.
 * @typedef {object} Inimigo
 * @property {number} id unique within the game record
 * @property {number} atordoado stun seconds left
 * @property {object} t the template it was made from (bestiary row, boss or sub-boss)
 * @property {number} x
 * @property {number} hp
 * @property {number} maxHp
 * @property {number} atk attack after stage scaling
 * @property {number} spd units per second
 * @property {number} r distance at which it stops to strike
 * @property {number} size sprite size factor
 * @property {Object<string, number>|null} res resistance profile
 * @property {{pilhas: number, dps: number, restante: number}|null} sangria
 * @property {number} sangAcum
 * @property {boolean} boss
 * @property {boolean} subBoss
 * @property {number} cd seconds to the next strike
 * @property {number} fase bobbing phase, radians
 * @property {number} morto death fade left
 * @property {number} ferido hit flash left
 * @property {boolean} sumiu gone; removed at the end of the foe step
 * @property {boolean} moving
 * @property {number} attackTime
 * @property {1|-1} face
 * @property {{dps: number, restante: number, ini: number}|null} [burning]
 * @property {{dps: number, restante: number, ini: number}|null} [poisoned]
 * @property {number} [burnAcum]
 * @property {number} [poisonAcum]
 * @property {Object<string, number>} [sonsSkills] skill id → casts so far
 */

/**
 * @typedef {object} Jogo
 * @property {Mundo} world
 * @property {object} hideout
 * @property {string} mapId
 * @property {string} cls class id as given at creation
 * @property {Heroi} heroi
 * @property {Inimigo[]} inimigos in spawn order
 * @property {object[]} tiros
 * @property {object[]} pops
 * @property {object[]} particulas
 * @property {object[]} baus
 * @property {{t: number, html: string}[]} log newest first, at most 120
 * @property {number} stage
 * @property {number} killsNoStage
 * @property {number} esperaSpawn
 * @property {number} tremor
 * @property {boolean} rodando
 * @property {number} velocidade
 * @property {boolean} autoEquipar
 * @property {{equipado: Object<string, import('./items.js').Item|null>, mochila: (import('./items.js').Item|null)[], ouro: number}} inv
 * @property {object} hunt
 * @property {object} potions
 * @property {number} relogio simulation clock, seconds
 * @property {{tipo: string, ini: number, dur: number, x?: number, fromX?: number}[]} fx
 * @property {object[]} golpes
 * @property {object[]} agendados
 * @property {number} seqId last foe id handed out
 * @property {Function|null} aoMudarInventario front-end only
 * @property {Function|null} aoLogar front-end only
 * @property {number} [agoraMs] wall-clock milliseconds of the tick being simulated (server only)
 * @property {boolean} [subBossSpawned]
 * @property {{darkness: number, blessing: number}} [joias] loose jewels; absent counts as none
 * @property {{darkness: number, blessing: number}} [packsDeJoias] packs of ten; absent counts as none
 * @property {number} [joiasColetadas] jewels ever picked up
 */

export const TICK = 1 / 20;
export const ALTURA_FAIXA = 196;
export const ABATES_ATE_CHEFE = 33;
export const CRIT_MAX = 0.3;
export const LOG_MAX = 120;

/** @returns {Mundo} */
export function createWorld(largura = 540, altura = ALTURA_FAIXA) {
  return { w: largura, h: altura, chao: altura - 20, scroll: 0, ancora: Math.round(largura * 0.28) };
}

/** A level-1 hero standing at the world's anchor; an unknown class plays as the warrior. */
export function novoHeroi(jogo, classId) {
  const classe = classeDe(classId);
  return {
    cls: classe.id,
    x: jogo.world.ancora,
    hp: classe.base.hp,
    nivel: 1,
    xp: 0,
    xpProx: xpParaNivel(1),
    pontos: 0,
    attr: novosAtributos(),
    recarga: {},
    buffs: {},
    skillPendente: null,
    estado: 'idle',
    anim: null,
    at: 0,
    cd: 0,
    golpeDado: false,
    face: 1,
    morto: 0,
    flash: 0,
  };
}

/** A new record with a level-1 hero at home. @returns {Jogo} */
export function createGame(classId = 'warrior') {
  const jogo = {
    world: createWorld(),
    hideout: createHideout(),
    mapId: 'rainwood',
    cls: classId,
    heroi: null,
    inimigos: [],
    tiros: [],
    pops: [],
    particulas: [],
    baus: [],
    log: [],
    stage: 1,
    killsNoStage: 0,
    esperaSpawn: 0,
    tremor: 0,
    rodando: false,
    velocidade: VELOCIDADE_PADRAO,
    autoEquipar: true,
    inv: createInventory(),
    hunt: createHunt(),
    potions: createPotionState(),
    relogio: 0,
    fx: [],
    golpes: [],
    agendados: [],
    seqId: 0,
    aoMudarInventario: null,
    aoLogar: null,
  };
  jogo.heroi = novoHeroi(jogo, classId);
  return jogo;
}

/**
 * Puts a line at the front of the log, stamped with `agora` (milliseconds since the epoch). Who
 * runs the ticks sets `agoraMs` to the wall-clock moment being simulated, so a line written while
 * catching up an absence carries the time it happened, and the same run writes the same times.
 */
export function logar(jogo, html, agora = jogo.agoraMs ?? Date.now()) {
  jogo.log.unshift({ t: agora, html });
  if (jogo.log.length > LOG_MAX) jogo.log.length = LOG_MAX;
  if (typeof jogo.aoLogar === 'function') jogo.aoLogar();
}

/** Empties the strip and readies the hero, so every hunt starts with all skills ready. */
export function clearCombat(game) {
  for (const lista of ['inimigos', 'tiros', 'pops', 'particulas', 'baus', 'fx', 'golpes', 'agendados']) {
    game[lista] = [];
  }
  game.killsNoStage = 0;
  game.esperaSpawn = 0;
  game.tremor = 0;
  game.subBossSpawned = false;
  Object.assign(game.heroi, {
    estado: 'idle', anim: null, at: 0, cd: 0, morto: 0, flash: 0, skillPendente: null,
    recarga: {}, buffs: {}, mana: null,
  });
}

/**
 * Keeps, in place, the entries of `lista` that `fica(entry, contexto)` accepts. The strip's
 * lists keep their identity (the end of a hunt is told by a new foe list), and a tick makes no
 * new arrays.
 */
export function filtraNoLugar(lista, fica, contexto) {
  let n = 0;
  for (let i = 0; i < lista.length; i++) if (fica(lista[i], contexto)) lista[n++] = lista[i];
  if (n !== lista.length) lista.length = n;
}

/** A foe that still fights: not dying and not gone. */
export function inimigoVivo(foe) {
  return !(foe.morto > 0) && !foe.sumiu;
}

/** The living foe nearest to `x` within `alcance`; the earlier one in the list on a tie; null if none. */
export function inimigoMaisPerto(jogo, x, alcance = Infinity) {
  let alvo = null;
  let distancia = Infinity;
  for (const foe of jogo.inimigos) {
    const d = Math.abs(foe.x - x);
    if (d <= alcance && d < distancia && inimigoVivo(foe)) {
      alvo = foe;
      distancia = d;
    }
  }
  return alvo;
}

/**
 * The hunt whose foe list was `inimigos` is over: the record went home, or a completed hunt
 * cleared the strip for the next one. Nothing of the old hunt may happen after that.
 */
export function huntEncerrada(jogo, inimigos) {
  return jogo.hideout?.location === 'home' || jogo.inimigos !== inimigos;
}

/**
 * Slack of every comparison of clock times and countdowns: they are sums of 1/20 s steps, and
 * in binary 100 steps of 0.05 do not make exactly 5, so without it a 5-s effect would run one
 * tick too long.
 */
export const FOLGA_DO_RELOGIO = 1e-7;

/** A countdown in seconds, run down by ticks, has reached 0. */
export function esgotado(restante) {
  return restante <= FOLGA_DO_RELOGIO;
}

/** An effect ends once the clock is past its duration; the slack absorbs the sum of ticks. */
export function efeitoExpirado(efeito, relogio) {
  return relogio - efeito.ini > efeito.dur + FOLGA_DO_RELOGIO;
}

/**
 * The hero advanced by `a`: the world moves instead of the hero, so everything located on the
 * strip shifts left by `a` and the backdrop scroll grows.
 */
export function rolaMundo(jogo, a) {
  jogo.world.scroll += a;
  const desloca = (coisa) => {
    if (typeof coisa.x === 'number') coisa.x -= a;
    if (typeof coisa.fromX === 'number') coisa.fromX -= a;
  };
  for (const lista of [jogo.inimigos, jogo.baus, jogo.tiros, jogo.golpes, jogo.agendados, jogo.fx]) {
    lista?.forEach(desloca);
  }
}
