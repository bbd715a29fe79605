import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createCanvas } from '@napi-rs/canvas';
import { intercepta, pedidos } from './helpers/art-files.js';
import { opaqueBox, pixel } from './helpers/node-canvas.js';
import { CASTER_ITEM_ART_NAMES, ITEM_ART_NAMES, itemArt, preloadItemArt } from '../dist/src/art/item-art.js';
import { iconFor } from '../dist/src/art/item-icons.js';
import { BASES } from '../dist/src/game/items.js';

const PAGE_2 = '/assets/items/equipment-2.png';
const CASTERS = '/assets/items/equipment-casters.png';

// A stand-in casters atlas of 4 × 2 cells on an odd size, so the cut bounds must be floored:
// cell c holds a block of its own colour in its bottom-right corner, and faint pixels (alpha 60)
// that must not count.
const FIXTURE_W = 41;
const FIXTURE_H = 21;
const rgbOf = (c) => [40 + c * 25, 200 - c * 20, c * 30];
const colourOf = (c) => `rgb(${rgbOf(c).join(', ')})`;
function castersFixture() {
  const canvas = createCanvas(FIXTURE_W, FIXTURE_H);
  const ctx = canvas.getContext('2d');
  for (let c = 0; c < 8; c++) {
    const right = Math.floor((((c % 4) + 1) * FIXTURE_W) / 4);
    const bottom = Math.floor(((Math.floor(c / 4) + 1) * FIXTURE_H) / 2);
    ctx.fillStyle = colourOf(c);
    ctx.fillRect(right - 3, bottom - 2, 3, 2);
    ctx.fillStyle = 'rgba(255, 255, 255, 0.235)';
    ctx.fillRect(right - 8, bottom - 8, 1, 1);
  }
  return canvas;
}

test('an empty cell fails the preload with its name, publishes nothing, and the next call tries again', async () => {
  intercepta((url) => (url === PAGE_2 ? Promise.resolve(createCanvas(1374, 1145)) : undefined));
  await assert.rejects(preloadItemArt(), { message: 'Arte de item vazia: Elmo de Chifres' });
  assert.equal(itemArt('Espada Curta'), undefined, 'the first page was cut but not published');
  assert.equal(iconFor({ nome: 'Espada Curta', icone: 'sword' }), iconFor('sword'));

  intercepta((url) => (url === CASTERS ? Promise.resolve(castersFixture()) : undefined));
  pedidos.length = 0;
  const first = preloadItemArt();
  assert.equal(preloadItemArt(), first, 'one shared load');
  assert.equal(await first, 89);
  assert.equal(pedidos.length, 4, 'every atlas loaded again');
  intercepta();
  assert.equal(await preloadItemArt(), 89);
  assert.equal(pedidos.length, 4, 'a loaded preload is not repeated');
});

test('each cell is cut within its own floored bounds and fitted into a 29-pixel square', () => {
  CASTER_ITEM_ART_NAMES.forEach((nome, c) => {
    const frame = itemArt(nome);
    assert.deepEqual([frame.width, frame.height], [32, 32]);
    assert.deepEqual(opaqueBox(frame, 1), { left: 2, top: 7, right: 30, bottom: 25 }, nome);
    // Smoothing may ring a little; the nearest cell colour must still be this cell's.
    const [r, g, b, a] = pixel(frame, 16, 16);
    const distance = (k) => Math.hypot(...rgbOf(k).map((v, i) => v - [r, g, b][i]));
    const nearest = [0, 1, 2, 3, 4, 5, 6, 7].reduce((best, k) => (distance(k) < distance(best) ? k : best));
    assert.equal(nearest, c, `${nome} shows its own cell`);
    assert.equal(a, 255);
  });
});

test('every base name has a painted frame of the item, centred, its longer side about 29 pixels', () => {
  const names = new Set(Object.values(BASES).flat().map((b) => b.nome));
  assert.equal(names.size, 89);
  for (const nome of names) assert.ok(itemArt(nome), nome);
  for (const nome of ITEM_ART_NAMES) {
    const box = opaqueBox(itemArt(nome), 1);
    const [w, h] = [box.right - box.left + 1, box.bottom - box.top + 1];
    assert.ok(Math.max(w, h) >= 29 && Math.max(w, h) <= 31, `${nome}: ${w} × ${h}`);
    assert.ok(Math.abs(box.left + box.right - 31) <= 2 && Math.abs(box.top + box.bottom - 31) <= 2, `${nome}: centred`);
  }
  assert.equal(itemArt('Egide do Firmamento'), undefined);
  assert.equal(iconFor({ nome: 'Arco de Teixo', icone: 'bow' }), itemArt('Arco de Teixo'));
});
