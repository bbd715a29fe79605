import { test } from 'node:test';
import assert from 'node:assert/strict';
import { executaSkill, explodeVirote } from '../dist/src/game/skill-cast.js';
import { FOES } from '../dist/src/game/bestiary.js';
import { SKILLS } from '../dist/src/game/skills.js';
import { stats } from '../dist/src/game/stats.js';
import { naHunt, poeInimigo } from './helpers/luta.js';
import { roteiro, roteiroEntaoSemente, semeado } from './helpers/random.js';

const skill = (id) => Object.values(SKILLS).flat().find((s) => s.id === id);
const BONECO = { id: 'Boneco' };
const GOBLIN = FOES.find((f) => f.id === 'Goblin');
const meio = (n) => new Array(n).fill(0.5);
const perto = (a, b, nome = '') => assert.ok(Math.abs(a - b) < 1e-9, `${nome}: ${a} ≠ ${b}`);
const tipos = (jogo) => jogo.fx.map((e) => e.tipo);

/** A hero of `cls` at `nivel` with its stats, the clock at 10 and the hero at 151 facing right. */
function heroi(cls, nivel = 10) {
  const jogo = naHunt(cls, { nivel });
  return { jogo, S: stats(jogo) };
}

test('fireballs spread over the foes in range, nearest first, 0.12 s apart, and carry their burn', () => {
  const { jogo, S } = heroi('mage');
  const longe = poeInimigo(jogo, BONECO, 300);
  const perto1 = poeInimigo(jogo, BONECO, 250);
  poeInimigo(jogo, BONECO, 500); // 349 away: beyond the range 235 + 80
  const random = roteiro(meio(6));
  executaSkill(jogo, S, skill('firetriple'), perto1, random);
  assert.equal(random.restantes(), 0, 'a critical and a spread draw per ball');
  assert.deepEqual(jogo.tiros.map((t) => [t.foe, t.espera, t.ordem]), [[perto1, 0, 0], [longe, 0.12, 1], [perto1, 0.24, 2]]);
  const [bola] = jogo.tiros;
  // Spell origin at scale 2: 151 + 40, 176 − 62; aimed 24 above the ground for size 1.
  assert.deepEqual([bola.x, bola.y, bola.fromX, bola.fromY, bola.aimY, bola.dir], [191, 114, 191, 114, 152, 1]);
  assert.deepEqual([bola.spd, bola.vida, bola.visual, bola.cor, bola.skill, bola.burnDuration], [390, 2.2, 'fireball', '#ff6538', 'firetriple', 2]);
  assert.deepEqual(Object.keys(bola.pacote), ['fogo'], 'the whole blow turns into fire');
  // 0.85 × Energy bonus on a blow of spread 1.01.
  perto(bola.pacote.fogo, S.dmg * 1.01 * 0.85 * S.skill, 'power');
  perto(bola.burnDps, S.dmg * 0.12 * S.skill, 'burn');
  assert.deepEqual(tipos(jogo), ['lanca']);
});

test('a skill that finds nothing to act on gives back its cooldown and, for a caster, its mana', () => {
  const { jogo, S } = heroi('mage');
  Object.assign(jogo.heroi, { mana: 5, recarga: { firetriple: 10, fireball: 2 } });
  poeInimigo(jogo, BONECO, 600);
  executaSkill(jogo, S, skill('firetriple'), jogo.inimigos[0], roteiro([]));
  assert.deepEqual(jogo.heroi.recarga, { fireball: 2 });
  assert.equal(jogo.heroi.mana, 30, '5 + 25');
  assert.equal(jogo.tiros.length + jogo.fx.length, 0);

  const w = heroi('warrior');
  const morto = poeInimigo(w.jogo, GOBLIN, 200, { morto: 0.3 });
  w.jogo.heroi.recarga = { escudo: 12 };
  executaSkill(w.jogo, w.S, skill('escudo'), morto, roteiro([]));
  assert.deepEqual(w.jogo.heroi.recarga, {}, "the shield's 12 s come back");
  assert.equal(w.jogo.heroi.mana, undefined, 'no mana for the warrior');
  executaSkill(w.jogo, w.S, { ...skill('escudo'), tipo: 'nada' }, poeInimigo(w.jogo, GOBLIN, 200), roteiro([]));
  assert.deepEqual(w.jogo.fx, [], 'an unknown kind refunds');
});

