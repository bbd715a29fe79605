import { test } from 'node:test';
import assert from 'node:assert/strict';
import { aplicaVeneno, curaSobSangramento, ehInseto, tickSangramento } from '../dist/src/game/afflictions.js';
import { bossDoMapa, FOES } from '../dist/src/game/bestiary.js';
import { golpeNoHeroi } from '../dist/src/game/foe-blows.js';
import { passoDebuffs } from '../dist/src/game/hero-afflictions.js';
import { feriHeroi } from '../dist/src/game/hero-wounds.js';
import { stats } from '../dist/src/game/stats.js';
import { naHunt, poeInimigo } from './helpers/luta.js';
import { roteiro } from './helpers/random.js';

const ARANHA = FOES.find((f) => f.id === 'Aranha das cavernas');
const AMAZONA = FOES.find((f) => f.id === 'Amazona');
// A hero without armour, resistances or cut: whatever the mix, the damage is the attack itself.
const NU = { arm: 0, reducaoExtra: 0, resFogo: 0, resGelo: 0, resMagico: 0, resVeneno: 0, blk: 0, resProjetil: 0 };
const BONECO = { id: 'Boneco' };

function golpeia(t, { S: extra = {}, atk = 7, sorteios, jogo = naHunt('mage'), campos = {} } = {}) {
  const S = { ...stats(jogo), ...NU, ...extra };
  const f = poeInimigo(jogo, t, 200, { atk, ...campos });
  const random = roteiro(sorteios);
  const voltou = golpeNoHeroi(jogo, S, f, random);
  assert.equal(random.restantes(), 0, 'every scripted draw was made, and no more');
  return { jogo, f, voltou, numero: jogo.pops.at(-1) };
}

test("a foe's blow: double, block, projectile protection and boss bonus, with its number", () => {
  const casos = [
    // Only the spread draws here: 0.85 + 0.5 × 0.3 = 1.
    { t: BONECO, sorteios: [0.5], dano: 7, texto: '-7', cor: '#ff8f8f' },
    // Block: 7 × 0.5 = 3.5, rounded to 4.
    { t: BONECO, S: { blk: 0.3 }, sorteios: [0.29, 0.5], dano: 4, texto: '-4 bloqueio', cor: '#9fd8ff' },
    { t: BONECO, S: { blk: 0.3 }, sorteios: [0.3, 0.5], dano: 7, texto: '-7', cor: '#ff8f8f' },
    // The Great Yeti's double blow comes before the block; both together still show "x2".
    {
      t: bossDoMapa('frostpass', 1), S: { blk: 0.3 }, atk: 10, sorteios: [0.2, 0.1, 0.5],
      dano: 10, texto: '-10 x2', cor: '#8ff0ff', grande: true, duplos: 1, bloqueios: 1,
    },
    // An archer's arrows meet projectile protection: 10 × 0.6.
    { t: { ...AMAZONA, id: 'Boneco' }, S: { resProjetil: 0.4 }, atk: 10, sorteios: [0.5], dano: 6, texto: '-6' },
    // During "Coroa do eclipse" every blow is 1.22 times stronger.
    {
      t: bossDoMapa('eclipsecitadel', 1), campos: { boss: true, bossBuffUntil: 12 }, atk: 50,
      sorteios: [0.5], dano: 61, texto: '-61',
    },
    // The spread runs from 0.85 to 1.15 of the attack; below 0.5 in the end it still deals 1.
    { t: BONECO, atk: 100, sorteios: [0], dano: 85, texto: '-85' },
    { t: BONECO, atk: 0.1, sorteios: [0.99], dano: 1, texto: '-1' },
  ];
  for (const caso of casos) {
    const { jogo, numero, voltou } = golpeia(caso.t, caso);
    const nome = caso.texto;
    assert.equal(voltou, false);
    assert.equal(jogo.heroi.hp, 95 - caso.dano, `${nome}: a new mage starts with 95 life`);
    assert.equal(jogo.hunt.danoRecebido, caso.dano, nome);
    assert.deepEqual([numero.texto, numero.cor ?? '', numero.grande], [caso.texto, caso.cor ?? numero.cor, caso.grande ?? false]);
    assert.equal(jogo.hunt.golpesDuplos, caso.duplos, nome);
    assert.equal(jogo.hunt.bloqueios, caso.bloqueios ?? (caso.texto.includes('bloqueio') ? 1 : undefined), nome);
  }
});

