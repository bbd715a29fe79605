// Ticks per second of the combat simulation for every class, on a tier-1 hunt and in a tier-10
// boss fight with skills and afflictions running, the time eight hours of absence would take to
// catch up, and the ratio to a trivial tick measured in the same run. The server owes a player
// back after eight hours about 576,000 ticks.

import { CLASS_IDS } from '../desktop/frontend/dist/src/game/classes.js';
import { goHunt } from '../desktop/frontend/dist/src/game/expedition.js';
import { resolveAnimDe, setAnim } from '../desktop/frontend/dist/src/game/hero-clips.js';
import { HUNTS } from '../desktop/frontend/dist/src/game/hunts.js';
import { rollItem } from '../desktop/frontend/dist/src/game/item-gen.js';
import { SLOT_IDS } from '../desktop/frontend/dist/src/game/items.js';
import { semeado } from '../desktop/frontend/dist/src/game/seeded-random.js';
import { spawn } from '../desktop/frontend/dist/src/game/spawn.js';
import { createGame } from '../desktop/frontend/dist/src/game/state.js';
import { stats } from '../desktop/frontend/dist/src/game/stats.js';
import { tick } from '../desktop/frontend/dist/src/game/tick.js';

const TICKS = 60_000;
const OITO_HORAS = 8 * 3600 * 20;
const indice = (id) => HUNTS.findIndex((h) => h.id === id);

/** A hero of `cls` in hunt `id`, at `nivel`, wearing items rolled for the hunt's stage. */
function heroi(cls, id, nivel) {
  const jogo = createGame(cls);
  jogo.hideout.unlocked = 97;
  jogo.hideout.autoNext = false;
  goHunt(jogo, indice(id));
  const random = semeado(nivel);
  for (const slot of SLOT_IDS) {
    const item = rollItem(jogo.stage, cls, slot, { random, faixa: { min: 'Beyond', max: 'Beyond' }, id: slot });
    item.req = {};
    jogo.inv.equipado[slot] = item;
  }
  Object.assign(jogo.heroi, { nivel, hp: stats(jogo).maxHp });
  return jogo;
}

// A server catching up hours runs in a worker whose code is long compiled; the first stretch of
// a fresh process, spent compiling, is left out, and the median of the rounds is kept.
const AQUECIMENTO = 20_000;
const RODADAS = 5;

function mede(jogo, passo) {
  let i = 0;
  while (i < AQUECIMENTO) passo(jogo, i++);
  const taxas = [];
  for (let r = 0; r < RODADAS; r++) {
    const inicio = process.hrtime.bigint();
    for (const fim = i + TICKS; i < fim; i++) passo(jogo, i);
    taxas.push(TICKS / (Number(process.hrtime.bigint() - inicio) / 1e9));
  }
  return taxas.sort((a, b) => a - b)[RODADAS >> 1];
}

// The same bookkeeping as a tick and nothing else: the clock and a cooldown.
const trivial = (jogo) => {
  jogo.relogio += 0.05;
  jogo.heroi.cd = Math.max(0, jogo.heroi.cd - 0.05);
};

function caca(cls) {
  const random = semeado(7);
  const resolve = resolveAnimDe(cls);
  return (jogo) => {
    tick(jogo, setAnim, resolve, random);
    if (jogo.hideout.location === 'home') goHunt(jogo, jogo.hideout.huntIndex);
  };
}

// A boss that never falls, and a hero kept standing: the fight goes on for every tick measured.
function chefe(cls) {
  const random = semeado(8);
  const resolve = resolveAnimDe(cls);
  return (jogo, i) => {
    if (!jogo.inimigos.some((f) => f.boss && !(f.morto > 0))) {
      jogo.inimigos.length = 0;
      spawn(jogo, true, 0, false, false, random).hp = 1e12;
    }
    if (i % 200 === 0) jogo.heroi.hp = stats(jogo).maxHp;
    tick(jogo, setAnim, resolve, random);
    if (jogo.hideout.location === 'home') goHunt(jogo, jogo.hideout.huntIndex);
  };
}

const base = mede(heroi('warrior', 'rainwood', 1), trivial);
console.log(`baseline (clock and one cooldown): ${Math.round(base).toLocaleString('en')} ticks/s`);
for (const cls of CLASS_IDS) {
  const t1 = mede(heroi(cls, 'rainwood', 8), caca(cls));
  const jogo = heroi(cls, 'eclipsecitadel-t10', 90);
  jogo.killsNoStage = 33;
  const t10 = mede(jogo, chefe(cls));
  console.log(`${cls}: tier 1 ${Math.round(t1).toLocaleString('en')} ticks/s (8 h in ${(OITO_HORAS / t1).toFixed(2)} s),`
    + ` tier-10 boss ${Math.round(t10).toLocaleString('en')} ticks/s (8 h in ${(OITO_HORAS / t10).toFixed(2)} s);`
    + ` ratio to baseline ${(base / t1).toFixed(0)} and ${(base / t10).toFixed(0)}`);
}