test('"Lamina Cortante" and "Flecha Perfurante" go out even when their target died', () => {
  const { jogo, S } = heroi('warrior');
  executaSkill(jogo, S, skill('lamina'), null, roteiro(meio(2)));
  const [lamina] = jogo.golpes;
  assert.deepEqual(
    [lamina.skill, lamina.visual, lamina.x, lamina.y, lamina.dir, lamina.spd, lamina.resta, lamina.ignora, lamina.atingidos],
    ['lamina', 'lamina', 163, 150, 1, 420, 260, 0, []],
  );
  const a = heroi('archer');
  executaSkill(a.jogo, a.S, skill('perfurante'), poeInimigo(a.jogo, GOBLIN, 300), roteiro(meio(2)));
  const [flecha] = a.jogo.golpes;
  assert.deepEqual([flecha.y, flecha.spd, flecha.resta, flecha.ignora], [146, 620, 300, 0.3]);
  assert.deepEqual(tipos(a.jogo), ['lanca']);
});

test('"Golpe de Escudo" hits at once and stuns for 1.5 s, even when dodged, but not a foe it killed', () => {
  const casos = [
    // [dodge draw, foe life, stunned, hit]
    [0.5, 1000, 1.5, true],
    [0.05, 1000, 1.5, false],
    [0.5, 10, 0, true],
  ];
  for (const [esquiva, hp, atordoado, acertou] of casos) {
    const { jogo, S } = heroi('warrior');
    const alvo = poeInimigo(jogo, GOBLIN, 200, { hp });
    executaSkill(jogo, S, skill('escudo'), alvo, roteiroEntaoSemente([0.5, 0.5, esquiva], 1));
    assert.equal(alvo.atordoado, atordoado, `dodge ${esquiva}, life ${hp}`);
    assert.equal(alvo.hp < hp, acertou);
    assert.deepEqual(tipos(jogo).filter((t) => t !== 'acerto'), ['impacto', 'lanca']);
    assert.equal(jogo.pops.some((p) => p.texto === 'ATORDOADO'), atordoado > 0);
    assert.ok(jogo.tremor >= 3);
  }
});

test('"Tiro Triplo": one arrow per foe, nearest first, extra arrows back to the nearest', () => {
  const { jogo, S } = heroi('archer');
  const b = poeInimigo(jogo, BONECO, 320);
  const a = poeInimigo(jogo, BONECO, 260);
  executaSkill(jogo, S, skill('triplo'), a, roteiro(meio(6)));
  assert.deepEqual(
    jogo.tiros.map((t) => [t.foe, t.x, t.y, t.espera, Math.round(t.vida * 100) / 100, t.arco, t.visual, t.spd]),
    [[a, 165, 141, 0, 1.6, 16, 'triplo', 560], [b, 165, 146, 0.06, 1.66, 4, 'triplo', 560],
      [a, 165, 151, 0.12, 1.72, -9, 'triplo', 560]],
  );
});

test('"Chuva de Virotes" marks the area and schedules three waves at 0.55, 0.75 and 0.95 s', () => {
  const { jogo, S } = heroi('crossbowman');
  const alvo = poeInimigo(jogo, BONECO, 330);
  executaSkill(jogo, S, skill('chuva'), alvo, roteiro(meio(6)));
  const [chuva] = jogo.fx;
  assert.deepEqual([chuva.tipo, chuva.x, chuva.atraso, chuva.raio], ['chuva', 330, 0.55, 62]);
  perto(chuva.dur, 0.55 + 0.6 + 0.35);
  assert.deepEqual(jogo.agendados.map((e) => [Math.round(e.em * 100) / 100, e.x, e.raio, e.feito]),
    [[10.55, 330, 62, false], [10.75, 330, 62, false], [10.95, 330, 62, false]]);
});

