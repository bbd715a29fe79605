import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  chanceDoTier, dropPolicy, EGIDE_DROP, egidePodeCair, FAIXA_POR_TIER, faixaDoDrop, faixaDoTier, RARIDADE_ALTA,
  rollsDrop,
} from '../dist/src/game/drops.js';
import { indiceDaRaridade } from '../dist/src/game/items.js';
import { rollItem } from '../dist/src/game/item-gen.js';
import { roteiro, semeado } from './helpers/random.js';

const banda = (min, max = min) => ({ min, max });

test('the chest chance falls with the tier in whole points, to a floor of 1 %', () => {
  const monstro = [0.14, 0.14, 0.08, 0.04, 0.03, 0.02, 0.01, 0.01, 0.01, 0.01, 0.01];
  const chefe = [0.16, 0.16, 0.15, 0.14, 0.13, 0.12, 0.11, 0.1, 0.09, 0.08, 0.07];
  for (let tier = 0; tier <= 10; tier++) {
    // strict equality: 0.14, not 0.13999999999999999
    assert.equal(chanceDoTier(tier), monstro[tier], `monster ${tier}`);
    assert.equal(chanceDoTier(tier, true), chefe[tier], `boss ${tier}`);
  }
  const casos = [
    // [tier, monster, boss]
    [11, 0.01, 0.06],
    [15, 0.01, 0.02],
    [16, 0.01, 0.01],
    [1e12, 0.01, 0.01],
    [3.9, 0.04, 0.14],
    [-3, 0.14, 0.16],
    [NaN, 0.14, 0.16],
    [Infinity, 0.14, 0.16],
    ['5', 0.14, 0.16],
    [undefined, 0.14, 0.16],
  ];
  for (const [tier, m, b] of casos) {
    assert.deepEqual([chanceDoTier(tier), chanceDoTier(tier, true)], [m, b], String(tier));
  }
});

test('each tier has its band: held to 0..10, a non-number reads as tier 1', () => {
  const esperadas = [
    banda('Common', 'Fine'), banda('Common', 'Fine'), banda('Uncommon'), banda('Uncommon'),
    banda('Legendary', 'Beyond'), banda('Immortal', 'Beyond'), banda('Arcana', 'Beyond'),
    banda('Beyond'), banda('Beyond'), banda('Beyond'), banda('Beyond'),
  ];
  assert.deepEqual(FAIXA_POR_TIER, esperadas);
  for (const { min, max } of [...FAIXA_POR_TIER, RARIDADE_ALTA.faixa, EGIDE_DROP.faixa]) {
    assert.ok(indiceDaRaridade(min) >= 0 && indiceDaRaridade(min) <= indiceDaRaridade(max), `${min}-${max}`);
  }
  const casos = [[99, 10], [-3, 0], [NaN, 1], [Infinity, 1], [6.7, 6], [undefined, 1]];
  for (const [tier, igual] of casos) assert.equal(faixaDoTier(tier), FAIXA_POR_TIER[igual], String(tier));
  assert.deepEqual(EGIDE_DROP, { chance: 0.02, faixa: banda('Divine', 'Cosmic') });
});

test('a boss never drops below Uncommon; the high band comes with tier 7', () => {
  const casos = [
    // [tier, boss, band, high band?]
    [0, true, banda('Uncommon'), false],
    [1, true, banda('Uncommon'), false],
    [1, false, banda('Common', 'Fine'), false],
    [3, true, banda('Uncommon'), false],
    [4, true, banda('Legendary', 'Beyond'), false],
    [6, false, banda('Arcana', 'Beyond'), false],
    [6.9, true, banda('Arcana', 'Beyond'), false],
    [7, false, banda('Beyond'), true],
    [7, true, banda('Beyond'), true],
    [99, false, banda('Beyond'), true],
    [NaN, true, banda('Uncommon'), false],
    [Infinity, false, banda('Common', 'Fine'), false],
  ];
  for (const [tier, boss, faixa, alta] of casos) {
    const politica = dropPolicy(tier, boss);
    const rotulo = `${tier} ${boss}`;
    assert.deepEqual(politica.faixa, faixa, rotulo);
    assert.equal(politica.chance, chanceDoTier(tier, boss), rotulo);
    assert.equal('alta' in politica, alta, rotulo);
    if (alta) assert.deepEqual(politica.alta, { chance: 0.02, faixa: banda('Celestial', 'Cosmic') }, rotulo);
  }
  assert.deepEqual(Object.keys(dropPolicy(8)), ['chance', 'faixa', 'alta']);
});

test('a drop draws for the high band only when the policy has one', () => {
  const alta = dropPolicy(7);
  const casos = [
    // [policy, draws, band]
    [alta, [0.0199], banda('Celestial', 'Cosmic')],
    [alta, [0.02], banda('Beyond')],
    [dropPolicy(6, true), [], banda('Arcana', 'Beyond')],
    [dropPolicy(1), [], banda('Common', 'Fine')],
  ];
  for (const [politica, draws, faixa] of casos) {
    const random = roteiro(draws);
    assert.deepEqual(faixaDoDrop(politica, random), faixa, JSON.stringify(draws));
    assert.equal(random.restantes(), 0);
  }

  const casosDeRolagem = [[0.0399, true], [0.04, false], [0, true]];
  for (const [draw, cai] of casosDeRolagem) {
    const random = roteiro([draw]);
    assert.equal(rollsDrop(dropPolicy(3), random), cai, String(draw));
    assert.equal(random.restantes(), 0);
  }
  assert.equal(rollsDrop(EGIDE_DROP, roteiro([0.0199])), true);
});

test('the unique chest piece can fall only from tier 7', () => {
  const casos = [[6, false], [6.99, false], [7, true], [10, true], [NaN, false], [Infinity, false], ['7', false]];
  for (const [tier, pode] of casos) assert.equal(egidePodeCair(tier), pode, String(tier));
});

test('over many seeds, dropped items keep to the band of their tier, the high band only from tier 7', () => {
  for (let tier = 1; tier <= 10; tier++) {
    for (const boss of [false, true]) {
      const politica = dropPolicy(tier, boss);
      const random = semeado(tier * 2 + Number(boss));
      const vistas = new Set();
      for (let i = 0; i < 400; i++) {
        const faixa = faixaDoDrop(politica, random);
        const item = rollItem(tier * 2, 'warrior', null, { faixa, random, id: `d${i}` });
        const r = indiceDaRaridade(item.rar.id);
        const dentro = (f) => r >= indiceDaRaridade(f.min) && r <= indiceDaRaridade(f.max);
        assert.ok(dentro(politica.faixa) || (politica.alta && dentro(politica.alta.faixa)),
          `tier ${tier}${boss ? ' boss' : ''}: ${item.rar.id}`);
        vistas.add(item.rar.id);
      }
      if (boss) assert.ok(!vistas.has('Common') && !vistas.has('Fine'), `tier ${tier} boss`);
      assert.ok(!vistas.has('Rare'), 'Rare never drops');
      const alta = [...vistas].some((id) => indiceDaRaridade(id) >= indiceDaRaridade('Celestial'));
      assert.equal(alta, tier >= 7, `tier ${tier}${boss ? ' boss' : ''}: the high band`);
    }
  }
});
