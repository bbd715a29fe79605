import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gravaNivel, nivelDoItem } from '../dist/src/game/enhancement.js';
import { statsLembrados } from '../dist/src/game/stats-cache.js';
import { stats } from '../dist/src/game/stats.js';
import { tick } from '../dist/src/game/tick.js';
import { goHunt } from '../dist/src/game/expedition.js';
import { resolveAnimDe, setAnim } from '../dist/src/game/hero-clips.js';
import { rollItem } from '../dist/src/game/item-gen.js';
import { createGame } from '../dist/src/game/state.js';
import { semeado } from './helpers/random.js';

// Between ticks the player (through commands) changes what the stats depend on; within a tick
// levels, buffs and the slow change. After every change and every tick the kept stats must be
// exactly what a fresh derivation gives.
test('kept stats always equal a fresh derivation', () => {
  const random = semeado(21);
  const jogo = createGame('barbaro');
  jogo.hideout.unlocked = 3;
  goHunt(jogo, 0);
  const mudancas = [
    () => { jogo.heroi.attr.forca += 1; },
    () => { jogo.inv.equipado.weapon = rollItem(3, 'barbaro', 'weapon', { random, id: 'a' }); },
    () => {
      const arma = jogo.inv.equipado.weapon;
      if (arma) gravaNivel(arma, nivelDoItem(arma) + 1);
    },
    () => { jogo.heroi.lento = { restante: 1, as: 0.25 }; },
    () => { jogo.heroi.buffs.furia = 0.5; },
    () => { jogo.heroi.nivel += 1; },
    () => { jogo.inv.equipado.ringL = rollItem(3, 'barbaro', 'ringL', { random, id: 'b' }); },
    () => { jogo.inv.equipado.ringL = null; },
    () => { jogo.heroi.attr = { ...jogo.heroi.attr, vitalidade: 40 }; },
  ];
  const resolve = resolveAnimDe('barbaro');
  let recalculos = 0;
  let anterior = null;
  for (let i = 0; i < 3000; i++) {
    if (i % 97 === 0) mudancas[(i / 97) % mudancas.length]();
    tick(jogo, setAnim, resolve, random);
    if (jogo.hideout.location === 'home') goHunt(jogo, 0);
    const S = statsLembrados(jogo);
    if (S !== anterior) recalculos++;
    anterior = S;
    assert.deepEqual(S, stats(jogo), `tick ${i}`);
  }
  assert.ok(recalculos < 300, `derived ${recalculos} times in 3000 ticks`);
});
