import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  abrevia, createHunt, formataTempo, linhasInimigos, linhasRaridade, normalizaHunt, porHora, registraKill,
  registraLoot, resetHunt, resumo, tickHunt,
} from '../dist/src/game/hunt-analyser.js';

// Advances `h` by `n` ticks of `dt`, running `antes` before each one.
function ticks(h, n, dt, antes = () => {}) {
  for (let i = 0; i < n; i++) {
    antes(h);
    tickHunt(h, dt);
  }
}

test('a reset empties the record in place and stamps the start', () => {
  const h = createHunt();
  registraKill(h, 'Lobo', 10, 5);
  registraLoot(h, { rar: { id: 'Rare' } });
  tickHunt(h, 6);
  h.esquivas = 3;
  h.antigo = 'campo de outra versão';

  const mesmo = resetHunt(h, 1_700_000_000_000);
  assert.equal(mesmo, h, 'whoever holds the record sees the reset');
  assert.deepEqual(h, { ...createHunt(), inicio: 1_700_000_000_000 });

  assert.equal(resetHunt(createHunt(), NaN).inicio, 0);
  assert.equal(resetHunt(createHunt(), -5).inicio, 0);
  assert.deepEqual(resetHunt(undefined, 42), { ...createHunt(), inicio: 42 });
});

test('experience per hour is sampled every 5 s, even when 100 ticks of 0.05 s sum to just under 5', () => {
  const h = createHunt();
  h.xp = 100;
  ticks(h, 99, 0.05);
  assert.deepEqual(h.historicoXp, []);
  tickHunt(h, 0.05);
  assert.ok(h.segundos < 5, 'the binary sum stays below five');
  assert.deepEqual(h.historicoXp, [72000]);
  assert.equal(h.ultimaAmostra, h.segundos);
  ticks(h, 99, 0.05);
  assert.equal(h.historicoXp.length, 1);
  tickHunt(h, 0.05);
  assert.deepEqual(h.historicoXp, [72000, 36000]);

  // A long tick samples once, however many intervals it spans.
  tickHunt(h, 12);
  assert.deepEqual(h.historicoXp, [72000, 36000, 16364]);
});

test('the history keeps the last ten minutes: after 11 minutes the 12 oldest samples are gone', () => {
  const h = createHunt();
  // xp = t² makes the sample at t = 5k s worth 18000k per hour, so each sample names its time.
  ticks(h, 11 * 60 * 20, 0.05, (r) => {
    r.xp = (r.segundos + 0.05) ** 2;
  });
  assert.equal(h.historicoXp.length, 120);
  assert.deepEqual(h.historicoXp, Array.from({ length: 120 }, (_, i) => 18000 * (i + 13)));
  assert.ok(Math.abs(h.ultimaAmostra - 660) < 1e-6);
});

test('a tick copes with a record that lost its counters and ignores time that does not move forward', () => {
  const h = { xp: 3600 };
  tickHunt(h, 6);
  assert.deepEqual([h.segundos, h.ultimaAmostra, h.historicoXp], [6, 6, [2160000]]);

  for (const dt of [0, -3, NaN, Infinity, undefined]) tickHunt(h, dt);
  assert.deepEqual([h.segundos, h.historicoXp.length], [6, 1]);

  const semXp = { segundos: NaN, ultimaAmostra: 0, historicoXp: 'x' };
  tickHunt(semXp, 5);
  assert.deepEqual([semXp.segundos, semXp.historicoXp], [5, [0]]);
});

test('rates per hour are 0 under one second and rounded otherwise', () => {
  const casos = [
    // [value, seconds, per hour]
    [10, 0.5, 0],
    [10, 0, 0],
    [10, -20, 0],
    [10, 1, 36000],
    [100, 7200, 50],
    [1, 7, 514],
    [0, 100, 0],
    [NaN, 100, 0],
    [undefined, 100, 0],
    [10, NaN, 0],
    [10, Infinity, 0],
  ];
  for (const [valor, segundos, esperado] of casos) {
    assert.equal(porHora(valor, segundos), esperado, `${valor} in ${segundos} s`);
  }
});

