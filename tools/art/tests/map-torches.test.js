import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createCanvas } from '@napi-rs/canvas';
import { setCanvasFactory } from '../../../desktop/frontend/dist/src/art/canvas.js';
import * as carvena from '../maps/carvena.js';
import * as templo from '../maps/templo.js';

setCanvasFactory(createCanvas);

// Where the game lights its torch flames, in layer pixels. When a torch is out it covers the
// 5 × 7 pixels round each point with a dark patch, so the painted flame must sit inside them.
const CAVES = [
  { name: 'templo', painter: templo, size: [600, 202, 151], torches: [[18, 97], [166, 94], [351, 100], [536, 92]] },
  { name: 'carvena', painter: carvena, size: [640, 213, 150], torches: [[52, 82], [288, 95], [367, 88], [591, 72]] },
];

const flame = ([r, g, b]) => r > 200 && g > 90 && r - b > 80;

test('each cave paints a flame inside every torch patch and nowhere else', () => {
  for (const { name, painter, size, torches } of CAVES) {
    const s = painter.paint(...size);
    const inPatch = (x, y) => torches.some(([tx, ty]) => Math.abs(x - tx) <= 2 && Math.abs(y - ty) <= 3);
    for (const [tx, ty] of torches) {
      let lit = 0;
      for (let y = ty - 3; y <= ty + 3; y++) for (let x = tx - 2; x <= tx + 2; x++) if (flame(s.get(x, y))) lit++;
      assert.ok(lit >= 5, `${name}: flame at (${tx}, ${ty})`);
    }
    for (let y = 0; y < s.h; y++) {
      for (let x = 0; x < s.w; x++) {
        assert.ok(!flame(s.get(x, y)) || inPatch(x, y), `${name}: flame-coloured pixel outside the torches at (${x}, ${y})`);
      }
    }
  }
});