test("a foe's blow is split by type in the analyser, after armour", () => {
  const jogo = naHunt('warrior');
  const S = stats(jogo);
  // Goblin: 80 % physical, 20 % fire. The warrior's 8.5 armour and 12 % cut.
  const f = poeInimigo(jogo, FOES.find((x) => x.id === 'Goblin'), 200, { atk: 100 });
  golpeNoHeroi(jogo, S, f, roteiro([0.5]));
  const a = 8.5 / 48.5 + 0.12;
  const fisico = 80 * (1 - a);
  const fogo = 20 * (1 - (4.25 / 44.25 + 0.12));
  const dano = Math.round(fisico + fogo);
  assert.equal(jogo.hunt.danoRecebido, dano);
  const porTipo = jogo.hunt.recebidoPorTipo;
  assert.ok(Math.abs(porTipo.fisico - (dano * fisico) / (fisico + fogo)) < 1e-9);
  assert.ok(Math.abs(porTipo.fisico + porTipo.fogo - dano) < 1e-9);
});

test("an insect's blow poisons, stacks with a 5 % draw and renews; it shows when the stacks rise", () => {
  assert.ok(ehInseto(ARANHA) && !ehInseto(BONECO) && !ehInseto(null));
  const { jogo } = golpeia(ARANHA, { atk: 20, sorteios: [0.5] });
  assert.deepEqual(jogo.heroi.veneno, { pilhas: 1, restante: 5, dps: 4, acum: 0 });
  assert.deepEqual([jogo.pops[0].texto, jogo.pops[0].cor, jogo.pops[0].grande], ['VENENO x1', '#8bd14a', true]);

  const h = { veneno: { pilhas: 1, restante: 2, dps: 4, acum: 0.5 } };
  assert.equal(aplicaVeneno(h, 10, roteiro([0.05])), 'renovou');
  assert.deepEqual(h.veneno, { pilhas: 1, restante: 5, dps: 4, acum: 0.5 }, 'the stronger dps stays');
  assert.equal(aplicaVeneno(h, 30, roteiro([0.04])), 'pilha');
  assert.deepEqual(h.veneno, { pilhas: 2, restante: 10, dps: 6, acum: 0.5 });
  assert.equal(aplicaVeneno(h, 30, roteiro([0.9])), 'renovou');
  assert.equal(h.veneno.restante, 10, 'a 10-s poison is not shortened');
  h.veneno.pilhas = 5;
  assert.equal(aplicaVeneno(h, 30, roteiro([0.01])), 'renovou', 'five stacks at most');

  // A blow that fells the hero does not poison.
  const morto = golpeia(ARANHA, { atk: 500, sorteios: [0.5] }).jogo;
  assert.equal(morto.heroi.veneno, null);
});

test('insect poison: 4 a second per stack from a 20-attack insect, paid by 3 and the rest at the end', () => {
  const jogo = naHunt('mage');
  const S = { ...stats(jogo), maxHp: 1000 };
  jogo.heroi.hp = 1000;
  aplicaVeneno(jogo.heroi, 20, roteiro([]));
  const pagos = [];
  for (let tick = 1; tick <= 101; tick++) {
    const antes = jogo.heroi.hp;
    passoDebuffs(jogo, S);
    if (jogo.heroi.hp < antes) pagos.push([tick, antes - jogo.heroi.hp]);
  }
  // 0.2 a tick reaches 3 after 0.75 s; 5 s give 20 in all, the last 2 on expiry.
  assert.deepEqual(pagos, [[15, 3], [30, 3], [45, 3], [60, 3], [75, 3], [90, 3], [100, 2]]);
  assert.equal(jogo.heroi.veneno, null);
  assert.deepEqual([jogo.pops[0].texto, jogo.pops[0].cor], ['-3 veneno', '#8bd14a']);
  assert.equal(jogo.hunt.recebidoPorTipo.veneno, 20);

  // Poison resistance and the fixed cut both lower it: 4 × 0.5 × 0.5 a second.
  const j2 = naHunt('mage');
  aplicaVeneno(j2.heroi, 20, roteiro([]));
  for (let i = 0; i < 100; i++) passoDebuffs(j2, { ...S, resVeneno: 0.5, reducaoExtra: 0.5 });
  assert.equal(j2.hunt.danoRecebido, 5);
});

