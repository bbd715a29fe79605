import { test } from 'node:test';
import assert from 'node:assert/strict';
import { acerta, passoSangramento } from '../dist/src/game/foe-hits.js';
import { bossDoMapa, FOES } from '../dist/src/game/bestiary.js';
import { stats } from '../dist/src/game/stats.js';
import { naHunt, poeInimigo } from './helpers/luta.js';
import { roteiro, roteiroEntaoSemente, semeado } from './helpers/random.js';

const foe = (id) => FOES.find((f) => f.id === id);
const GOBLIN = foe('Goblin');
const YETI = foe('Yeti');
const meio = (n) => new Array(n).fill(0.5);

// A level-1 warrior: no penetration, no armour ignore, no bleed, no life steal.
function golpe(pacote, { t = YETI, crit = false, estilo, S: extra = {}, campos = {}, sorteios = 8 } = {}) {
  const jogo = naHunt('warrior');
  const S = { ...stats(jogo), ...extra };
  const f = poeInimigo(jogo, t, 300, { hp: 1000, ...campos });
  const random = roteiro(meio(sorteios));
  const dano = acerta(jogo, S, f, pacote, crit, estilo, random);
  assert.equal(random.restantes(), 0, 'every scripted draw was made, and no more');
  return { jogo, f, dano, numero: jogo.pops.at(-1) };
}

test('each part of a packet meets the resistance of its type; the largest elemental part colours the number', () => {
  const casos = [
    // Yeti: physical .35, fire −.45. 100 physical → 65; 20 fire → 29.
    { pacote: { fisico: 100, fogo: 20 }, dano: 94, cor: '#e0763f' },
    // Penetration lowers the 0.35 to 0.25 and leaves the weakness alone.
    { pacote: { fisico: 100, fogo: 20 }, S: { pen: 0.1 }, dano: 104, cor: '#e0763f' },
    // A physical part of 0.4 still deals 1.
    { pacote: { fisico: 0.4, fogo: 0 }, dano: 1, cor: '#ffe9f0' },
    { pacote: { fisico: 10 }, crit: true, dano: 7, cor: '#ffd257', sorteios: 18 },
    // Fire and earth of 10 against no resistance: a tie keeps the first in the packet's order.
    { pacote: { fisico: 0, fogo: 10, terra: 10 }, t: { id: 'Boneco' }, dano: 20, cor: '#e0763f' },
    // The frostpass boss at tier 1 has 16 armour and 0.40 physical resistance: 100 × 40/56 × 0.6.
    { pacote: { fisico: 100 }, t: bossDoMapa('frostpass', 1), dano: 43, cor: '#ffe9f0' },
    // Half of the blow passes its armour: 100 × (0.5 × 40/56 + 0.5) × 0.6 = 51.4.
    { pacote: { fisico: 100 }, t: bossDoMapa('frostpass', 1), S: { armorIgnore: 0.5 }, dano: 51, cor: '#ffe9f0' },
  ];
  for (const { dano, cor, ...caso } of casos) {
    const r = golpe(caso.pacote, caso);
    assert.equal(r.dano, dano, JSON.stringify(caso.pacote));
    assert.equal(r.f.hp, 1000 - dano);
    assert.equal(r.jogo.hunt.dano, dano);
    assert.deepEqual([r.numero.texto, r.numero.cor, r.numero.grande], [String(dano), cor, Boolean(caso.crit)]);
  }
});

