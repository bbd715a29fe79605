import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pixel } from './helpers/node-canvas.js';
import { JOIA_ART, joiaIcon, joiaPixels } from '../dist/src/art/jewel-art.js';
import { POTION_ART, potionIcon, potionPixels } from '../dist/src/art/potion-art.js';
import { ARTE_UNICA, arteUnica, egidePixels } from '../dist/src/art/unique-art.js';
import {
  aura, contorna, criaBuffer, passoPontilhado, pinta, poligono, uniaoSuave, circulo,
} from '../dist/src/art/pixel-shading.js';
import { POTION_IDS } from '../dist/src/game/potions.js';

const rgba = (buf, x, y) => [...buf.data.slice((y * buf.w + x) * 4, (y * buf.w + x) * 4 + 4)];
const luminance = ([r, g, b]) => 0.2126 * r + 0.7152 * g + 0.0722 * b;
const greyOf = ([r, g, b]) => {
  const grey = luminance([r, g, b]);
  return [r, g, b].map((v) => (grey + (v - grey) * 0.15) * 0.55);
};

/** Pixels reached from the border through fully transparent pixels. */
function outside(buf) {
  const fora = new Uint8Array(buf.w * buf.h);
  const fila = [];
  const entra = (x, y) => {
    const i = y * buf.w + x;
    if (x < 0 || y < 0 || x >= buf.w || y >= buf.h || fora[i] || buf.data[i * 4 + 3] !== 0) return;
    fora[i] = 1;
    fila.push([x, y]);
  };
  for (let k = 0; k < buf.w; k++) [entra(k, 0), entra(k, buf.h - 1), entra(0, k), entra(buf.w - 1, k)];
  while (fila.length) {
    const [x, y] = fila.pop();
    [entra(x + 1, y), entra(x - 1, y), entra(x, y + 1), entra(x, y - 1)];
  }
  return fora;
}

/** Every pixel touching the outside (4-neighbours) that is not outside itself. */
function rim(buf) {
  const fora = outside(buf);
  const borda = [];
  for (let y = 0; y < buf.h; y++) {
    for (let x = 0; x < buf.w; x++) {
      if (fora[y * buf.w + x]) continue;
      const toca = [[1, 0], [-1, 0], [0, 1], [0, -1]].some(([dx, dy]) => {
        const [nx, ny] = [x + dx, y + dy];
        return nx < 0 || ny < 0 || nx >= buf.w || ny >= buf.h || fora[ny * buf.w + nx] === 1;
      });
      if (toca) borda.push(rgba(buf, x, y));
    }
  }
  return borda;
}

const isDarkOpaque = ([r, g, b, a]) => a === 255 && Math.max(r, g, b) < 60;

test('the pictures are the same on every call and cached as canvases of their sizes', () => {
  for (const id of ['darkness', 'blessing']) {
    for (const apagada of [false, true]) assert.deepEqual(joiaPixels(id, { apagada }), joiaPixels(id, { apagada }), id);
    assert.equal(joiaIcon(id), joiaIcon(id));
    assert.notEqual(joiaIcon(id), joiaIcon(id, true));
    assert.equal(joiaIcon(id).width, JOIA_ART);
  }
  for (const id of POTION_IDS) {
    for (const vazia of [false, true]) assert.deepEqual(potionPixels(id, { vazia }), potionPixels(id, { vazia }), id);
    assert.equal(potionIcon(id, true), potionIcon(id, true));
    assert.equal(potionIcon(id).width, POTION_ART);
  }
  assert.deepEqual(egidePixels(), egidePixels());
  assert.equal(arteUnica('Egide do Firmamento'), arteUnica('Egide do Firmamento'));
  assert.equal(arteUnica('Egide do Firmamento').width, ARTE_UNICA);
  assert.equal(arteUnica('Espada Curta'), undefined);
  assert.equal(arteUnica('constructor'), undefined);
  assert.deepEqual(joiaPixels('constructor'), joiaPixels('darkness'), 'an unknown jewel draws as Darkness');
  assert.equal(potionIcon('__proto__'), potionIcon('minor'));
});

