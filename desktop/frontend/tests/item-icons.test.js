import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pixel } from './helpers/node-canvas.js';
import { ICON_KEYS, ICON_SIZE, drawIcon, iconFor } from '../dist/src/art/item-icons.js';
import { RAMPS } from '../dist/src/art/palettes.js';
import { arteUnica } from '../dist/src/art/unique-art.js';

const OUTLINE = [0x0b, 0x08, 0x10];
const hex = ([r, g, b]) => `#${[r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('')}`;
const RAMP_COLOURS = new Set(Object.values(RAMPS).flat());

/** Every pixel of a canvas as { x, y, rgb: [r, g, b], a }. */
function pixels(canvas) {
  const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  return Array.from({ length: canvas.width * canvas.height }, (_, i) => ({
    x: i % canvas.width, y: Math.floor(i / canvas.width), rgb: [...d.slice(i * 4, i * 4 + 3)], a: d[i * 4 + 3],
  }));
}

const isOutline = (p) => p.a === 255 && hex(p.rgb) === hex(OUTLINE);
const luminance = ([r, g, b]) => 0.2126 * r + 0.7152 * g + 0.0722 * b;

test('the icon set has its 31 keys in order', () => {
  assert.deepEqual(ICON_KEYS, [
    'staff', 'spellbook', 'totem', 'armor_metal', 'armor_iron', 'armor_leather', 'armor_cloth', 'crossbow', 'bolt',
    'boltcase', 'sword', 'axe', 'bow', 'dagger', 'shield', 'quiver', 'helmet', 'crown', 'armor', 'legs', 'boot',
    'glove', 'cape', 'amulet', 'ring', 'belt', 'arrow', 'bag', 'chest', 'coin', 'potion',
  ]);
});

test('every procedural icon is crisp, drawn and closed by a one-pixel dark outline', () => {
  for (const key of ICON_KEYS) {
    const icon = iconFor(key);
    assert.deepEqual([icon.width, icon.height], [ICON_SIZE, ICON_SIZE], key);
    const all = pixels(icon);
    assert.ok(all.every((p) => p.a === 0 || p.a === 255), `${key}: only opaque or empty pixels`);
    const at = (x, y) => all[y * ICON_SIZE + x];
    const painted = all.filter((p) => p.a === 255 && !isOutline(p));
    assert.ok(painted.length >= 10, `${key}: draws something`);
    for (const p of painted) {
      const open = [[1, 0], [-1, 0], [0, 1], [0, -1]].some(([dx, dy]) => {
        const n = at(p.x + dx, p.y + dy);
        return !n || n.a === 0;
      });
      assert.ok(!open, `${key}: painted pixel (${p.x}, ${p.y}) touches the background`);
    }
  }
});

test('icons drawn from the material ramps use no other colour', () => {
  const fixedColours = new Set(['staff', 'spellbook', 'totem', 'armor_cloth']);
  for (const key of ICON_KEYS.filter((k) => !fixedColours.has(k))) {
    for (const p of pixels(iconFor(key)).filter((q) => q.a === 255 && !isOutline(q))) {
      assert.ok(RAMP_COLOURS.has(hex(p.rgb)), `${key}: ${hex(p.rgb)} at (${p.x}, ${p.y}) is in no ramp`);
    }
  }
});

test('bodies are lit from the top left', () => {
  for (const key of ['coin', 'helmet', 'armor', 'armor_metal', 'armor_cloth', 'cape', 'bag', 'chest', 'shield', 'potion', 'ring']) {
    const painted = pixels(iconFor(key)).filter((p) => p.a === 255 && !isOutline(p));
    const mean = (list) => list.reduce((s, p) => s + luminance(p.rgb), 0) / list.length;
    assert.ok(mean(painted.filter((p) => p.x + p.y < 15)) > mean(painted.filter((p) => p.x + p.y > 15)), key);
  }
});

test('iconFor looks up painted art, then unique art, then the icon key, falling back to the coin', () => {
  const egide = arteUnica('Egide do Firmamento');
  assert.equal(iconFor({ nome: 'Egide do Firmamento', icone: 'armor_celeste' }), egide);
  assert.equal(iconFor({ nome: 'Arco Esquecido', icone: 'bow' }), iconFor('bow'));
  for (const unknown of ['armor_celeste', 'constructor', '', undefined, null]) {
    assert.equal(iconFor(unknown), iconFor('coin'), String(unknown));
  }
  assert.equal(iconFor({ nome: 'Sem Arte', icone: 'nada' }), iconFor('coin'));
  assert.notEqual(iconFor('sword'), iconFor('coin'));
  assert.equal(iconFor('sword'), iconFor('sword'), 'cached');
});

// A context that records what drawImage was asked for and whether smoothing was off then.
function recordingContext() {
  const calls = [];
  const ctx = {
    imageSmoothingEnabled: true,
    save() {},
    restore() {},
    drawImage(image, x, y, w, h) {
      calls.push({ image, x, y, w, h, smooth: this.imageSmoothingEnabled });
    },
  };
  return { ctx, calls };
}

test('drawIcon scales down what does not fit and enlarges only by whole factors, centred', () => {
  const frame = { nome: 'Egide do Firmamento' };
  const cases = [
    [frame, 30, 30, 0],
    [frame, 70, 64, 3],
    [frame, 40, 32, 4],
    [frame, 46, 32, 7],
    ['sword', 40, 32, 4],
    ['sword', 34, 32, 1],
    ['sword', 47, 32, 7.5],
    ['sword', 16, 16, 0],
    ['sword', 12, 12, 0],
  ];
  for (const [key, box, size, offset] of cases) {
    const { ctx, calls } = recordingContext();
    drawIcon(ctx, key, 10, 20, box);
    assert.equal(calls.length, 1);
    const [call] = calls;
    const label = `${key.nome ?? key} in ${box}`;
    assert.equal(call.image, iconFor(key), label);
    assert.deepEqual([call.w, call.h], [size, size], label);
    assert.deepEqual([call.x, call.y], [Math.round(10 + offset), Math.round(20 + offset)], label);
    assert.equal(call.smooth, false, `${label}: smoothing off`);
  }
});

test('a drawn icon lands on whole pixels of a real canvas', async () => {
  const { makeCanvas } = await import('../dist/src/art/canvas.js');
  const { canvas, ctx } = makeCanvas(40, 40);
  ctx.imageSmoothingEnabled = true;
  drawIcon(ctx, 'coin', 0, 0, 40);
  const icon = iconFor('coin');
  for (const [x, y] of [[7, 7], [4, 9], [10, 3]]) {
    const source = pixel(icon, x, y);
    for (const [dx, dy] of [[0, 0], [1, 0], [0, 1], [1, 1]]) {
      assert.deepEqual(pixel(canvas, 4 + 2 * x + dx, 4 + 2 * y + dy), source, `icon pixel (${x}, ${y}) doubled`);
    }
  }
});
