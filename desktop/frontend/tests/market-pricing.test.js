import { test } from 'node:test';
import assert from 'node:assert/strict';
import { RARITIES } from '../dist/src/game/items.js';
import {
  aceitaNoNPC, custoDeposito, fracaoNPC, liquidoFeira, precoNPC, precoSugerido, precoValido, referencia, veredito,
} from '../dist/src/game/market/pricing.js';

const item = (rar, score) => ({ rar: RARITIES.find((r) => r.id === rar), score });

test('reference, merchant and suggested prices', () => {
  const comum = item('Common', 100);
  assert.equal(referencia(comum), 175);
  assert.equal(precoNPC(comum), 70);
  assert.equal(precoSugerido(comum), 161);
  assert.equal(custoDeposito(161), 2);
  assert.equal(liquidoFeira(161), 153);

  const raro = item('Rare', 200);
  assert.equal(referencia(raro), 455);
  assert.equal(precoNPC(raro), 155);

  // A worthless piece is still worth 12 on the market and 1 gold to the merchant.
  assert.equal(referencia(item('Common', 0)), 25);
  assert.equal(referencia({ rar: RARITIES[0], score: -50 }), 12);
  assert.equal(precoNPC({ rar: RARITIES[0], score: -50 }), 5);
});

test('the merchant pays less the rarer the item, and nothing for an unknown rarity', () => {
  assert.deepEqual(
    RARITIES.map((r) => fracaoNPC(r)),
    [0.4, 0.38, 0.36, 0.34, 0.32, 0.3, 0.28, 0.26, 0.24, 0.22, 0.22],
  );
  const estranho = { rar: { id: 'Mythic', mult: 9 }, score: 100 };
  assert.equal(aceitaNoNPC(estranho), false);
  assert.equal(precoNPC(estranho), 0);
  assert.equal(aceitaNoNPC({}), false);
});

test('deposit, commission and valid prices', () => {
  assert.equal(custoDeposito(49), 1);
  assert.equal(custoDeposito(1), 1);
  assert.equal(custoDeposito(1000), 10);
  assert.equal(liquidoFeira(1), 1);
  assert.equal(liquidoFeira(0), 0);
  for (const [preco, valido] of [[1, true], [100_000_000, true], [0, false], [1.5, false], [100_000_001, false], [Number.NaN, false], ['5', false]]) {
    assert.equal(precoValido(preco), valido, String(preco));
  }
});

test('verdicts by the ratio to the reference', () => {
  for (const [preco, txt] of [[75, 'pechincha'], [76, 'abaixo'], [95, 'abaixo'], [96, 'na media'], [112, 'na media'], [145, 'acima'], [146, 'caro']]) {
    assert.equal(veredito(preco, 100).txt, txt, String(preco));
  }
  assert.deepEqual(veredito(1, 0), { txt: 'na media', cor: '#9b8b9c' });
  assert.equal(veredito(10, 100).cor, '#7bb06a');
});
