import { test } from 'node:test';
import assert from 'node:assert/strict';
import { FAIXAS_DE_OURO, faixaDeOuro, MULT_OURO_CHEFE, ouroDoAbate, RATES } from '../dist/src/game/gold.js';
import { roteiro, semeado } from './helpers/random.js';

// Just under 1: the last value a uniform source in [0, 1) can give.
const QUASE_UM = 1 - 2 ** -53;

test('the base rates and gold tables are fixed', () => {
  assert.deepEqual(RATES, { xp: 0.1, ouro: 1 });
  assert.equal(MULT_OURO_CHEFE, 3);
  assert.ok(Object.isFrozen(RATES) && Object.isFrozen(FAIXAS_DE_OURO) && FAIXAS_DE_OURO.every(Object.isFrozen));
});

test('tiers up to 3 pay 5..10 and higher tiers 12..30; a tier that is not a number counts as 1', () => {
  const casos = [
    [1, 5, 10], [3, 5, 10], [0, 5, 10], [4, 12, 30], [10, 12, 30], [99, 12, 30],
    [undefined, 5, 10], [null, 5, 10], [NaN, 5, 10], ['7', 5, 10], [{}, 5, 10],
  ];
  for (const [tier, min, max] of casos) {
    const f = faixaDeOuro(tier);
    assert.deepEqual([f.min, f.max], [min, max], String(tier));
  }
});

test('one draw per kill, and the ends of the draw give the ends of the range', () => {
  const casos = [
    // [tier, options, draw, gold]
    [3, {}, 0, 5],
    [3, {}, QUASE_UM, 10],
    [3, {}, 0.5, 8],
    [4, {}, 0, 12],
    [4, {}, QUASE_UM, 30],
    [2, { chefe: true }, 0, 15],
    [4, { chefe: true, gf: 0.5 }, 0, 54],
    [4, { chefe: true, gf: 0.5 }, QUASE_UM, 135],
    [4, { gf: 0.25 }, 0.5, 26], // 21 × 1.25 = 26.25
    [1, { gf: 0.1 }, 0, 6], // 5.5 rounds up
  ];
  for (const [tier, opcoes, u, ouro] of casos) {
    const random = roteiro([u]);
    assert.equal(ouroDoAbate(tier, { ...opcoes, random }), ouro, `${tier} ${JSON.stringify(opcoes)} ${u}`);
    assert.equal(random.restantes(), 0);
  }
});

test('over many seeds gold stays whole and inside the range, reaching both ends', () => {
  const casos = [
    [3, {}, 5, 10],
    [4, {}, 12, 30],
    [4, { chefe: true, gf: 0.5 }, 54, 135],
  ];
  for (const [tier, opcoes, min, max] of casos) {
    const vistos = new Set();
    for (let semente = 1; semente <= 2000; semente++) {
      const ouro = ouroDoAbate(tier, { ...opcoes, random: semeado(semente) });
      assert.ok(Number.isInteger(ouro) && ouro >= min && ouro <= max, `${tier}: ${ouro} from seed ${semente}`);
      vistos.add(ouro);
    }
    assert.ok(vistos.has(min) && vistos.has(max), `tier ${tier} reached ${min} and ${max}`);
  }
  // The default source is Math.random.
  for (let i = 0; i < 50; i++) {
    const ouro = ouroDoAbate(3);
    assert.ok(ouro >= 5 && ouro <= 10);
  }
});

test('extra gold that is not a finite number counts as none, and a penalty never takes gold away', () => {
  const casos = [
    [NaN, 20], [Infinity, 20], [-Infinity, 20], [undefined, 20], ['0.5', 20],
    [-0.5, 10], [-1, 0], [-3, 0],
  ];
  for (const [gf, ouro] of casos) {
    const r = ouroDoAbate(4, { gf, random: roteiro([8 / 19]) });
    assert.ok(Object.is(r, ouro), `gf ${gf}: ${r}`);
  }
});