test('the canvas holds exactly the rendered pixels', () => {
  const buf = potionPixels('divine');
  const canvas = potionIcon('divine');
  for (const [x, y] of [[22, 30], [5, 7], [10, 18], [0, 0]]) assert.deepEqual(pixel(canvas, x, y), rgba(buf, x, y));
});

test('a greyed jewel keeps the shape in dim grey, without aura or sparkles', () => {
  for (const [id, sparkle] of [['darkness', [24, 5]], ['blessing', [27, 5]]]) {
    const cor = joiaPixels(id);
    const cinza = joiaPixels(id, { apagada: true });
    let solid = 0;
    for (let y = 0; y < JOIA_ART; y++) {
      for (let x = 0; x < JOIA_ART; x++) {
        const g = rgba(cinza, x, y);
        if (g[3] === 0) continue;
        solid++;
        const onSparkle = (x === sparkle[0] && Math.abs(y - sparkle[1]) <= 3) || (y === sparkle[1] && Math.abs(x - sparkle[0]) <= 3);
        if (onSparkle) continue;
        const c = rgba(cor, x, y);
        assert.equal(c[3], 255, `${id} (${x}, ${y}): the jewel and its outline are opaque`);
        greyOf(c).forEach((v, k) => assert.ok(Math.abs(v - g[k]) <= 1, `${id} (${x}, ${y})`));
      }
    }
    assert.ok(solid > 300, id);
    assert.ok(rim(cinza).every(isDarkOpaque), `${id}: the greyed jewel is outlined on a clear background`);
    assert.deepEqual(rgba(cor, ...sparkle), [255, 255, 255, 255], `${id}: sparkle`);
    assert.equal(rgba(cinza, ...sparkle)[3], 0);
    const auraPixels = cor.data.filter((v, i) => i % 4 === 3 && v > 0 && v < 255).length;
    assert.ok(auraPixels > 0, `${id}: something glows beyond the outline`);
  }
});

test('jewels are lit from the top left', () => {
  for (const id of ['darkness', 'blessing']) {
    const buf = joiaPixels(id);
    const mean = (cells) => cells.reduce((s, [x, y]) => s + luminance(rgba(buf, x, y)), 0) / cells.length;
    const upperLeft = [[10, 9], [11, 8], [9, 10], [10, 10]];
    const lowerRight = [[22, 23], [21, 24], [23, 22], [22, 22]];
    assert.ok(mean(upperLeft) > mean(lowerRight), id);
  }
});

test('empty potions and potions without aura stand outlined on a clear background', () => {
  for (const id of POTION_IDS) assert.ok(rim(potionPixels(id, { vazia: true })).every(isDarkOpaque), `${id} empty`);
  for (const id of ['minor', 'normal']) assert.ok(rim(potionPixels(id)).every(isDarkOpaque), id);
});

test('a full potion holds more liquid than an empty one, and the strong kinds sparkle', () => {
  const opaque = (buf) => buf.data.filter((v, i) => i % 4 === 3 && v === 255).length;
  for (const id of POTION_IDS) assert.ok(opaque(potionPixels(id)) > opaque(potionPixels(id, { vazia: true })) + 40, id);
  for (const [id, x, y] of [['superior', 33, 17], ['divine', 5, 7], ['divine', 38, 37], ['elixir', 6, 19]]) {
    assert.deepEqual(rgba(potionPixels(id), x, y), [255, 255, 255, 255], `${id} sparkle at (${x}, ${y})`);
    assert.equal(rgba(potionPixels(id, { vazia: true }), x, y)[3], 0, `${id} empty has no sparkle`);
  }
});