test('a styled skill hit: the dodge draw first, a large number in its colour, its mark and a bigger burst', () => {
  const estilo = { cor: '#8fd3ff', skill: 'lamina' };
  // Draws: dodge (0.5 ≥ the Goblin's 0.12), then 9 sparks of two draws.
  const { jogo, dano, numero } = golpe({ fisico: 30 }, { t: GOBLIN, estilo, sorteios: 1 + 18 });
  assert.equal(dano, 30);
  assert.deepEqual([numero.cor, numero.grande], ['#8fd3ff', true]);
  const [marca] = jogo.fx;
  assert.deepEqual([marca.tipo, marca.skill, marca.ini, marca.dur, marca.y], ['acerto', 'lamina', 10, 0.32, 176 - 24 * 0.78]);
  assert.equal(jogo.particulas.length, 9);

  // The same hit dodged: one draw, the word, and nothing else.
  const j2 = naHunt('warrior');
  const f = poeInimigo(j2, GOBLIN, 300);
  assert.equal(acerta(j2, stats(j2), f, { fisico: 30 }, false, estilo, roteiro([0.11])), 0);
  assert.deepEqual([f.hp, j2.hunt.esquivas, j2.pops[0].texto, j2.pops[0].cor], [38, 1, 'ESQUIVOU', '#cfd8e3']);
  // A boss dodges 5 % of skills; a foe outside the bestiary never does, so it draws nothing.
  const chefe = poeInimigo(j2, bossDoMapa('sunscar', 1), 320, { boss: true });
  assert.equal(acerta(j2, stats(j2), chefe, { fisico: 30 }, false, estilo, roteiro([0.04])), 0);
  const boneco = poeInimigo(j2, { id: 'Boneco' }, 340);
  assert.ok(acerta(j2, stats(j2), boneco, { fisico: 30 }, false, estilo, roteiro(meio(18))) > 0);
});

test('a hit on a foe that is dying, gone, off the strip, or after going home does nothing', () => {
  const jogo = naHunt('warrior');
  const S = stats(jogo);
  const casos = [
    poeInimigo(jogo, GOBLIN, 300, { morto: 0.2 }),
    poeInimigo(jogo, GOBLIN, 300, { sumiu: true }),
    { ...jogo.inimigos[0], morto: 0, id: 99 },
  ];
  for (const f of casos) assert.equal(acerta(jogo, S, f, { fisico: 50 }, false, undefined, roteiro([])), 0);
  const vivo = poeInimigo(jogo, GOBLIN, 300);
  jogo.hideout.location = 'home';
  assert.equal(acerta(jogo, S, vivo, { fisico: 50 }, false, undefined, roteiro([])), 0);
  assert.deepEqual([vivo.hp, jogo.pops.length, jogo.hunt.dano], [38, 0, 0]);
});

test('a blow that empties the foe hands it to the kill step once', () => {
  const jogo = naHunt('warrior');
  const f = poeInimigo(jogo, GOBLIN, 300, { hp: 30 });
  acerta(jogo, stats(jogo), f, { fisico: 50 }, false, undefined, semeado(1));
  assert.deepEqual([f.morto, jogo.killsNoStage, jogo.hunt.kills], [0.45, 1, 1]);
  assert.equal(acerta(jogo, stats(jogo), f, { fisico: 50 }, false, undefined, roteiro([])), 0);
  assert.deepEqual([jogo.killsNoStage, jogo.hunt.kills], [1, 1]);
});

test("the barbarian's hits open a 5-s bleed of 35 % (1..20 a second) that never stacks", () => {
  const jogo = naHunt('barbaro');
  const S = stats(jogo);
  const f = poeInimigo(jogo, { id: 'Boneco' }, 200);
  // Draws: 4 sparks of two, then the trait's 0.5 chance.
  acerta(jogo, S, f, { fisico: 100 }, false, undefined, roteiro([...meio(8), 0.49]));
  assert.deepEqual(f.sangria, { pilhas: 1, dps: 20, restante: 5 }, '35 is held at 20');
  acerta(jogo, S, f, { fisico: 10 }, false, undefined, roteiro([...meio(8), 0.1]));
  assert.deepEqual(f.sangria, { pilhas: 1, dps: 20, restante: 5 }, 'a second bleed changes nothing');
  f.sangria = { pilhas: 0, dps: 0, restante: 0 };
  acerta(jogo, S, f, { fisico: 10 }, false, undefined, roteiro([...meio(8), 0.1]));
  assert.deepEqual(f.sangria, { pilhas: 1, dps: 3.5, restante: 5 }, 'once it ended, a new one opens');

  // Draw 0.5 misses the trait's chance; the spin's certain bleed still draws once.
  const g = poeInimigo(jogo, { id: 'Boneco' }, 220);
  acerta(jogo, S, g, { fisico: 10 }, false, undefined, roteiro([...meio(8), 0.5]));
  assert.equal(g.sangria, null);
  acerta(jogo, S, g, { fisico: 10 }, false, { cor: '#e0263a', skill: 'giro', sangra: true }, roteiro([0.9, ...meio(18), 0.99]));
  assert.deepEqual(g.sangria, { pilhas: 1, dps: 3.5, restante: 5 });

  // Without the trait, bleed from items: 22 % of the blow, but never below 1 a second.
  const w = naHunt('warrior');
  const h = poeInimigo(w, { id: 'Boneco' }, 200);
  acerta(w, { ...stats(w), sang: 0.1 }, h, { fisico: 2 }, false, undefined, roteiro([...meio(8), 0.05]));
  assert.equal(h.sangria.dps, 1);
});

