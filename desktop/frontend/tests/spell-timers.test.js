import { test } from 'node:test';
import assert from 'node:assert/strict';
import { passoConjuracoes } from '../dist/src/game/spell-timers.js';
import {
  createRoots, createSeedGrenade, createSeedTotem, createTotem, ignite, onRoots, seedPose, seedPulses, totemPulses,
  tryShamanPoison,
} from '../dist/src/game/spell-effects.js';
import { FOES } from '../dist/src/game/bestiary.js';
import { SKILLS } from '../dist/src/game/skills.js';
import { stats } from '../dist/src/game/stats.js';
import { naHunt, poeInimigo, porSegundos } from './helpers/luta.js';
import { roteiro, semeado } from './helpers/random.js';

const skill = (id) => SKILLS.shaman.find((s) => s.id === id);
const BONECO = { id: 'Boneco' };
const perto = (a, b, nome = '') => assert.ok(Math.abs(a - b) < 1e-9, `${nome}: ${a} ≠ ${b}`);

test('a foe ignited twice keeps the stronger burn and the later timer; the burn waits for the next tick', () => {
  const jogo = naHunt('mage');
  const S = { ...stats(jogo), pen: 0.1 };
  // The Yeti is weak to fire (−0.45): penetration does nothing to a weakness.
  const yeti = poeInimigo(jogo, FOES.find((f) => f.id === 'Yeti'), 300, { hp: 1000 });
  ignite(yeti, 5, 2, 10);
  ignite(yeti, 3, 2, 10.5);
  assert.deepEqual(yeti.burning, { dps: 5, restante: 2, ini: 10.5 });
  jogo.relogio = 10.5;
  passoConjuracoes(jogo, S, roteiro([]));
  assert.equal(yeti.hp, 1000, 'applied this very tick');
  porSegundos(jogo, 3, () => passoConjuracoes(jogo, S, roteiro([])));
  perto(yeti.hp, 1000 - 5 * 2 * 1.45, 'two seconds of 5, plus 45 %');
  assert.equal(yeti.burning, null);
  assert.equal(jogo.pops.filter((p) => p.cor === '#ff983e').length, 13, 'shown every third tick (3 × 0.3625)');
  perto(jogo.hunt.dano, 14.5);
  // Nothing ignites a dying foe, and a burn of 0 is no burn.
  const caindo = poeInimigo(jogo, BONECO, 300, { morto: 0.1 });
  ignite(caindo, 5, 2, 11);
  ignite(yeti, 0, 2, 11);
  assert.deepEqual([caindo.burning, yeti.burning], [undefined, null]);
});

test('shaman poison: a 3 % draw on a living foe, 10 % of the base damage for 5 s; a burn drains first', () => {
  const jogo = naHunt('shaman');
  const S = stats(jogo);
  const foe = poeInimigo(jogo, BONECO, 300, { hp: 1000 });
  assert.equal(tryShamanPoison(foe, 20, 10, roteiro([0.03])), false);
  assert.equal(tryShamanPoison(foe, 20, 10, roteiro([0.029])), true);
  assert.deepEqual(foe.poisoned, { dps: 2, restante: 5, ini: 10 });
  assert.equal(tryShamanPoison(foe, 10, 10.2, roteiro([0])), true);
  assert.deepEqual(foe.poisoned, { dps: 2, restante: 5, ini: 10.2 }, 'the stronger dps stays');
  assert.equal(tryShamanPoison(foe, 0, 10, roteiro([])), false, 'no draw without damage');
  assert.equal(tryShamanPoison({ ...foe, sumiu: true }, 20, 10, roteiro([])), false);

  // A foe with 0.5 life left, burning and poisoned: the burn kills it and its poison is skipped.
  const fraco = poeInimigo(jogo, BONECO, 320, {
    hp: 0.05, burning: { dps: 10, restante: 2, ini: 0 }, poisoned: { dps: 10, restante: 2, ini: 0 },
  });
  jogo.relogio = 11;
  passoConjuracoes(jogo, S, semeado(6));
  assert.deepEqual([fraco.morto, fraco.poisoned.restante, jogo.killsNoStage], [0.45, 2, 1]);
  perto(foe.hp, 1000 - 2 * 0.05);
});

test('a healing totem: 6 pulses, 1 to 6 s after planting, 10 to 20 each, only within 180', () => {
  const jogo = naHunt('shaman', { hp: 10 });
  const S = { ...stats(jogo), maxHp: 1000 };
  jogo.fx.push(createTotem(151, 10, skill('healtotem')));
  const curas = [];
  // Draws 0 → 10 and 0.99 → 20.
  const random = roteiro([0, 0.99, 0.5, 0, 0, 0]);
  porSegundos(jogo, 8, (tick) => {
    const antes = jogo.heroi.hp;
    passoConjuracoes(jogo, S, random);
    if (jogo.heroi.hp > antes) curas.push([tick / 20, jogo.heroi.hp - antes]);
  });
  assert.deepEqual(curas, [[1, 10], [2, 20], [3, 15], [4, 10], [5, 10], [6, 10]]);
  assert.equal(jogo.hunt.cura, 75);
  assert.equal(jogo.fx.filter((e) => e.tipo === 'totemheal').length, 6);

  const longe = naHunt('shaman', { hp: 10 });
  longe.fx.push(createTotem(151 - 181, 10, skill('healtotem')));
  porSegundos(longe, 7, () => passoConjuracoes(longe, S, roteiro([])));
  assert.deepEqual([longe.heroi.hp, longe.fx[0].pulsos], [10, 6], 'the pulses go by, unfelt and undrawn');

  const t = createTotem(0, 0, skill('healtotem'));
  assert.equal(totemPulses(t, 100), 6, 'a late check still counts only six');
});

