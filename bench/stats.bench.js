// Cost of `stats` for a fully equipped level-100 hero, in ns per call and as a ratio to a
// trivial function measured in the same run: the client calls it every frame and the server
// many times per tick.

import { stats } from '../desktop/frontend/dist/src/game/stats.js';
import { createGame } from '../desktop/frontend/dist/src/game/state.js';
import { rollItem } from '../desktop/frontend/dist/src/game/item-gen.js';
import { SLOT_IDS } from '../desktop/frontend/dist/src/game/items.js';
import { aceitaJoia } from '../desktop/frontend/dist/src/game/enhancement.js';

function heroiCompleto() {
  const jogo = createGame('archer');
  Object.assign(jogo.heroi, {
    nivel: 100,
    attr: { forca: 40, agilidade: 60, vitalidade: 20, energia: 10, sorte: 25, confiabilidade: 24 },
    buffs: { triplo: 1 },
  });
  let semente = 7;
  const random = () => {
    semente = (semente * 16807) % 2147483647;
    return (semente - 1) / 2147483646;
  };
  const faixa = { min: 'Cosmic', max: 'Cosmic' };
  for (const slot of SLOT_IDS) {
    const item = rollItem(40, 'archer', slot, { random, faixa, id: `bench-${slot}` });
    if (aceitaJoia(item)) Object.assign(item, { nivel: 7, brilho: true });
    item.req = {};
    jogo.inv.equipado[slot] = item;
  }
  return jogo;
}

function mede(fn, jogo, voltas) {
  let soma = 0;
  const inicio = process.hrtime.bigint();
  for (let i = 0; i < voltas; i++) soma += fn(jogo).dmg;
  const ns = Number(process.hrtime.bigint() - inicio) / voltas;
  if (!Number.isFinite(soma)) throw new Error('the result was not used');
  return ns;
}

const trivial = (jogo) => ({ dmg: jogo.heroi.nivel });

const jogo = heroiCompleto();
const VOLTAS = 100_000;
const RODADAS = 7;
for (const fn of [trivial, stats]) mede(fn, jogo, VOLTAS);
// Rounds alternate between the two and each keeps its best, so a busy machine skews neither.
let base = Infinity;
let custo = Infinity;
for (let r = 0; r < RODADAS; r++) {
  base = Math.min(base, mede(trivial, jogo, VOLTAS));
  custo = Math.min(custo, mede(stats, jogo, VOLTAS));
}
console.log(`baseline (one small object): ${base.toFixed(1)} ns/call`);
console.log(`stats, level 100, 15 Cosmic pieces (+7 where jewels fit): ${custo.toFixed(1)} ns/call`);
console.log(`ratio stats/baseline: ${(custo / base).toFixed(1)}`);
