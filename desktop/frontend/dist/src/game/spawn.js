// New foes walking in from the right: the waves, the sub-boss late in the hunt and the boss
// after 33 kills. Foes grow stronger by act; a boss's life is set by its tier alone.

import { bossDoMapa, FOES, pickFoe, resDoInimigo } from './bestiary.js';
import { encounterWave, spiderEligible, spiderSubBoss } from './encounters.js';
import { tierAtual } from './hunts.js';
import { escapa } from './markup.js';
import { ABATES_ATE_CHEFE, esgotado, inimigoVivo, logar, TICK } from './state.js';

const CENTOPEIA = FOES.find((f) => f.id === 'Centopeia');
const FORCA_POR_ATO = 1.17;
const FORCA_DE_CHEFE = 4.2;
const ABATES_ATE_ARANHA = 24;
const ESPERA_ENTRE_ONDAS = 0.5;
const ESPACO_NA_ONDA = 46;

/**
 * Puts one foe on the strip, `offset` units past its right edge. Draws: the foe of the map
 * (common foes only), then its first strike delay and its bobbing phase.
 */
export function spawn(jogo, boss, offset, subBoss, centipede, random = Math.random) {
  const tier = tierAtual(jogo);
  const t = centipede ? CENTOPEIA
    : subBoss ? spiderSubBoss(jogo.mapId, tier)
      : boss ? bossDoMapa(jogo.mapId, tier)
        : pickFoe(jogo.mapId, random);
  const chefe = boss || subBoss;
  const escala = FORCA_POR_ATO ** (jogo.stage - 1) * (chefe ? FORCA_DE_CHEFE : 1);
  const hp = chefe ? t.hp : t.hp * escala;
  const foe = {
    id: ++jogo.seqId, atordoado: 0, t, x: jogo.world.w + 24 + offset, hp, maxHp: hp, atk: t.atk * escala * 0.55,
    spd: t.spd, r: t.r, size: t.size, res: resDoInimigo(t), sangria: null, sangAcum: 0, boss: chefe,
    subBoss: Boolean(subBoss), cd: random(), fase: random() * 6.28, morto: 0, ferido: 0, sumiu: false,
    moving: false, attackTime: 0, face: -1, burning: null, poisoned: null, burnAcum: 0, poisonAcum: 0,
  };
  if (chefe) Object.assign(foe, { bossCast: null, bossReadyAt: 0, bossBuffUntil: 0, bossImpact: false, castElemental: null });
  jogo.inimigos.push(foe);
  return foe;
}

/**
 * Once the strip holds no living foe, half a second later comes exactly one of: the sub-boss
 * (once, from 24 kills, in the hunts that have it), the boss (from 33 kills) or the next wave.
 * The first wave comes on the first tick of a hunt.
 */
export function passoSpawn(jogo, random = Math.random) {
  if (jogo.inimigos.some(inimigoVivo)) return;
  jogo.esperaSpawn -= TICK;
  if (!esgotado(jogo.esperaSpawn)) return;
  jogo.esperaSpawn = ESPERA_ENTRE_ONDAS;
  if (!jogo.subBossSpawned && jogo.killsNoStage >= ABATES_ATE_ARANHA && spiderEligible(jogo)) {
    jogo.subBossSpawned = true;
    spawn(jogo, false, 0, true, false, random);
    logar(jogo, '<b class="gold">Matriarca Âmbar</b> emerge das teias — sub-boss');
    return;
  }
  if (jogo.killsNoStage >= ABATES_ATE_CHEFE) {
    const chefe = spawn(jogo, true, 0, false, false, random);
    logar(jogo, `<b class="gold">${escapa(chefe.t.id)}</b> aparece no ato ${jogo.stage}`);
    return;
  }
  const pedido = 2 + Math.floor(random() * 2);
  const onda = encounterWave(jogo.killsNoStage, pedido, ABATES_ATE_CHEFE);
  for (let k = 0; k < onda.count; k++) spawn(jogo, false, ESPACO_NA_ONDA * k, false, onda.centipede, random);
}
