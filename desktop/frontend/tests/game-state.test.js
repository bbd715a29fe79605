import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  ABATES_ATE_CHEFE, ALTURA_FAIXA, clearCombat, createGame, createWorld, CRIT_MAX, efeitoExpirado, logar,
  rolaMundo, TICK,
} from '../dist/src/game/state.js';
import { CLASS_IDS } from '../dist/src/game/classes.js';
import { noNivelMaximo, xpParaNivel } from '../dist/src/game/levels.js';

test('constants and the standard strip', () => {
  assert.deepEqual([TICK, ALTURA_FAIXA, ABATES_ATE_CHEFE, CRIT_MAX], [0.05, 196, 33, 0.3]);
  assert.deepEqual(createWorld(), { w: 540, h: 196, chao: 176, scroll: 0, ancora: 151 });
  assert.deepEqual(createWorld(800, 300), { w: 800, h: 300, chao: 280, scroll: 0, ancora: 224 });
});

test('a new record holds its fields in creation order, at home and not running', () => {
  const jogo = createGame();
  assert.deepEqual(Object.keys(jogo), [
    'world', 'hideout', 'mapId', 'cls', 'heroi', 'inimigos', 'tiros', 'pops', 'particulas', 'baus', 'log',
    'stage', 'killsNoStage', 'esperaSpawn', 'tremor', 'rodando', 'velocidade', 'autoEquipar', 'inv', 'hunt',
    'potions', 'relogio', 'fx', 'golpes', 'agendados', 'seqId', 'aoMudarInventario', 'aoLogar',
  ]);
  assert.equal(jogo.hideout.location, 'home');
  assert.equal(jogo.hideout.huntIndex, 0);
  assert.equal(jogo.mapId, 'rainwood');
  assert.equal(jogo.rodando, false);
  assert.equal(jogo.velocidade, 1.1);
  assert.equal(jogo.inv.mochila.length, 32);
  assert.deepEqual(Object.keys(jogo.inv.equipado).length, 15);
  const h = jogo.heroi;
  assert.deepEqual(
    [h.cls, h.x, h.hp, h.nivel, h.xp, h.xpProx, h.pontos, h.estado, h.face],
    ['warrior', 151, 130, 1, 0, 26, 0, 'idle', 1],
  );
  assert.deepEqual(h.attr, { forca: 10, agilidade: 10, vitalidade: 10, energia: 10, sorte: 0, confiabilidade: 0 });
});

test('an unknown class id plays as the warrior but the record keeps the id', () => {
  for (const id of ['paladino', 'constructor', '__proto__', 'toString']) {
    const jogo = createGame(id);
    assert.equal(jogo.cls, id);
    assert.equal(jogo.heroi.cls, 'warrior', id);
    assert.equal(jogo.heroi.hp, 130, id);
  }
  assert.equal(createGame('mage').heroi.hp, 95);
});

test('two records share no nested state', () => {
  const a = createGame();
  const b = createGame();
  a.heroi.attr.forca = 50;
  a.inv.mochila[0] = { id: 'x' };
  a.hideout.completed[0] = 3;
  assert.equal(b.heroi.attr.forca, 10);
  assert.equal(b.inv.mochila[0], null);
  assert.equal(b.hideout.completed[0], 0);
});

test('the record survives JSON for every class', () => {
  for (const cls of CLASS_IDS) {
    const jogo = createGame(cls);
    assert.deepEqual(JSON.parse(JSON.stringify(jogo)), jogo, cls);
  }
});

test('experience per level, infinite at the cap', () => {
  const casos = [[1, 26], [2, 46], [3, 80], [5, 196], [10, 775], [20, 3258], [100, Infinity], [140, Infinity]];
  for (const [nivel, xp] of casos) assert.equal(xpParaNivel(nivel), xp, `nivel ${nivel}`);
  assert.ok(Number.isFinite(xpParaNivel(99)));
});

test('a hero at the cap is still at the cap after JSON turned Infinity into null', () => {
  const jogo = createGame();
  Object.assign(jogo.heroi, { nivel: 100, xpProx: xpParaNivel(100) });
  const lido = JSON.parse(JSON.stringify(jogo));
  assert.equal(lido.heroi.xpProx, null);
  const casos = [
    [{ nivel: 100, xpProx: null }, true],
    [{ nivel: 100, xpProx: Infinity }, true],
    [{ nivel: 40, xpProx: null }, true],
    [{ nivel: 99, xpProx: xpParaNivel(99) }, false],
    [{ nivel: 1, xpProx: 26 }, false],
  ];
  assert.equal(noNivelMaximo(lido.heroi), true);
  for (const [heroi, esperado] of casos) assert.equal(noNivelMaximo(heroi), esperado, JSON.stringify(heroi));
});