test('"Virote Explosivo" carries a fire charge and bursts on everyone else around the target', () => {
  const { jogo, S } = heroi('crossbowman');
  const alvo = poeInimigo(jogo, BONECO, 300);
  const vizinho = poeInimigo(jogo, BONECO, 350);
  const longe = poeInimigo(jogo, BONECO, 360);
  const caindo = poeInimigo(jogo, BONECO, 310, { morto: 0.2 });
  executaSkill(jogo, S, skill('explosivo'), alvo, roteiro(meio(2)));
  const [virote] = jogo.tiros;
  // Bolt origin at scale 2 and look height 1: 151 + 46, 176 − 76.
  assert.deepEqual([virote.x, virote.y, virote.bolt, virote.spd, virote.vida], [197, 100, true, 420, 1.6]);
  perto(virote.pacote.fogo, S.dmg * 0.5 * S.skill, 'fire charge');
  assert.deepEqual(virote.explode, { raio: 55, mult: S.skill });

  explodeVirote(jogo, S, virote, semeado(3));
  assert.equal(alvo.hp, 1000, 'the target takes only its own bolt');
  assert.ok(vizinho.hp < 1000);
  assert.deepEqual([longe.hp, caindo.hp], [1000, 1000]);
  assert.equal(jogo.fx.filter((e) => e.tipo === 'explosao').length, 1);
  assert.equal(jogo.tremor, 3.5);
});

test('"Furia" and "Giro Sangrento"', () => {
  const { jogo, S } = heroi('barbaro');
  executaSkill(jogo, S, skill('furia'), null, roteiro([]));
  assert.deepEqual([jogo.heroi.buffs, jogo.heroi.flash, tipos(jogo)], [{ furia: 5 }, 0.6, ['furia', 'lanca']]);

  const perto1 = poeInimigo(jogo, BONECO, 211);
  const atras = poeInimigo(jogo, BONECO, 101);
  const fora = poeInimigo(jogo, BONECO, 222);
  executaSkill(jogo, S, skill('giro'), perto1, semeado(5));
  assert.ok(perto1.sangria && atras.sangria, 'the spin bleeds everyone it hits, behind the hero too');
  assert.deepEqual([fora.hp, fora.sangria], [1000, null]);
  assert.ok(tipos(jogo).includes('giro'));
});

test('totems and roots: one of each at a time, placed around the hero', () => {
  const { jogo, S } = heroi('shaman', 15);
  const alvo = poeInimigo(jogo, BONECO, 263);
  executaSkill(jogo, S, skill('healtotem'), alvo, roteiro([]));
  executaSkill(jogo, S, skill('healtotem'), alvo, roteiro([]));
  executaSkill(jogo, S, skill('wildroots'), alvo, roteiro([]));
  executaSkill(jogo, S, skill('stormtotem'), alvo, roteiro([]));
  const por = Object.fromEntries(jogo.fx.filter((e) => e.tipo !== 'lanca').map((e) => [e.tipo, e]));
  assert.equal(jogo.fx.filter((e) => e.tipo === 'totem').length, 1);
  assert.equal(por.totem.x, 96, '55 behind the hero');
  // Roots from 12 in front of the hero toward a target 100 beyond: 145 long.
  assert.deepEqual([por.roots.x, por.roots.dir, por.roots.comprimento, por.roots.proximo], [163, 1, 145, 10.5]);
  perto(por.roots.damage, S.dmg * 0.25 * S.skill);
  assert.equal(por.seedtotem.x, 199, '48 in front');
  perto(por.seedtotem.damage, S.dmg * 0.25 * S.skill);
  assert.equal(tipos(jogo).filter((t) => t === 'lanca').length, 3, 'the storm totem makes no release mark');
});