test('the unique piece is supersampled, outlined and lit from the left', () => {
  const buf = egidePixels();
  const steps = new Set(Array.from({ length: 17 }, (_, k) => Math.round((255 * k) / 16)));
  const alphas = buf.data.filter((_, i) => i % 4 === 3);
  assert.ok(alphas.every((a) => steps.has(a)), 'alpha is a share of 16 samples');
  assert.ok(alphas.some((a) => a > 0 && a < 255), 'edges are soft');
  assert.ok(alphas.filter((a) => a === 255).length > 400, 'a solid body');
  // The piece is symmetric; only the light tells its halves apart.
  let left = 0;
  let right = 0;
  for (let y = 0; y < ARTE_UNICA; y++) {
    for (let x = 0; x < 16; x++) {
      left += luminance(rgba(buf, x, y));
      right += luminance(rgba(buf, 31 - x, y));
    }
  }
  assert.ok(left > right * 1.1, `${left} vs ${right}`);
  const edge = rim(buf).filter(([, , , a]) => a >= 128);
  assert.ok(edge.length > 40 && edge.every(([r, g, b]) => Math.max(r, g, b) < 90), 'a dark edge all round');
});

test('shapes by signed distance are negative inside and measure the way out', () => {
  const square = poligono([[0, 0], [4, 0], [4, 4], [0, 4]]);
  assert.equal(square(2, 2), -2);
  assert.equal(square(1, 3), -1);
  assert.equal(square(7, 2), 3);
  assert.equal(square(7, 8), 5);
  const drop = uniaoSuave(circulo(0, 0, 2), circulo(5, 0, 2), 3);
  assert.ok(drop(2.5, 0) < 0, 'the blend fills the seam between two shapes');
  assert.ok(Math.min(circulo(0, 0, 2)(2.5, 0), circulo(5, 0, 2)(2.5, 0)) > 0);
});

test('the ordered dither mixes the two nearest steps in proportion to the tone', () => {
  const block = (tone) => Array.from({ length: 16 }, (_, i) => passoPontilhado(tone, 8, i % 4, Math.floor(i / 4)));
  assert.deepEqual(new Set(block(3 / 7)), new Set([3]), 'a tone on a step is that step');
  const between = block(3.5 / 7);
  assert.deepEqual(new Set(between), new Set([3, 4]));
  const count = (list, k) => list.filter((v) => v === k).length;
  assert.ok(count(block(3.3 / 7), 3) > count(block(3.6 / 7), 3), 'more of the lower step for a lower tone');
  assert.equal(passoPontilhado(1.4, 8, 0, 0), 7);
  assert.equal(passoPontilhado(-0.5, 8, 3, 3), 0);
});

test('the outline rings solid pixels by 4-neighbours, skips holes the caller calls solid, and the aura goes under', () => {
  const buf = criaBuffer(7, 7);
  for (const [x, y] of [[2, 2], [3, 2], [4, 2], [2, 3], [4, 3], [2, 4], [3, 4], [4, 4]]) pinta(buf, x, y, [200, 100, 50]);
  contorna(buf, [1, 2, 3], (i) => buf.data[i * 4 + 3] > 0 || i === 3 * 7 + 3);
  const shape = Array.from({ length: 7 }, (_, y) => Array.from({ length: 7 }, (_, x) => {
    const [r, , , a] = rgba(buf, x, y);
    return a === 0 ? '.' : r === 1 ? 'o' : '#';
  }).join(''));
  assert.deepEqual(shape, ['.......', '..ooo..', '.o###o.', '.o#.#o.', '.o###o.', '..ooo..', '.......']);
  aura(buf, { cx: 3.5, cy: 3.5, raio: 4, forca: 1, cor: [0, 0, 255] });
  assert.deepEqual(rgba(buf, 2, 2), [200, 100, 50, 255], 'opaque pixels stay on top');
  assert.deepEqual(rgba(buf, 3, 3).slice(0, 3), [0, 0, 255], 'the hole shows the aura');
});
