import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createCanvas } from '@napi-rs/canvas';
import { setCanvasFactory } from '../../../desktop/frontend/dist/src/art/canvas.js';
import * as ashforge from '../maps/ashforge.js';
import * as eclipsecitadel from '../maps/eclipsecitadel.js';
import { HOME } from '../maps/files.js';
import * as home from '../maps/home.js';
import * as prismdeep from '../maps/prismdeep.js';
import * as saltcrypt from '../maps/saltcrypt.js';
import * as sporemire from '../maps/sporemire.js';

setCanvasFactory(createCanvas);

// Where the game centres each lamp's flame and glow, in layer pixels of the 640 × 213 bake.
const LAMP_MAPS = [
  { name: 'ashforge', painter: ashforge, ground: 149, lamps: [[22, 74], [608, 74], [227, 53]] },
  { name: 'sporemire', painter: sporemire, ground: 159, lamps: [[36, 42], [153, 39], [588, 47]] },
  { name: 'saltcrypt', painter: saltcrypt, ground: 159, lamps: [[271, 67], [371, 72], [456, 64]] },
  { name: 'prismdeep', painter: prismdeep, ground: 158, lamps: [[163, 76], [334, 41], [525, 61]] },
  { name: 'eclipsecitadel', painter: eclipsecitadel, ground: 151, lamps: [[154, 42], [234, 60], [467, 58]] },
];

const light = ([r, g, b]) => 0.3 * r + 0.59 * g + 0.11 * b;

test('each lamp map paints a lit fixture on every lamp point, standing out from the wall round it', () => {
  for (const { name, painter, ground, lamps } of LAMP_MAPS) {
    const s = painter.paint(640, 213, ground);
    for (const [x, y] of lamps) {
      const core = light(s.get(x, y));
      // The wall 20 pixels to either side still gets some of the painted glow, never this much.
      const wall = Math.max(light(s.get(x - 20, y)), light(s.get(x + 20, y)));
      assert.ok(core > 180 && core > wall + 60, `${name}: lamp at (${x}, ${y}) is ${core}, wall ${wall}`);
    }
  }
});

test('the cabin has its moonlit window and both sconces where the map puts them, over a bare floor line', () => {
  const [w, h] = [543, 181];
  const s = home.paint(w, h, HOME);
  const at = ({ x, y }) => [Math.floor((x * w) / 640), Math.floor((y * h) / 224)];
  const [moon, ...sconces] = HOME.lights.map(at);
  const sky = s.get(moon[0] + 4, moon[1] + 4);
  assert.ok(sky[2] > sky[0] + 20, `night sky through the window, got ${sky}`);
  for (const [x, y] of sconces) assert.ok(light(s.get(x, y)) > 180, `sconce flame at (${x}, ${y})`);
  // Furniture stands on row 133: that row is one unbroken edge of floor from side to side.
  const floor = Math.round(h * HOME.floorRatio);
  const edge = new Set(Array.from({ length: w }, (_, x) => s.get(x, floor).join()));
  assert.equal(edge.size <= 4, true, `floor line has ${edge.size} colours`);
});
