// The spells that keep working after their cast, once per tick: burn and poison on foes, the
// healing totem, the storm totem's seeds and the roots.

import { acerta } from './foe-hits.js';
import { mata } from './kills.js';
import { pop } from './popups.js';
import {
  burnDamage, createSeedGrenade, onRoots, poisonDamage, pulsoDevido, SHAMAN_POISON, seedPulses, totemPulses,
} from './spell-effects.js';
import { FOLGA_DO_RELOGIO as FOLGA, huntEncerrada, inimigoMaisPerto, inimigoVivo, TICK } from './state.js';

const COR_DA_QUEIMA = '#ff983e';

/**
 * One interval of a damage-over-time state on a foe, through the foe's resistance (lowered by
 * the hero's penetration when positive). Kept fractional: rounding every 50 ms would inflate
 * weak burns. Shown once it adds up to 1.
 */
function sofre(jogo, S, foe, bruto, tipoRes, acumulador, cor) {
  let r = foe.res?.[tipoRes];
  r = Number.isFinite(r) ? r : 0;
  if (r > 0) r = Math.max(0, r - S.pen);
  const dano = bruto * (1 - Math.min(0.9, r));
  foe.hp -= dano;
  jogo.hunt.dano += dano;
  foe[acumulador] = (foe[acumulador] ?? 0) + dano;
  if (foe[acumulador] >= 1) {
    pop(jogo, foe.x, jogo.world.chao - 28 * foe.size, String(Math.round(foe[acumulador])), cor);
    foe[acumulador] = 0;
  }
}

// A state applied in this very tick waits for the next one.
const corre = (estado, agora) => estado && estado.ini < agora - FOLGA;

function queimaduraEVeneno(jogo, S, random) {
  const lista = jogo.inimigos;
  const agora = jogo.relogio;
  for (let i = 0; i < lista.length; i++) {
    const foe = lista[i];
    if (!inimigoVivo(foe)) continue;
    if (corre(foe.burning, agora)) {
      sofre(jogo, S, foe, burnDamage(foe, TICK), 'fogo', 'burnAcum', COR_DA_QUEIMA);
      if (foe.hp <= 0) {
        mata(jogo, S, foe, random);
        if (huntEncerrada(jogo, lista)) return true;
        continue;
      }
    }
    if (corre(foe.poisoned, agora)) {
      sofre(jogo, S, foe, poisonDamage(foe, TICK), 'veneno', 'poisonAcum', SHAMAN_POISON.cor);
      if (foe.hp <= 0) {
        mata(jogo, S, foe, random);
        if (huntEncerrada(jogo, lista)) return true;
      }
    }
  }
  return false;
}

function totens(jogo, S, random) {
  const heroi = jogo.heroi;
  const chao = jogo.world.chao;
  const fx = jogo.fx;
  for (let i = 0, n = fx.length; i < n; i++) {
    const totem = fx[i];
    if (totem.tipo !== 'totem') continue;
    for (let p = totemPulses(totem, jogo.relogio); p > 0; p--) {
      if (heroi.morto > 0 || Math.abs(heroi.x - totem.x) > totem.raio) continue;
      const cura = totem.curaMin + Math.floor(random() * (totem.curaMax - totem.curaMin + 1));
      const antes = heroi.hp;
      heroi.hp = Math.max(antes, Math.min(S.maxHp, antes + cura));
      const curado = heroi.hp - antes;
      jogo.hunt.cura += curado;
      pop(jogo, heroi.x, chao - 65, `+${curado}`, totem.cor);
      fx.push({ tipo: 'totemheal', x: heroi.x, cor: totem.cor, ini: jogo.relogio, dur: 0.65 });
    }
  }
}

function sementes(jogo) {
  const fx = jogo.fx;
  for (let i = 0, n = fx.length; i < n; i++) {
    const totem = fx[i];
    if (totem.tipo !== 'seedtotem') continue;
    for (let p = seedPulses(totem, jogo.relogio); p > 0; p--) {
      const alvo = jogo.heroi.morto > 0 ? null : inimigoMaisPerto(jogo, totem.x, totem.alcance);
      if (!alvo) continue;
      const semente = createSeedGrenade(totem, alvo.x, jogo.relogio);
      semente.damage = totem.damage;
      fx.push(semente);
    }
  }
}

// Who a landing seed and a pulse of roots reach; plain functions, so a tick builds no closures.
const naExplosao = (semente, foe) => Math.abs(foe.x - semente.x) <= semente.raio;
const sobreAsRaizes = (raizes, foe, agora) => onRoots(raizes, foe.x, agora);

/** Pure earth hits of the effect's damage on every living foe that `alcanca` says it reaches. */
function golpeDeTerra(jogo, S, efeito, alcanca, random) {
  const lista = jogo.inimigos;
  const estilo = { cor: efeito.cor, skill: efeito.skill };
  for (let i = 0; i < lista.length; i++) {
    const foe = lista[i];
    if (!inimigoVivo(foe) || !alcanca(efeito, foe, jogo.relogio)) continue;
    acerta(jogo, S, foe, { terra: efeito.damage }, false, estilo, random);
    if (huntEncerrada(jogo, lista)) return true;
  }
  return false;
}

function explosoesDeSementes(jogo, S, random) {
  const fx = jogo.fx;
  const agora = jogo.relogio;
  for (let i = 0, n = fx.length; i < n; i++) {
    const semente = fx[i];
    if (semente.tipo !== 'seedgrenade' || semente.detonado || agora - semente.ini < semente.voo - FOLGA) continue;
    semente.detonado = true;
    fx.push({ tipo: 'seedblast', skill: semente.skill, x: semente.x, raio: semente.raio, cor: semente.cor, ini: agora, dur: 0.45 });
    if (golpeDeTerra(jogo, S, semente, naExplosao, random)) return true;
  }
  return false;
}

function raizes(jogo, S, random) {
  const fx = jogo.fx;
  const agora = jogo.relogio;
  for (let i = 0, n = fx.length; i < n; i++) {
    const r = fx[i];
    if (r.tipo !== 'roots') continue;
    while (pulsoDevido(r, agora)) {
      r.proximo += r.intervalo;
      if (golpeDeTerra(jogo, S, r, sobreAsRaizes, random)) return true;
    }
  }
  return false;
}

/**
 * One tick of the spells in effect, after the effect step. Returns true as soon as a kill ends
 * the hunt; nothing of the old hunt runs after that.
 */
export function passoConjuracoes(jogo, S, random = Math.random) {
  if (queimaduraEVeneno(jogo, S, random)) return true;
  totens(jogo, S, random);
  sementes(jogo);
  return explosoesDeSementes(jogo, S, random) || raizes(jogo, S, random);
}