test('kills are counted per foe name, hostile names included, most kills first', () => {
  const h = createHunt();
  const abates = [
    ['constructor', 1, 1], ['Lobo', 10, 5], ['__proto__', 20, 7], ['Lobo', 10, 6], ['toString', 3, 0],
    ['hasOwnProperty', 4, 2], ['__proto__', 20, 8], ['Lobo', 10, 0],
  ];
  for (const [nome, xp, ouro] of abates) registraKill(h, nome, xp, ouro);

  assert.deepEqual([h.kills, h.xp, h.ouro], [8, 78, 29]);
  assert.equal(Object.getPrototypeOf(h.porInimigo), Object.prototype);
  assert.equal({}.kills, undefined, 'nothing leaked into Object.prototype');
  assert.deepEqual(Object.keys(h.porInimigo), ['constructor', 'Lobo', '__proto__', 'toString', 'hasOwnProperty']);
  assert.deepEqual(linhasInimigos(h), [
    { nome: 'Lobo', kills: 3, xp: 30, ouro: 11 },
    { nome: '__proto__', kills: 2, xp: 40, ouro: 15 },
    // ties keep the order in which the foes were first killed
    { nome: 'constructor', kills: 1, xp: 1, ouro: 1 },
    { nome: 'toString', kills: 1, xp: 3, ouro: 0 },
    { nome: 'hasOwnProperty', kills: 1, xp: 4, ouro: 2 },
  ]);

  // The map survives a save: the hostile keys come back as plain keys and keep counting.
  const salvo = normalizaHunt(JSON.parse(JSON.stringify(h)));
  registraKill(salvo, '__proto__', 1, 1);
  assert.deepEqual(linhasInimigos(salvo)[1], { nome: '__proto__', kills: 3, xp: 41, ouro: 16 });
  assert.equal(Object.getPrototypeOf(salvo.porInimigo), Object.prototype);
});

test('a kill on an old record without counters or maps, or with bad gains, never makes NaN', () => {
  const h = { porInimigo: { Lobo: 7, Urso: { kills: 'x', xp: 2 } } };
  registraKill(h, 'Lobo', NaN, -4);
  registraKill(h, 'Urso', 5, undefined);
  registraKill(h, undefined, 1, 1);
  assert.deepEqual([h.kills, h.xp, h.ouro], [3, 6, 1]);
  assert.deepEqual(linhasInimigos(h), [
    { nome: 'Lobo', kills: 1, xp: 0, ouro: 0 },
    { nome: 'Urso', kills: 1, xp: 7, ouro: 0 },
    { nome: 'undefined', kills: 1, xp: 1, ouro: 1 },
  ]);

  const semMapa = { porInimigo: ['lista'] };
  registraKill(semMapa, 'Lobo', 1, 1);
  assert.deepEqual(semMapa.porInimigo, { Lobo: { kills: 1, xp: 1, ouro: 1 } });
});

test('drops are counted per rarity and listed rarest first by weight', () => {
  const h = createHunt();
  const drops = [
    { rar: { id: 'Common' } }, { rar: { id: 'Rare' } }, {}, null, { rar: { id: 'Fine' } },
    { rar: { id: 'Uncommon' } }, { rar: { id: 'Cosmic' } }, { rar: { id: '__proto__' } }, { rar: { id: 'constructor' } },
    { rar: { id: 7 } }, { rar: { id: 'Rare' } },
  ];
  for (const item of drops) registraLoot(h, item);

  assert.equal(h.baus, 11);
  assert.equal(Object.getPrototypeOf(h.porRaridade), Object.prototype);
  assert.deepEqual(
    Object.entries(h.porRaridade),
    [['Common', 4], ['Rare', 2], ['Fine', 1], ['Uncommon', 1], ['Cosmic', 1], ['__proto__', 1], ['constructor', 1]],
  );
  // Fine weighs less than Uncommon, so it lists first although it ranks lower.
  assert.deepEqual(linhasRaridade(h), [
    { id: 'Cosmic', nome: 'Cosmico', cor: '#ff5ad4', n: 1 },
    { id: 'Rare', nome: 'Raro', cor: '#5b93d6', n: 2 },
    { id: 'Fine', nome: 'Refinado', cor: '#9a93a4', n: 1 },
    { id: 'Uncommon', nome: 'Incomum', cor: '#6fae63', n: 1 },
    { id: 'Common', nome: 'Comum', cor: '#ece7f2', n: 4 },
  ]);
  assert.deepEqual(linhasRaridade({ porRaridade: { Rare: 0, Arcana: NaN, Beyond: 'x' } }), []);
  assert.deepEqual([linhasRaridade({}), linhasInimigos({})], [[], []]);
});

test('the summary: totals, hourly rates and damage per second', () => {
  const h = {
    ...createHunt(), segundos: 1800, xp: 5000, ouro: 300, ouroVendas: 200, kills: 90, dano: 9000.6,
    danoRecebido: 1799.5, cura: 400.4, baus: 12, mortes: 2, equipados: 3,
  };
  assert.deepEqual(resumo(h), {
    tempo: '30:00', xp: 5000, xpHora: 10000, ouro: 500, ouroHora: 1000, kills: 90, killsHora: 180,
    dano: 9001, dps: 5, danoRecebido: 1800, dpsRecebido: 1, cura: 400, baus: 12, bausHora: 24, mortes: 2, equipados: 3,
  });

  const curta = resumo({ ...h, segundos: 0.9 });
  assert.deepEqual([curta.dps, curta.dpsRecebido, curta.xpHora, curta.tempo], [0, 0, 0, '0:00']);

  // A record from an older save, with counters missing, sums to zeros.
  assert.deepEqual(resumo({ segundos: 60, dano: 120 }), {
    tempo: '1:00', xp: 0, xpHora: 0, ouro: 0, ouroHora: 0, kills: 0, killsHora: 0, dano: 120, dps: 2,
    danoRecebido: 0, dpsRecebido: 0, cura: 0, baus: 0, bausHora: 0, mortes: 0, equipados: 0,
  });
  assert.equal(resumo(undefined).tempo, '0:00');
});

