// Cost of `stats` for a fully equipped level-100 hero, in ns per call and as a ratio to a
// trivial function measured in the same run: the client calls it every frame and the server
// many times per tick.

import { compara } from './compare.js';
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

const jogo = heroiCompleto();
compara([
  ['baseline (one field read)', () => jogo.heroi.nivel],
  ['stats, level 100, 15 Cosmic pieces (+7 where jewels fit)', () => stats(jogo).dmg],
]);