test('bleeding foes lose 20 a second through their resistance, shown as it adds up to 1', () => {
  const jogo = naHunt('barbaro');
  const S = stats(jogo);
  // The Sombra resists 85 % of bleeding: 20 × 0.05 × 0.15 = 0.15 a tick.
  const sombra = poeInimigo(jogo, FOES.find((x) => x.id === 'Sombra'), 250, {
    hp: 1000, sangria: { pilhas: 1, dps: 20, restante: 5 },
  });
  const boneco = poeInimigo(jogo, { id: 'Boneco' }, 260, { hp: 1000, sangria: { pilhas: 1, dps: 20, restante: 5 } });
  const random = roteiro(meio(200));
  for (let i = 0; i < 110; i++) passoSangramento(jogo, S, random);
  assert.ok(Math.abs(boneco.hp - 900) < 1e-9, `5 s of 20 is 100 (${boneco.hp})`);
  assert.ok(Math.abs(sombra.hp - 985) < 1e-9);
  assert.equal(boneco.sangria.restante, 0);
  const numeros = jogo.pops.filter((p) => p.cor === '#d1466f');
  assert.equal(numeros.length, 100 + 14, 'one a tick for the dummy, one every 7 ticks (1.05) for the Sombra');
  assert.equal(random.restantes(), 200 - numeros.length, 'each number draws its offset, nothing else draws');
});

test('a bleed that drains a foe hands it to the kill step', () => {
  const jogo = naHunt('barbaro');
  const f = poeInimigo(jogo, { id: 'Boneco' }, 200, { hp: 0.5, sangria: { pilhas: 1, dps: 20, restante: 5 } });
  passoSangramento(jogo, stats(jogo), semeado(1));
  assert.deepEqual([f.morto, jogo.killsNoStage], [0.45, 1]);
});

test('life steal heals up to the maximum and counts only what it healed; a fallen hero drinks nothing', () => {
  const { jogo } = golpe({ fisico: 100 }, { t: { id: 'Boneco' }, S: { ls: 0.1, maxHp: 135 } });
  assert.deepEqual([jogo.heroi.hp, jogo.hunt.cura], [135, 5], 'round(100 × 0.1) = 10, 5 of it fits');
  const caido = golpe({ fisico: 100 }, { t: { id: 'Boneco' }, S: { ls: 0.1 } }).jogo;
  caido.heroi.morto = 1;
  caido.heroi.hp = 0;
  const f = poeInimigo(caido, { id: 'Boneco' }, 200);
  acerta(caido, { ...stats(caido), ls: 0.1 }, f, { fisico: 100 }, false, undefined, roteiro(meio(8)));
  assert.equal(caido.heroi.hp, 0);
});

test("the shaman's basic hit may poison, after the foe loses the blow", () => {
  const jogo = naHunt('shaman');
  const S = stats(jogo);
  const f = poeInimigo(jogo, { id: 'Boneco' }, 300);
  // A coloured spell bolt is styled but carries no skill: no dodge draw; the poison draw comes
  // before the 9 sparks.
  acerta(jogo, S, f, { fisico: 0, terra: 20 }, false, { cor: '#8bd984' }, roteiro([0.02, ...meio(18)]));
  assert.deepEqual(f.poisoned, { dps: S.dmg * 0.1, restante: 5, ini: 10 });
  assert.ok(jogo.pops.some((p) => p.texto === 'VENENO' && p.cor === '#9bdb65'));
  // A killing blow cannot poison, and makes no poison draw: a draw of 0 would have poisoned.
  const g = poeInimigo(jogo, { id: 'Boneco' }, 320, { hp: 5 });
  acerta(jogo, S, g, { terra: 20 }, false, { cor: '#8bd984' }, roteiroEntaoSemente(new Array(19).fill(0), 1));
  assert.equal(g.poisoned, undefined);
});