test('the burn of "Chama das Dunas" is paid like poison and is typed as fire; the slow runs out', () => {
  const jogo = naHunt('mage');
  const S = { ...stats(jogo), maxHp: 1000 };
  Object.assign(jogo.heroi, { hp: 1000, queima: { restante: 4, dps: 10, acum: 0 }, lento: { restante: 4, as: 0.25 } });
  let ticks = 0;
  while (jogo.heroi.queima && ticks < 200) {
    passoDebuffs(jogo, S);
    ticks++;
  }
  // 0.5 a tick: 3 every 6 ticks, 40 over the 80 ticks of 4 s.
  assert.equal(ticks, 80);
  assert.equal(jogo.heroi.hp, 960);
  assert.equal(jogo.heroi.lento, null, 'the slow of the same length ended with it');
  assert.equal(jogo.hunt.recebidoPorTipo.fogo, 40);
  assert.ok(jogo.pops.every((p) => p.cor === '#ff9a3c' && p.texto.endsWith(' queimadura')));
  // Fire resistance counts against it.
  jogo.heroi.queima = { restante: 4, dps: 10, acum: 0 };
  for (let i = 0; i < 80; i++) passoDebuffs(jogo, { ...S, resFogo: 0.75 });
  assert.equal(jogo.heroi.hp, 950);
});

test('a fallen hero loses every affliction at once', () => {
  const jogo = naHunt('mage');
  delete jogo.hideout;
  Object.assign(jogo.heroi, {
    morto: 1, lento: { restante: 3, as: 0.25 }, queima: { restante: 2, dps: 9, acum: 2 },
    veneno: { pilhas: 2, restante: 4, dps: 4, acum: 1 },
  });
  assert.equal(passoDebuffs(jogo, stats(jogo)), false);
  assert.deepEqual([jogo.heroi.lento, jogo.heroi.queima, jogo.heroi.veneno], [null, null, null]);
});

test('a fall in a hunt sends the hero home without the backpack; on the preview pages it lies down', () => {
  const jogo = naHunt('warrior');
  jogo.inv.mochila[0] = { id: 'a' };
  jogo.inv.mochila[5] = { id: 'b' };
  jogo.heroi.veneno = { pilhas: 1, restante: 3, dps: 2, acum: 0 };
  poeInimigo(jogo, BONECO, 200);
  const S = stats(jogo);
  assert.equal(feriHeroi(jogo, S, 500, { magico: 500 }), true);
  assert.equal(jogo.hideout.location, 'home');
  assert.equal(jogo.rodando, false);
  assert.equal(jogo.hideout.lastResult,
    'Você caiu. 2 itens da mochila foram perdidos. Equipamentos e baú estão seguros.');
  assert.ok(jogo.inv.mochila.every((i) => i === null));
  assert.deepEqual([jogo.heroi.hp, jogo.heroi.morto, jogo.heroi.estado, jogo.heroi.veneno], [S.maxHp, 0, 'idle', null]);
  assert.deepEqual([jogo.inimigos.length, jogo.hunt.mortes, jogo.hunt.danoRecebido], [0, 1, 500]);
  assert.equal(jogo.log[0].html, '<b class="bad">Heroi caiu</b> no stage 1');

  const previa = naHunt('warrior');
  delete previa.hideout;
  assert.equal(feriHeroi(previa, S, 500, { fisico: 500 }), false);
  assert.deepEqual([previa.heroi.morto, previa.heroi.hp, previa.heroi.estado], [2, 0, 'dead']);
  // More damage while down counts, but does not fell the hero twice.
  assert.equal(feriHeroi(previa, S, 30, { fisico: 30 }), false);
  assert.deepEqual([previa.hunt.mortes, previa.hunt.danoRecebido, previa.heroi.hp], [1, 530, -30]);
});

test('bleeding: the whole interval counts, a negative resistance worsens it, healing is halved meanwhile', () => {
  const alvo = { res: { sangue: -0.5 }, sangria: { pilhas: 1, dps: 10, restante: 0.05 } };
  assert.equal(curaSobSangramento(alvo, 10), 5);
  assert.ok(Math.abs(tickSangramento(alvo, 0.05) - 0.75) < 1e-12);
  assert.deepEqual(alvo.sangria, { pilhas: 0, dps: 0, restante: 0 });
  assert.equal(tickSangramento(alvo, 0.05), 0);
  assert.equal(curaSobSangramento(alvo, 10), 10);
});
