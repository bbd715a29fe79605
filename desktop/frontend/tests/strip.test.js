import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createWorld } from '../dist/src/game/state.js';
import { agoraDaFaixa, emOrdemDeTamanho, medidas } from '../dist/src/ui/strip.js';

test('the world on screen: zoom never below 1, equal on both axes, leftover split evenly', () => {
  const world = createWorld();
  assert.deepEqual(medidas(1080, 294, world), { dpr: 1, zoom: 1.5, largura: 1080, altura: 294, margemX: 135, margemY: 0 });
  const pequeno = medidas(500, 150, world);
  assert.equal(pequeno.zoom, 1);
  assert.deepEqual([pequeno.margemX, pequeno.margemY], [-20, -23]);
  const nitido = medidas(806, 294, world, 3);
  assert.deepEqual([nitido.dpr, nitido.largura, nitido.altura], [2, 1612, 588]);
});

test('the strip clock runs on from the last state for at most 0.35 s, only in a running hunt', () => {
  const jogo = { relogio: 10, rodando: true, recebidoEm: 1000, velocidade: 1.1, hideout: { location: 'dungeon' } };
  assert.equal(agoraDaFaixa(jogo, 1200), 10 + 0.2 * 1.1);
  assert.equal(agoraDaFaixa(jogo, 5000), 10 + 0.35 * 1.1);
  assert.equal(agoraDaFaixa(jogo, 900), 10);
  assert.equal(agoraDaFaixa({ ...jogo, hideout: { location: 'home' } }, 1200), 10);
  assert.equal(agoraDaFaixa({ ...jogo, rodando: false }, 1200), 10);
  assert.equal(agoraDaFaixa({ ...jogo, recebidoEm: undefined }, 1200), 10);
});

test('foes are drawn smallest first; equal sizes keep the server order', () => {
  const foes = [{ id: 1, size: 2 }, { id: 2, size: 1 }, { id: 3, size: 1 }, { id: 4 }, { id: 5, size: 1.5 }];
  assert.deepEqual(emOrdemDeTamanho(foes).map((f) => f.id), [2, 3, 4, 5, 1]);
});
