// A hero in a running hunt and foes placed on the strip by hand, for the combat rules tests.

import { resDoInimigo } from '../../dist/src/game/bestiary.js';
import { createGame } from '../../dist/src/game/state.js';

/** A record of `cls` at `nivel` in the dungeon, hunt running, clock at 10 s. */
export function naHunt(cls = 'warrior', { nivel = 1, ...heroi } = {}) {
  const jogo = createGame(cls);
  jogo.hideout.location = 'dungeon';
  jogo.rodando = true;
  jogo.relogio = 10;
  Object.assign(jogo.heroi, { nivel, ...heroi });
  return jogo;
}

/**
 * Puts a foe made from `t` on the strip at `x` the way a spawn does, unscaled; `campos`
 * overrides any field (`boss`, `hp`, `atk` …).
 */
export function poeInimigo(jogo, t, x, campos = {}) {
  const foe = {
    id: ++jogo.seqId, atordoado: 0, t, x, hp: t.hp ?? 1000, maxHp: t.hp ?? 1000, atk: t.atk ?? 10, spd: t.spd ?? 40,
    r: t.r ?? 30, size: t.size ?? 1, res: resDoInimigo(t), sangria: null, sangAcum: 0, boss: false, subBoss: false,
    cd: 0, fase: 0, morto: 0, ferido: 0, sumiu: false, moving: false, attackTime: 0, face: -1,
    ...campos,
  };
  jogo.inimigos.push(foe);
  return foe;
}

/** Runs `passo` once per tick for `segundos` of game time, advancing the clock first. */
export function porSegundos(jogo, segundos, passo) {
  const ticks = Math.round(segundos * 20);
  for (let i = 0; i < ticks; i++) {
    jogo.relogio += 0.05;
    passo(i + 1);
  }
}