test('the log keeps the newest 120 lines, stamps the given time and tells the callback', () => {
  const jogo = createGame();
  let chamadas = 0;
  jogo.aoLogar = () => chamadas++;
  for (let i = 1; i <= 121; i++) logar(jogo, `<span class="dim">${i}</span>`, 1000 + i);
  assert.equal(jogo.log.length, 120);
  assert.deepEqual(jogo.log[0], { t: 1121, html: '<span class="dim">121</span>' });
  assert.equal(jogo.log.at(-1).html, '<span class="dim">2</span>');
  assert.equal(chamadas, 121);
});

test('clearing combat empties the strip and readies the hero, old records included', () => {
  const jogo = createGame('mage');
  for (const lista of ['inimigos', 'tiros', 'pops', 'particulas', 'baus', 'fx', 'golpes', 'agendados']) {
    jogo[lista].push({ x: 1 });
  }
  Object.assign(jogo, { killsNoStage: 20, esperaSpawn: 1, tremor: 3, subBossSpawned: true });
  Object.assign(jogo.heroi, {
    estado: 'dead', anim: { role: 'run' }, at: 2, cd: 1, morto: 1.5, flash: 0.4, skillPendente: 'furia',
    recarga: { furia: 3 }, buffs: { furia: 2 }, mana: 4,
  });
  const antigo = createGame();
  delete antigo.fx;
  delete antigo.golpes;
  delete antigo.agendados;
  delete antigo.heroi.recarga;
  delete antigo.heroi.buffs;

  for (const g of [jogo, antigo]) {
    clearCombat(g);
    for (const lista of ['inimigos', 'tiros', 'pops', 'particulas', 'baus', 'fx', 'golpes', 'agendados']) {
      assert.deepEqual(g[lista], [], lista);
    }
    assert.deepEqual([g.killsNoStage, g.esperaSpawn, g.tremor, g.subBossSpawned], [0, 0, 0, false]);
    const h = g.heroi;
    assert.deepEqual(
      [h.estado, h.anim, h.at, h.cd, h.morto, h.flash, h.skillPendente, h.recarga, h.buffs, h.mana],
      ['idle', null, 0, 0, 0, 0, null, {}, {}, null],
    );
  }
});

test('an effect lasts its duration on a clock made of summed ticks', () => {
  let relogio = 0;
  const em = {};
  for (let i = 1; i <= 208; i++) {
    relogio += TICK;
    em[i] = relogio;
  }
  const efeito = { tipo: 'lanca', ini: em[200], dur: 0.35 };
  assert.ok(Math.abs(em[200] - 10) < 1e-9);
  assert.equal(efeitoExpirado(efeito, em[207]), false, 'at 10.35');
  assert.equal(efeitoExpirado(efeito, em[208]), true, 'at 10.40');
  assert.equal(efeitoExpirado({ ini: 10, dur: 0.35 }, 10.35 + 5e-8), false);
  assert.equal(efeitoExpirado({ ini: 10, dur: 0.35 }, 10.35 + 2e-7), true);
});

test('the world moves instead of the hero', () => {
  const jogo = createGame();
  jogo.inimigos.push({ id: 1, x: 300 });
  jogo.tiros.push({ x: 200, fromX: 160, bolt: true });
  jogo.baus.push({ x: 250 });
  jogo.golpes.push({ x: 180 });
  jogo.agendados.push({ x: 320 });
  jogo.fx.push({ tipo: 'seedgrenade', x: 400, fromX: 300 }, { tipo: 'lanca', ini: 0, dur: 0.35 });
  rolaMundo(jogo, 5);
  assert.equal(jogo.world.scroll, 5);
  assert.equal(jogo.inimigos[0].x, 295);
  assert.deepEqual([jogo.tiros[0].x, jogo.tiros[0].fromX], [195, 155]);
  assert.deepEqual([jogo.baus[0].x, jogo.golpes[0].x, jogo.agendados[0].x], [245, 175, 315]);
  assert.deepEqual([jogo.fx[0].x, jogo.fx[0].fromX], [395, 295]);
  assert.equal('x' in jogo.fx[1], false);
  assert.equal(jogo.heroi.x, 151);
});
