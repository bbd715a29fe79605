import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createCanvas } from '@napi-rs/canvas';
import { pixel } from './helpers/node-canvas.js';
import { resumo } from '../dist/src/game/hunt-analyser.js';
import { celulasDoResumo, desenhaGrafico, pontosDoGrafico } from '../dist/src/ui/analyser.js';

// Half an hour of hunting.
const sessao = {
  segundos: 1800,
  xp: 12345,
  ouro: 2000,
  ouroVendas: 500,
  kills: 90,
  baus: 7,
  dano: 54321.4,
  danoRecebido: 9000,
  cura: 1234.6,
  mortes: 2,
  equipados: 3,
};

test('the cells show the session totals and rates, abbreviated except the deaths', () => {
  const celulas = celulasDoResumo(resumo(sessao)).map((c) => [c.rotulo, c.cor, c.valor, c.taxa]);
  assert.deepEqual(celulas, [
    ['Experiencia', '#6f9bd1', '12.3k', '24.7k/h'],
    // gold counts the automatic sales too
    ['Ouro', '#e3a44b', '2.500', '5.000/h'],
    ['Abates', '#d1466f', '90', '180/h'],
    ['Baus', '#c8b28a', '7', '14/h'],
    ['Dano dado', '#e07a7a', '54.3k', '30/s'],
    ['Dano levado', '#8b6f9c', '9.000', '5/s'],
    ['Cura', '#7bb06a', '1.235', ''],
    ['Mortes', '#9b8b9c', '2', '3 equip.'],
  ]);

  const muitas = celulasDoResumo(resumo({ ...sessao, mortes: 12345 })).at(-1);
  assert.equal(muitas.valor, '12345');
  // Under a second no rate is taken.
  const inicio = celulasDoResumo(resumo({ ...sessao, segundos: 0.5 }));
  assert.deepEqual(inicio.map((c) => c.taxa).slice(0, 6), ['0/h', '0/h', '0/h', '0/h', '0/s', '0/s']);
});

test('chart geometry: samples spread one pixel in from the sides and scaled to the largest', () => {
  assert.deepEqual(pontosDoGrafico([0, 50, 100], 300, 34), [
    { x: 1, y: 32 },
    { x: 150, y: 17.5 },
    { x: 299, y: 3 },
  ]);
  // All zero: the scale is at least 1, so the line lies on the floor.
  assert.deepEqual(pontosDoGrafico([0, 0], 100, 34).map((p) => p.y), [32, 32]);
  for (const poucas of [[], [5000], undefined]) assert.equal(pontosDoGrafico(poucas, 300, 34), null);
});

test('the chart: one sample paints only the background; two draw the line and mark the last', () => {
  const fundo = [0x0f, 0x0c, 0x13, 255];
  const canvas = createCanvas(10, 10);
  desenhaGrafico(canvas, [7200]);
  assert.equal(canvas.width, 300);
  assert.equal(canvas.height, 34);
  for (const [x, y] of [[0, 0], [150, 17], [299, 33], [297, 31]]) assert.deepEqual(pixel(canvas, x, y), fundo);

  desenhaGrafico(canvas, [0, 7200]);
  // The last sample sits at (299, 3): its 3 × 3 mark spans x 297..299, y 1..3.
  for (const [x, y] of [[297, 1], [299, 3]]) assert.deepEqual(pixel(canvas, x, y), [0xa9, 0xc8, 0xec, 255]);
  assert.deepEqual(pixel(canvas, 296, 0), fundo);
  // Under the line the area is tinted, above it the background stays.
  assert.notDeepEqual(pixel(canvas, 200, 30), fundo);
  assert.deepEqual(pixel(canvas, 20, 5), fundo);
});
