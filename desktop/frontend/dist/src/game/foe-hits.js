// The hero's hits on foes: every blow, projectile, strike and spell ends here, and so does
// the bleeding it opens.

import { aplicaSangramento, esquivouSkill, estaSangrando, tickSangramento } from './afflictions.js';
import { comArmadura, comResistencia, TIPOS } from './damage.js';
import { mata } from './kills.js';
import { burst, pop } from './popups.js';
import { ignite, SHAMAN_POISON, tryShamanPoison } from './spell-effects.js';
import { huntEncerrada, inimigoVivo, TICK } from './state.js';
import { proprio } from './table.js';

const IGNORA_MAX = 0.75;
/** Share of a blow that bleeds each second, for a hero without the barbarian's trait. */
const SANGRIA_DOS_ITENS = 0.22;

/**
 * @typedef {object} EstiloDoGolpe how a skill or a coloured projectile marks its hit
 * @property {string} [cor]
 * @property {string} [skill] a skill hit; foes may dodge it
 * @property {number} [ignora] extra share of the blow that passes armour
 * @property {boolean} [sangra] opens a bleed for certain
 * @property {number} [burnDps]
 * @property {number} [burnDuration]
 */

/**
 * Applies a rolled packet to a foe. Each part meets the foe's resistance of its type (the
 * physical part first meets a boss's armour), so every part deals at least 1. Returns the
 * damage dealt, 0 when the hit did nothing (dodged, or the foe is dying, gone or no longer on
 * the strip).
 * @param {EstiloDoGolpe} [estilo] absent for a plain basic hit
 */
export function acerta(jogo, S, foe, pacote, crit, estilo, random = Math.random) {
  if (!inimigoVivo(foe) || jogo.hideout?.location === 'home' || !jogo.inimigos.includes(foe)) return 0;
  const chao = jogo.world.chao;
  const size = foe.size;
  if (estilo?.skill && esquivouSkill(foe, random)) {
    jogo.hunt.esquivas = (jogo.hunt.esquivas ?? 0) + 1;
    pop(jogo, foe.x, chao - 34 * size, 'ESQUIVOU', '#cfd8e3');
    return 0;
  }

  const ignora = Math.min(IGNORA_MAX, S.armorIgnore + (estilo?.ignora ?? 0));
  let total = 0;
  let cor = crit ? '#ffd257' : '#ffe9f0';
  let maior = 0;
  for (const tipo in pacote) {
    let parte = pacote[tipo];
    if (!(parte > 0)) continue;
    if (tipo === 'fisico') parte = comArmadura(parte, foe.t?.arm ?? 0, S.armorPen, ignora);
    parte = comResistencia(parte, tipo, foe.res, S.pen);
    total += parte;
    if (tipo !== 'fisico' && parte > maior) {
      maior = parte;
      cor = proprio(TIPOS, tipo)?.cor ?? cor;
    }
  }
  if (total <= 0) return 0;

  if (estilo?.burnDps) ignite(foe, estilo.burnDps, estilo.burnDuration, jogo.relogio);
  foe.hp -= total;
  if (jogo.heroi.cls === 'shaman' && !estilo?.skill && tryShamanPoison(foe, S.dmg, jogo.relogio, random)) {
    pop(jogo, foe.x, chao - 56 * size, 'VENENO', SHAMAN_POISON.cor);
  }
  foe.ferido = 0.18;
  jogo.hunt.dano += total;
  pop(jogo, foe.x, chao - 34 * size, String(Math.round(total)), estilo?.cor ?? cor, crit || Boolean(estilo));
  if (estilo?.skill) {
    jogo.fx.push({
      tipo: 'acerto', skill: estilo.skill, cor: estilo.cor, x: foe.x, y: chao - 24 * size, crit,
      ini: jogo.relogio, dur: 0.32,
    });
  }
  burst(jogo, foe.x, chao - 22 * size, crit || estilo ? 9 : 4, estilo?.cor ?? '#d1466f', random);
  if (crit) jogo.tremor = Math.min(5, jogo.tremor + 2.4);

  const traco = S.sangramento;
  const chance = estilo?.sangra ? 1 : (traco?.chance ?? 0) + S.sang;
  if (chance > 0 && random() < chance) aplicaSangramento(foe, total * (traco?.frac ?? SANGRIA_DOS_ITENS));

  const heroi = jogo.heroi;
  // A fallen hero (only on the preview pages, where it lies down for 2 s) drinks no life.
  if (S.ls > 0 && !(heroi.morto > 0)) {
    const antes = heroi.hp;
    heroi.hp = Math.min(S.maxHp, heroi.hp + Math.max(1, Math.round(total * S.ls)));
    jogo.hunt.cura += Math.max(0, heroi.hp - antes);
  }
  if (foe.hp <= 0 && !(foe.morto > 0)) mata(jogo, S, foe, random);
  return total;
}

/**
 * One tick of bleeding on every living foe. The damage is shown once it adds up to 1. Returns
 * true when a kill ended the hunt.
 */
export function passoSangramento(jogo, S, random = Math.random) {
  const lista = jogo.inimigos;
  const chao = jogo.world.chao;
  for (let i = 0; i < lista.length; i++) {
    const foe = lista[i];
    if (!inimigoVivo(foe) || !estaSangrando(foe)) continue;
    const dano = tickSangramento(foe, TICK);
    foe.hp -= dano;
    jogo.hunt.dano += dano;
    foe.sangAcum = (foe.sangAcum ?? 0) + dano;
    if (foe.sangAcum >= 1) {
      pop(jogo, foe.x - 5 + random() * 10, chao - 30 * foe.size, String(Math.round(foe.sangAcum)), '#d1466f');
      foe.sangAcum = 0;
    }
    if (foe.hp <= 0) {
      mata(jogo, S, foe, random);
      if (huntEncerrada(jogo, lista)) return true;
    }
  }
  return false;
}