test('the storm totem throws seeds 1, 3 and 5 s after planting, at the foe nearest it within 320', () => {
  const totem = createSeedTotem(200, 10, skill('stormtotem'));
  const jogados = [];
  for (let t = 10; t <= 17.001; t += 0.05) {
    const n = seedPulses(totem, t);
    if (n) jogados.push([Math.round((t - 10) * 100) / 100, n]);
  }
  assert.deepEqual(jogados, [[1, 1], [3, 1], [5, 1]]);

  const jogo = naHunt('shaman', { nivel: 15 });
  const S = stats(jogo);
  const semente = createSeedTotem(200, 10, skill('stormtotem'));
  semente.damage = 40;
  jogo.fx.push(semente);
  const alvo = poeInimigo(jogo, BONECO, 480, { hp: 1000 });
  const vizinho = poeInimigo(jogo, BONECO, 530, { hp: 1000 });
  const fora = poeInimigo(jogo, BONECO, 540, { hp: 1000 });
  porSegundos(jogo, 1, () => passoConjuracoes(jogo, S, semeado(1)));
  const [granada] = jogo.fx.filter((e) => e.tipo === 'seedgrenade');
  assert.deepEqual([granada.x, granada.fromX, granada.voo, granada.damage, granada.detonado], [480, 200, 0.65, 40, false]);
  porSegundos(jogo, 0.65, () => passoConjuracoes(jogo, S, semeado(2)));
  assert.equal(granada.detonado, true);
  assert.deepEqual([alvo.hp, vizinho.hp, fora.hp], [960, 960, 1000], 'pure earth within 55 of the landing');
  assert.equal(jogo.fx.filter((e) => e.tipo === 'seedblast').length, 1);

  // Every foe beyond 320 of the totem: the next seed is lost.
  for (const f of jogo.inimigos) f.x += 300;
  porSegundos(jogo, 2, () => passoConjuracoes(jogo, S, semeado(3)));
  assert.equal(jogo.fx.filter((e) => e.tipo === 'seedgrenade').length, 1);
  assert.equal(semente.lancados, 2);
});

test('a seed flies a hop of 62 over a fall of 46', () => {
  const g = createSeedGrenade({ skill: 'stormtotem', x: 100, voo: 0.5, raio: 55, cor: '#fff' }, 300, 2);
  assert.deepEqual(seedPose(g, 2, 176), { x: 100, y: 130 });
  const meio = seedPose(g, 2.25, 176);
  assert.deepEqual([meio.x, Math.round(meio.y)], [200, 176 - 23 - 62]);
  assert.deepEqual(seedPose(g, 9, 176), { x: 300, y: 176 - Math.sin(Math.PI) * 62 });
  assert.equal(seedPose({ ...g, voo: 0 }, 2, 176).x, 300, 'no flight time lands at once');
});

test('roots grow to 145 in 0.6 s and pulse 10 times in 5 s on whoever stands on them', () => {
  const raizes = createRoots(163, 263, 10, skill('wildroots'));
  assert.deepEqual([raizes.dir, raizes.comprimento], [1, 145]);
  assert.equal(onRoots(raizes, 163 + 100, 10.3), false, 'half grown');
  assert.equal(onRoots(raizes, 163 + 100, 10.6), true);
  assert.equal(onRoots(raizes, 163 + 146, 12), false);
  assert.equal(onRoots(raizes, 160, 12), false, 'behind the origin');
  assert.equal(onRoots(raizes, 200, 15.01), false, 'after the end');
  assert.equal(createRoots(163, 1000, 0, skill('wildroots')).comprimento, 300);
  assert.equal(createRoots(163, 63, 0, skill('wildroots')).dir, -1);

  const jogo = naHunt('shaman', { nivel: 10 });
  const S = stats(jogo);
  raizes.damage = 5;
  jogo.fx.push(raizes);
  const junto = poeInimigo(jogo, BONECO, 213, { hp: 1000 });
  const ponta = poeInimigo(jogo, BONECO, 303, { hp: 1000 });
  porSegundos(jogo, 6, () => passoConjuracoes(jogo, S, semeado(4)));
  assert.equal(1000 - junto.hp, 10 * 5);
  assert.equal(1000 - ponta.hp, 9 * 5, 'the tip is reached only from the second pulse');
});
