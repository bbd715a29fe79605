import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pixel, shape } from './helpers/node-canvas.js';
import { makeCanvas } from '../dist/src/art/canvas.js';
import { P, RC, hexToRgb } from '../dist/src/art/plot.js';
import { wrapFrame } from '../dist/src/art/frames.js';
import { outline } from '../dist/src/art/outline.js';
import { keySky } from '../dist/src/art/chroma-key.js';
import { OUTLINE } from '../dist/src/art/palettes.js';

const OUTLINE_PIXEL = [...Object.values(hexToRgb(OUTLINE)), 255];

test('makeCanvas gives an empty canvas of the exact size with smoothing off', () => {
  const { canvas, ctx } = makeCanvas(7, 3);
  assert.deepEqual([canvas.width, canvas.height], [7, 3]);
  assert.equal(ctx.imageSmoothingEnabled, false);
  assert.deepEqual(shape(canvas), ['.......', '.......', '.......']);
});

test('P and RC plot on whole pixels', () => {
  const { canvas, ctx } = makeCanvas(6, 4);
  P(ctx, 0.4, 2.6, '#ff0000');
  RC(ctx, 2.5, 0.4, 2.6, 1.5, '#00ff00');
  assert.deepEqual(shape(canvas), ['...###', '...###', '......', '#.....']);
  assert.deepEqual(pixel(canvas, 0, 3), [255, 0, 0, 255]);
});

test('hexToRgb reads the six colour digits, ignoring appended alpha', () => {
  assert.deepEqual(hexToRgb('#0d0912'), { r: 13, g: 9, b: 18 });
  assert.deepEqual(hexToRgb('#ff00a180'), { r: 255, g: 0, b: 161 });
});

test('wrapFrame wraps forwards and backwards', () => {
  for (const [t, n, frame] of [[-1, 4, 3], [5.9, 4, 1], [0, 4, 0], [8, 4, 0], [-4.5, 4, 3], [-0.2, 6, 5]]) {
    assert.equal(wrapFrame(t, n), frame, `wrapFrame(${t}, ${n})`);
  }
});

test('outline rings the shape one pixel wide through 4-neighbours only', () => {
  const { canvas, ctx } = makeCanvas(7, 6);
  RC(ctx, 2, 2, 2, 1, '#c0a080');
  RC(ctx, 3, 3, 1, 1, '#c0a080');
  assert.equal(outline(canvas), canvas);
  assert.deepEqual(shape(canvas), [
    '.......',
    '..##...',
    '.####..',
    '..###..',
    '...#...',
    '.......',
  ]);
  assert.deepEqual(pixel(canvas, 1, 2), OUTLINE_PIXEL);
  assert.deepEqual(pixel(canvas, 2, 2), [192, 160, 128, 255], 'the shape itself keeps its colour');
});

test('outline stops at the canvas border and leaves an empty canvas empty', () => {
  const { canvas, ctx } = makeCanvas(3, 3);
  outline(canvas);
  assert.deepEqual(shape(canvas), ['...', '...', '...']);
  P(ctx, 0, 0, '#ffffff');
  outline(canvas, '#102030');
  assert.deepEqual(shape(canvas), ['##.', '#..', '...']);
  assert.deepEqual(pixel(canvas, 1, 0), [16, 32, 48, 255]);
});

test('outline treats a faint fringe pixel as solid', () => {
  const { canvas, ctx } = makeCanvas(3, 1);
  P(ctx, 1, 0, '#ffffff01');
  outline(canvas);
  assert.equal(pixel(canvas, 1, 0)[3], 1, 'the fringe is not painted over');
  assert.deepEqual(pixel(canvas, 0, 0), OUTLINE_PIXEL);
  assert.deepEqual(pixel(canvas, 2, 0), OUTLINE_PIXEL);
});

test('keySky clears magenta and keeps every other colour as painted', () => {
  const cases = [
    ['#ff00ff', true],
    ['#f010e0', true],
    ['#834183', true], // 131, 65, 131: just past every threshold
    ['#834283', false], // green exactly 65 below red and blue
    ['#c080c0', false], // green only 64 below red and blue
    ['#824082', false], // red and blue not above 130
    ['#ff00c0', true],
    ['#ff0070', false], // blue too low: a red
    ['#70ff70', false],
    ['#ffffff', false],
  ];
  const { canvas, ctx } = makeCanvas(cases.length, 1);
  cases.forEach(([colour], x) => P(ctx, x, 0, colour));
  keySky(canvas);
  cases.forEach(([colour, keyed], x) => {
    const [r, g, b, a] = pixel(canvas, x, 0);
    if (keyed) assert.equal(a, 0, colour);
    else assert.deepEqual({ r, g, b, a }, { ...hexToRgb(colour), a: 255 }, colour);
  });
});