test('times read as M:SS below an hour and H:MM:SS from it', () => {
  const casos = [
    [3725, '1:02:05'], [65, '1:05'], [0, '0:00'], [59.9, '0:59'], [600, '10:00'], [3599, '59:59'],
    [3600, '1:00:00'], [360000, '100:00:00'], [-5, '0:00'], [NaN, '0:00'], [Infinity, '0:00'],
  ];
  for (const [s, texto] of casos) assert.equal(formataTempo(s), texto, String(s));
});

test('numbers shrink to k, M and B past their thresholds and are grouped with points below 1e4', () => {
  const casos = [
    [0, '0'], [12.6, '13'], [999, '999'], [1234, '1.234'], [9999.4, '9.999'],
    [9999.5, '10.0k'], [12345, '12.3k'], [999_949, '999.9k'],
    [1e6, '1.00M'], [2_500_000, '2.50M'], [123_456_789, '123.46M'],
    [1e9, '1.00B'], [1.234e12, '1234.00B'],
    // a negative number is its size with a minus sign
    [-1234, '-1.234'], [-12345, '-12.3k'], [-2_500_000, '-2.50M'], [-1234.5, '-1.235'], [-0.4, '0'],
    [NaN, '0'], [Infinity, '0'], [undefined, '0'],
  ];
  for (const [n, texto] of casos) assert.equal(abrevia(n), texto, String(n));
});

test('a loaded record is rebuilt field by field, keeping only what is sound', () => {
  const historico = [...Array.from({ length: 125 }, (_, i) => i), 'x', null, NaN, Infinity];
  const salvo = JSON.parse(JSON.stringify({
    inicio: 1_700_000_000_000, segundos: 300, xp: -5, ouro: '12', ouroVendas: 40, dano: null, danoRecebido: Infinity,
    cura: 7, kills: 3, mortes: 1, baus: 2, equipados: 1, potions: 0, ultimaAmostra: 295,
    esquivas: 4, bloqueios: -1, golpesDuplos: 'dois', extra: 'fora',
    porInimigo: { Lobo: { kills: 2, xp: 'x', ouro: 3 }, Urso: 5, Rato: null },
    porRaridade: { Rare: 2, Fine: -1, Common: 'x' },
    recebidoPorTipo: ['fisico'],
    historicoXp: historico,
  }).replace('"Urso"', '"__proto__"'));
  const copia = structuredClone(salvo);

  const h = normalizaHunt(salvo);
  assert.deepEqual(salvo, copia, 'the loaded record is left alone');
  assert.deepEqual(h, {
    ...createHunt(),
    inicio: 1_700_000_000_000, segundos: 300, ouroVendas: 40, cura: 7, kills: 3, mortes: 1, baus: 2, equipados: 1,
    ultimaAmostra: 295, esquivas: 4,
    porInimigo: { Lobo: { kills: 2, xp: 0, ouro: 3 } },
    porRaridade: { Rare: 2 },
    historicoXp: Array.from({ length: 120 }, (_, i) => i + 5),
  });

  // Hostile keys stay plain own keys of an ordinary object.
  const hostil = normalizaHunt(JSON.parse('{"porInimigo":{"__proto__":{"kills":1,"xp":2,"ouro":3}},'
    + '"porRaridade":{"__proto__":4,"constructor":1},"recebidoPorTipo":{"__proto__":9}}'));
  assert.equal(Object.getPrototypeOf(hostil.porInimigo), Object.prototype);
  assert.deepEqual(Object.entries(hostil.porInimigo), [['__proto__', { kills: 1, xp: 2, ouro: 3 }]]);
  assert.deepEqual(Object.entries(hostil.porRaridade), [['__proto__', 4], ['constructor', 1]]);
  assert.deepEqual(Object.entries(hostil.recebidoPorTipo), [['__proto__', 9]]);

  // A last sample ahead of the session would stall sampling until the session caught up.
  assert.equal(normalizaHunt({ segundos: 10, ultimaAmostra: 500 }).ultimaAmostra, 10);
  for (const nada of [undefined, null, 'hunt', [1, 2]]) assert.deepEqual(normalizaHunt(nada), createHunt());
});
