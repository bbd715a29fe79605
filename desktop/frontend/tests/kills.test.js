import { test } from 'node:test';
import assert from 'node:assert/strict';
import { entregaLoot, mata } from '../dist/src/game/kills.js';
import { bossDoMapa, FOES } from '../dist/src/game/bestiary.js';
import { spiderSubBoss } from '../dist/src/game/encounters.js';
import { HUNTS } from '../dist/src/game/hunts.js';
import { xpParaNivel } from '../dist/src/game/levels.js';
import { stats } from '../dist/src/game/stats.js';
import { naHunt, poeInimigo } from './helpers/luta.js';
import { roteiroEntaoSemente, semeado } from './helpers/random.js';
import { peca } from './helpers/pecas.js';

const GOBLIN = FOES.find((f) => f.id === 'Goblin');
const perto = (a, b, nome = '') => assert.ok(Math.abs(a - b) < 1e-9, `${nome}: ${a} ≠ ${b}`);
const FAISCAS = new Array(24).fill(0.5);
// Draws of a common kill: gold, 12 sparks, the jewel (0.5: none), the chest (0.99: none).
const semNada = (ouro = 0.5) => roteiroEntaoSemente([ouro, ...FAISCAS, 0.5, 0.99], 9);

test('experience by act, kept fractional, and gold of the tier', () => {
  const casos = [
    // [stage, experience: 13 × 1.14^(stage − 1) × 0.1]
    [1, 1.3],
    [3, 13 * 1.14 ** 2 * 0.1],
  ];
  for (const [stage, xp] of casos) {
    const jogo = naHunt('warrior', { xp: 0 });
    jogo.stage = stage;
    const foe = poeInimigo(jogo, GOBLIN, 300);
    mata(jogo, stats(jogo), foe, semNada(0));
    perto(jogo.heroi.xp, xp, `stage ${stage}`);
    assert.deepEqual([foe.morto, jogo.killsNoStage, jogo.inv.ouro, jogo.hunt.kills], [0.45, 1, 5, 1], 'the lowest gold of tier 1');
    perto(jogo.hunt.porInimigo.Goblin.xp, xp);
    assert.equal(jogo.particulas.length, 12);
  }
});

test('one kill can give several levels, one point each, and stops at the cap', () => {
  const jogo = naHunt('warrior', { xp: 25.5 });
  // 800 × 0.1 = 80 more: 26 for level 2 and 46 for level 3 leave 33.5, short of the 80 of level 4.
  const foe = poeInimigo(jogo, { ...GOBLIN, xp: 800 }, 300);
  mata(jogo, stats(jogo), foe, semNada());
  assert.deepEqual([xpParaNivel(1), xpParaNivel(2), xpParaNivel(3)], [26, 46, 80]);
  assert.equal(jogo.heroi.nivel, 3);
  perto(jogo.heroi.xp, 33.5);
  assert.equal(jogo.heroi.xpProx, 80);
  assert.deepEqual([jogo.heroi.pontos, jogo.heroi.flash, jogo.heroi.hp], [2, 1, stats(jogo).maxHp]);
  assert.equal(jogo.pops.filter((p) => p.texto === 'LEVEL UP').length, 2);
  assert.equal(jogo.log[0].html, '<b class="gold">Level 3</b> <span class="dim">+1 ponto</span>');

  const velho = naHunt('warrior', { nivel: 99, xp: 0, xpProx: 10 });
  mata(velho, stats(velho), poeInimigo(velho, { ...GOBLIN, xp: 5000 }, 300), semNada());
  assert.deepEqual([velho.heroi.nivel, velho.heroi.xp, velho.heroi.xpProx], [100, 0, Infinity]);
  assert.equal(velho.log[0].html, '<b class="gold">Nivel maximo</b>');
  mata(velho, stats(velho), poeInimigo(velho, GOBLIN, 300), semNada());
  assert.deepEqual([velho.heroi.xp, velho.heroi.xpProx], [0, Infinity]);
  // A capped hero read back from JSON has a null requirement and still gains nothing.
  const doFio = naHunt('warrior', { nivel: 100, xp: 0, xpProx: null });
  mata(doFio, stats(doFio), poeInimigo(doFio, GOBLIN, 300), semNada());
  assert.deepEqual([doFio.heroi.xp, doFio.heroi.xpProx], [0, Infinity]);
});

