import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fnv1a32, sementeDoId } from '../dist/src/game/seeded-random.js';

test('FNV-1a matches the published 32-bit vectors', () => {
  for (const [texto, hash] of [['', 0x811c9dc5], ['a', 0xe40c292c], ['foobar', 0xbf9cf968]]) {
    assert.equal(fnv1a32(texto), hash, JSON.stringify(texto));
  }
});

test('draws follow xorshift32 from the id hash', () => {
  // Expected values from an independent big-integer implementation.
  const cases = [
    ['', [0.5959, 0.4033, 0.2801]],
    ['it-7f3a', [0.7745, 0.0586, 0.0456]],
    [undefined, [0.5959, 0.4033, 0.2801]],
  ];
  for (const [id, esperado] of cases) {
    const sorteio = sementeDoId(id);
    assert.deepEqual([sorteio(), sorteio(), sorteio()], esperado, String(id));
  }
});

test('two sources from one id agree and stay in [0, 1)', () => {
  const a = sementeDoId('espada-41');
  const b = sementeDoId('espada-41');
  for (let i = 0; i < 1000; i++) {
    const x = a();
    assert.equal(x, b());
    assert.ok(x >= 0 && x < 1);
  }
});
