// Cost of the per-blow combat rules, in ns per call and as a ratio to a trivial function measured
// in the same run: a damage packet rolled and resolved against a resisting foe (critical, spread,
// armour, resistances, pop-up, sparks, bleed and life steal), one skill decision, and the kill
// step of a common foe (experience, gold, jewel and chest rolls, loot into the backpack). A
// catch-up of eight hours runs these hundreds of thousands of times.

import { compara } from './compare.js';
import { bossDoMapa, FOES, resDoInimigo } from '../desktop/frontend/dist/src/game/bestiary.js';
import { rolaPacote } from '../desktop/frontend/dist/src/game/damage.js';
import { acerta } from '../desktop/frontend/dist/src/game/foe-hits.js';
import { mata } from '../desktop/frontend/dist/src/game/kills.js';
import { semeado } from '../desktop/frontend/dist/src/game/seeded-random.js';
import { proximaSkill } from '../desktop/frontend/dist/src/game/skills.js';
import { createGame } from '../desktop/frontend/dist/src/game/state.js';
import { stats } from '../desktop/frontend/dist/src/game/stats.js';

// A level-40 barbarian against the tier-6 boss of the ashforge: armour, physical and fire
// resistance, a bleed trait and life steal, so every step of a hit runs.
const jogo = createGame('barbaro');
jogo.hideout.location = 'dungeon';
Object.assign(jogo.heroi, { nivel: 40, recarga: { giro: 3 } });
const S = { ...stats(jogo), fogo: 12, ls: 0.02, sang: 0.1 };
const t = bossDoMapa('ashforge', 6);
const foe = {
  id: 1, t, x: 200, hp: 1e12, maxHp: 1e12, size: t.size, res: resDoInimigo(t), sangria: null, sangAcum: 0,
  boss: true, subBoss: false, morto: 0, ferido: 0, sumiu: false, atordoado: 0, cd: 0,
};
jogo.inimigos.push(foe);
const random = semeado(1);

function golpe() {
  const { pacote, crit } = rolaPacote(S, foe, 1, random);
  const dano = acerta(jogo, S, foe, pacote, crit, undefined, random);
  // The effect step empties these every tick; here every call would otherwise grow them.
  jogo.pops.length = 0;
  jogo.particulas.length = 0;
  foe.sangria = null;
  return dano;
}

// A tier-1 goblin kill with every drop landing in a backpack that is emptied each time.
const caca = createGame('warrior');
caca.hideout.location = 'dungeon';
const S1 = stats(caca);
const goblin = FOES.find((f) => f.id === 'Goblin');
function abate() {
  caca.inimigos.length = 0;
  caca.particulas.length = 0;
  caca.pops.length = 0;
  caca.baus.length = 0;
  caca.inv.mochila.fill(null);
  const f = { id: 1, t: goblin, x: 300, hp: 0, size: goblin.size, boss: false, subBoss: false, morto: 0 };
  caca.inimigos.push(f);
  mata(caca, S1, f, random);
  return caca.killsNoStage;
}

const decisao = () => (proximaSkill(jogo.heroi, 'barbaro') ? 1 : 0);
const trivial = () => (jogo.heroi.nivel > 0 ? 1 : 0);

compara([
  ['baseline (one comparison)', trivial],
  ['damage packet vs resisting boss', golpe],
  ['proximaSkill', decisao],
  ['kill step of a tier-1 foe', abate],
], { voltas: 200_000 });