test('a jewel drops apart from the chest, into a normalised stock', () => {
  const jogo = naHunt('warrior');
  jogo.joias = { darkness: 'x', __proto__: null };
  const foe = poeInimigo(jogo, GOBLIN, 300);
  // The jewel draw 0.001 gives one; 0.6 (not below 0.25) makes it Darkness.
  mata(jogo, stats(jogo), foe, roteiroEntaoSemente([0.5, ...FAISCAS, 0.001, 0.6, 0.99], 3));
  assert.deepEqual(jogo.joias, { darkness: 1, blessing: 0 });
  assert.equal(jogo.joiasColetadas, 1);
  assert.deepEqual([jogo.pops.at(-1).texto, jogo.pops.at(-1).cor], ['ESCURIDÃO', '#9b7bd6']);
  assert.equal(jogo.log[0].html, '<b style="color:#9b7bd6">Joia da Escuridão</b> <span class="dim">caiu!</span>');
});

test("a chest roll with the hero's luck; during a hunt the item goes to the backpack", () => {
  const jogo = naHunt('warrior');
  const S = { ...stats(jogo), sorte: 0.005 };
  const foe = poeInimigo(jogo, GOBLIN, 300);
  // 0.1449 misses the 14 % door but not 14.5 %.
  mata(jogo, S, foe, roteiroEntaoSemente([0.5, ...FAISCAS, 0.5, 0.1449], 4));
  const item = jogo.inv.mochila.find(Boolean);
  assert.ok(item, 'in the backpack');
  assert.ok(['Common', 'Fine'].includes(item.rar.id), 'the band of tier 1');
  assert.match(item.id, /^it_[0-9a-z]+_[0-9a-z]+$/);
  assert.deepEqual([jogo.baus.length, jogo.baus[0].x, jogo.baus[0].y, jogo.hunt.baus], [1, 300, 168, 1]);
  assert.equal(jogo.inv.equipado.weapon, null, 'never equipped during an expedition');
  assert.ok(jogo.log[0].html.endsWith('<span class="dim">na mochila</span>'));

  const semSorte = naHunt('warrior');
  mata(semSorte, stats(semSorte), poeInimigo(semSorte, GOBLIN, 300), roteiroEntaoSemente([0.5, ...FAISCAS, 0.5, 0.1449], 4));
  assert.ok(semSorte.inv.mochila.every((i) => i === null));
});

test('a full backpack leaves the item behind, but the chest is still seen and counted', () => {
  const jogo = naHunt('warrior');
  for (let i = 0; i < 8; i++) jogo.inv.mochila[i] = peca(`m${i}`, 'ring');
  const foe = poeInimigo(jogo, GOBLIN, 300);
  assert.equal(entregaLoot(jogo, foe, peca('novo', 'ring')), 'descartou');
  assert.deepEqual([jogo.baus.length, jogo.hunt.baus, jogo.inv.mochila.some((i) => i?.id === 'novo')], [1, 1, false]);
  assert.equal(jogo.log[0].html,
    '<span class="dim">Mochila cheia: item deixado na dungeon. Extraia para guardar o loot.</span>');
});

