// The busiest fight the strip meets: a seeded boss fight in which the hero casts the skills of its
// class in turn, each again 3.5 s after its use, and the boss telegraphs again as soon
// as it may. Run by the
// real tick, so every effect record is the simulation's own. Shared by the strip bench and the
// review pictures; it runs in the page.
import { goHunt } from '../src/game/expedition.js';
import { resolveAnimDe, setAnim } from '../src/game/hero-clips.js';
import { HUNTS } from '../src/game/hunts.js';
import { semeado } from '../src/game/seeded-random.js';
import { spawn } from '../src/game/spawn.js';
import { createGame } from '../src/game/state.js';
import { stats } from '../src/game/stats.js';
import { tick } from '../src/game/tick.js';

/**
 * A fight of class `cls` on the hunt of `mapa` against its boss (the spider sub-boss with
 * `aranha`); `passo()` runs one tick.
 */
export function criaLuta(cls, { mapa = 'rainwood', semente = 9, aranha = false } = {}) {
  const jogo = createGame(cls);
  jogo.nick = 'Revisao';
  jogo.hideout.unlocked = HUNTS.length - 1;
  goHunt(jogo, HUNTS.findIndex((h) => h.mapa === mapa));
  jogo.heroi.nivel = 40;
  const random = semeado(semente);
  const resolve = resolveAnimDe(cls);
  const S = stats(jogo);
  const chefeVivo = () => jogo.inimigos.some((f) => f.boss && !(f.morto > 0) && !f.sumiu);
  function passo() {
    if (!chefeVivo()) spawn(jogo, !aranha, 0, aranha, false, random).hp = 1e9;
    if (jogo.inimigos.length < 4) for (let k = 0; k < 3; k++) spawn(jogo, false, 46 * k, false, false, random);
    for (const f of jogo.inimigos) if (f.boss) f.bossReadyAt = 0;
    const h = jogo.heroi;
    h.hp = S.maxHp;
    if (S.usaMana) h.mana = S.manaMax;
    // Cooldowns cut to 3.5 s, not cleared: a cleared one would let the first skill win every swing.
    h.recarga = Object.fromEntries(Object.entries(h.recarga ?? {}).map(([id, s]) => [id, Math.min(s, 3.5)]));
    tick(jogo, setAnim, resolve, random);
    if (jogo.hideout.location === 'home') goHunt(jogo, jogo.hideout.huntIndex);
  }
  return { jogo, passo };
}