test('outside a hunt the loot rules place the item; names enter the log as plain text', () => {
  const jogo = naHunt('warrior');
  delete jogo.hideout;
  let avisos = 0;
  jogo.aoMudarInventario = () => avisos++;
  const foe = poeInimigo(jogo, GOBLIN, 300);
  const raro = peca('<img src=x onerror=alert(1)>', 'weapon', { stats: { dmg: 5 }, score: 50, rar: { id: 'Immortal' } });
  raro.nome = '<img src=x onerror=alert(1)>';
  assert.equal(entregaLoot(jogo, foe, raro), 'equipou');
  assert.equal(jogo.log[0].html, '<b style="color:#d1466f">&lt;img src=x onerror=alert(1)&gt;</b> equipado');
  assert.deepEqual([jogo.hunt.equipados, jogo.tremor, jogo.pops.at(-1).texto, avisos], [1, 6, 'IMORTAL', 1]);
  // A worse item of a full backpack is sold: its value goes to the gold and the analyser.
  for (let i = 0; i < 8; i++) jogo.inv.mochila[i] = peca(`m${i}`, 'ring', { valor: 50 });
  const pior = peca('pior', 'weapon', { score: 1, valor: 7 });
  pior.nome = 'Faca & "cia"';
  assert.equal(entregaLoot(jogo, foe, pior), 'vendeu');
  assert.equal(jogo.hunt.ouroVendas, 7);
  assert.equal(jogo.log[0].html, '<span class="dim">Faca &amp; &quot;cia&quot; vendido &middot; +7 ouro</span>');
});

test('the boss completes the hunt; without a hideout the act advances instead', () => {
  const jogo = naHunt('warrior');
  jogo.hideout.autoNext = false;
  const boss = poeInimigo(jogo, bossDoMapa('rainwood', 1), 300, { boss: true });
  mata(jogo, stats(jogo), boss, semeado(5));
  assert.deepEqual([jogo.hideout.location, jogo.hideout.completed[0], jogo.hideout.unlocked], ['home', 1, 1]);
  assert.ok(jogo.inv.ouro >= 15 && jogo.inv.ouro <= 30, 'three times the tier-1 range');

  const previa = naHunt('warrior');
  delete previa.hideout;
  previa.killsNoStage = 33;
  mata(previa, stats(previa), poeInimigo(previa, bossDoMapa('rainwood', 1), 300, { boss: true }), semeado(6));
  assert.deepEqual([previa.stage, previa.killsNoStage], [2, 0]);
  assert.equal(previa.log[0].html, '<b class="steel">Ato avanca</b> &rarr; stage 2');
});

test('the sub-boss pays no gold, rolls only its ring and never ends the hunt', () => {
  const jogo = naHunt('warrior');
  const sunscar = HUNTS.findIndex((h) => h.id === 'sunscar');
  Object.assign(jogo, { mapId: 'sunscar' });
  jogo.hideout.huntIndex = sunscar;
  const aranha = poeInimigo(jogo, spiderSubBoss('sunscar', 1), 300, { boss: true, subBoss: true });
  // No gold draw; 12 sparks; the jewel; the ring (0.07), its hand, the id, then the item.
  mata(jogo, stats(jogo), aranha, roteiroEntaoSemente([...FAISCAS, 0.5, 0.07, 0.2], 7));
  const anel = jogo.inv.mochila.find(Boolean);
  assert.deepEqual([anel.slot, anel.rar.id, jogo.inv.ouro], ['ringL', 'Uncommon', 0]);
  assert.deepEqual([jogo.hideout.location, jogo.hideout.completed[sunscar]], ['dungeon', 0]);
});

test('from tier 7 a boss also rolls the unique chest piece', () => {
  const jogo = naHunt('warrior');
  const indice = HUNTS.findIndex((h) => h.id === 'rainwood-t7');
  Object.assign(jogo, { mapId: 'rainwood', stage: HUNTS[indice].stage });
  Object.assign(jogo.hideout, { huntIndex: indice, unlocked: indice, autoNext: false });
  const boss = poeInimigo(jogo, bossDoMapa('rainwood', 7), 300, { boss: true });
  // Gold, sparks, jewel, chest (0.99: none), then the unique piece at 0.01.
  mata(jogo, stats(jogo), boss, roteiroEntaoSemente([0.5, ...FAISCAS, 0.5, 0.99, 0.01], 8));
  assert.ok(jogo.log.some((l) => l.html.includes('Egide do Firmamento</b> <span class="dim">caiu do chefe!</span>')));
  assert.equal(jogo.hideout.location, 'home', 'the hunt was completed after the loot');
});
