import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { createCanvas } from '@napi-rs/canvas';
import { setCanvasFactory } from '../../../desktop/frontend/dist/src/art/canvas.js';
import { Surface } from '../kit/surface.js';
import { HOME, HUNT_MAPS as PAINTED, bakedSize } from '../maps/files.js';
import * as home from '../maps/home.js';
import { glowLine } from '../maps/parts/light.js';
import { isSky } from '../../../desktop/frontend/dist/src/art/chroma-key.js';
import { ROOT, assertSameAsCommitted, generate, isMagenta, readPicture, share } from './support.js';

setCanvasFactory(createCanvas);

const MAPS = 'desktop/frontend/dist/assets/maps/';

// id, image, image size, renderWidth, groundY, chromaKey, baked size.
const HUNT_MAPS = [
  ['rainwood', 'rainwood-panorama.png', [2172, 724], 600, 160, true, [600, 200]],
  ['sunscar', 'sunscar-terrain.png', [2172, 724], 640, 138, true, [640, 213]],
  ['frostpass', 'frostpass-panorama.png', [2172, 724], 600, 168, true, [600, 200]],
  ['templo', 'templo-panorama.png', [2159, 728], 600, 151, false, [600, 202]],
  ['carvena', 'carvena-background.png', [2172, 724], 640, 150, false, [640, 213]],
  ['ashforge', 'ashforge-panorama.png', [2172, 724], 640, 149, false, [640, 213]],
  ['sporemire', 'sporemire-panorama.png', [2172, 724], 640, 159, false, [640, 213]],
  ['saltcrypt', 'saltcrypt-panorama.png', [2172, 724], 640, 159, false, [640, 213]],
  ['prismdeep', 'prismdeep-panorama.png', [2172, 724], 640, 158, false, [640, 213]],
  ['eclipsecitadel', 'eclipsecitadel-panorama.png', [2172, 724], 640, 151, false, [640, 213]],
];

// Where the game lights each map's flames, in pixels of the baked picture. A torch that is out
// is covered by a dark 5 × 7 patch round its point, so a painted torch flame must sit inside it;
// a lamp's flame and glow are centred on its point, so the fixture must be lit right there.
const LIGHTS = [
  ['templo', 'torch', [[18, 97], [166, 94], [351, 100], [536, 92]]],
  ['carvena', 'torch', [[52, 82], [288, 95], [367, 88], [591, 72]]],
  ['ashforge', 'lamp', [[22, 74], [608, 74], [227, 53]]],
  ['sporemire', 'lamp', [[36, 42], [153, 39], [588, 47]]],
  ['saltcrypt', 'lamp', [[271, 67], [371, 72], [456, 64]]],
  ['prismdeep', 'lamp', [[163, 76], [334, 41], [525, 61]]],
  ['eclipsecitadel', 'lamp', [[154, 42], [234, 60], [467, 58]]],
];

const readMap = (name) => JSON.parse(readFileSync(join(ROOT, MAPS, name), 'utf8'));
const props = (layer) => Object.fromEntries((layer.properties ?? []).map((p) => [p.name, p.value]));

const light = ([r, g, b]) => 0.3 * r + 0.59 * g + 0.11 * b;
const flame = ([r, g, b]) => r > 200 && g > 90 && r - b > 80;

// Each torch patch holds a flame and no flame colour shows anywhere else.
function assertTorches(id, s, points) {
  const inPatch = (x, y) => points.some(([tx, ty]) => Math.abs(x - tx) <= 2 && Math.abs(y - ty) <= 3);
  for (const [tx, ty] of points) {
    let lit = 0;
    for (let y = ty - 3; y <= ty + 3; y++) for (let x = tx - 2; x <= tx + 2; x++) if (flame(s.get(x, y))) lit++;
    assert.ok(lit >= 5, `${id}: flame at (${tx}, ${ty})`);
  }
  for (let y = 0; y < s.h; y++) {
    for (let x = 0; x < s.w; x++) {
      assert.ok(!flame(s.get(x, y)) || inPatch(x, y), `${id}: flame-coloured pixel outside the torches at (${x}, ${y})`);
    }
  }
}

// Each lamp point is bright and stands out from the wall 20 pixels to either side, which still
// gets some of the painted glow but never this much.
function assertLamps(id, s, points) {
  for (const [x, y] of points) {
    const core = light(s.get(x, y));
    const wall = Math.max(light(s.get(x - 20, y)), light(s.get(x + 20, y)));
    assert.ok(core > 180 && core > wall + 60, `${id}: lamp at (${x}, ${y}) is ${core}, wall ${wall}`);
  }
}

function row(pic, y) {
  const at = y * pic.width * 4;
  return { width: pic.width, height: 1, data: pic.data.subarray(at, at + pic.width * 4) };
}

describe('map files', () => {
  let generated;
  before(() => {
    generated = generate('maps');
  });
  after(() => generated?.remove());

  test('a fresh generation writes every map file, byte for byte as committed', () => {
    assertSameAsCommitted(generated.out, [
      ...HUNT_MAPS.flatMap(([id, image]) => [`${MAPS}${id}.tmj`, `${MAPS}${image}`]),
      `${MAPS}sunscar-clouds.png`, `${MAPS}player-home-v2.tmj`, `${MAPS}player-home-v2.png`,
    ]);
  });

  test('each hunt map has one visible image layer whose picture and placement agree with it', async () => {
    for (const [id, image, size, renderWidth, groundY, chromaKey, baked] of HUNT_MAPS) {
      const map = readMap(`${id}.tmj`);
      const layers = map.layers.filter((l) => l.type === 'imagelayer' && l.visible !== false);
      assert.equal(layers.length, 1, id);
      const [layer] = layers;
      assert.equal(layer.image, image, id);
      assert.equal(layer.parallaxx, 0.25, id);
      assert.equal(layer.opacity ?? 1, 1, id);
      assert.deepEqual(props(layer), { renderWidth, groundY, mirrorRepeat: true, chromaKey }, id);
      const pic = await readPicture(`${MAPS}${image}`);
      assert.deepEqual([pic.width, pic.height], size, id);
      assert.deepEqual([renderWidth, Math.round((pic.height * renderWidth) / pic.width)], baked, id);
      // The image row that the bake puts just below the ground line, and the picture's last row.
      const belowGround = row(pic, Math.floor(((groundY + 1.5) * pic.height) / baked[1]));
      const bottom = row(pic, pic.height - 1);
      const solid = (r, g, b, a) => a === 255 && !isSky(r, g, b);
      assert.ok(share(belowGround, solid) > 0.95, `${id}: ground below the line`);
      assert.equal(share(bottom, solid), 1, `${id}: bottom row`);
      if (chromaKey) {
        assert.equal(share(pic, (r, g, b, a) => isSky(r, g, b) && !isMagenta(r, g, b, a)), 0, `${id}: only the backdrop keys out`);
        assert.equal(share(pic, (r, g, b, a) => a !== 255), 0, `${id}: opaque file`);
        assert.ok(share(row(pic, 0), isMagenta) > 0.5, `${id}: open sky at the top`);
      } else {
        assert.equal(share(pic, solid), 1, `${id}: opaque, nothing keyed`);
      }
    }
  });

  test('the sun clouds are soft masses on the magenta backdrop', async () => {
    const pic = await readPicture(`${MAPS}sunscar-clouds.png`);
    assert.deepEqual([pic.width, pic.height], [2172, 724]);
    const sky = share(pic, isMagenta);
    assert.ok(sky > 0.2 && sky < 0.9, `${sky} sky`);
    assert.equal(share(pic, (r, g, b, a) => isSky(r, g, b) && !isMagenta(r, g, b, a)), 0);
  });

  test('the cabin map holds its architecture, floor line, lights and six furniture places', async () => {
    const map = readMap('player-home-v2.tmj');
    assert.deepEqual([map.width, map.height, map.tilewidth, map.tileheight], [40, 14, 16, 16]);
    assert.deepEqual(props(map), { floorRatio: 0.735 });
    const architecture = map.layers.find((l) => l.type === 'imagelayer');
    assert.equal(architecture.name, 'Arquitetura');
    const pic = await readPicture(join(MAPS, architecture.image));
    assert.deepEqual([pic.width, pic.height], [2172, 724]);
    assert.equal(share(pic, (r, g, b, a) => a === 255), 1, 'opaque');
    const group = (name) => map.layers.find((l) => l.type === 'objectgroup' && l.name === name).objects;
    assert.deepEqual(group('Ambiente').map(({ type, x, y }) => [type, x, y]),
      [['moonlight', 150, 38], ['sconce', 40, 86], ['sconce', 595, 86]]);
    assert.deepEqual(group('Mobiliario').map((o) => [props(o).slot, o.x, o.y]),
      [41.5, 148, 254.5, 361, 467.5, 574].map((x, slot) => [slot, x, 179.2]));
  });
});

describe('map painting', () => {
  test('every torch and lamp point holds its lit fixture', () => {
    for (const [id, kind, points] of LIGHTS) {
      const entry = PAINTED.find((m) => m.id === id);
      const { w, h } = bakedSize(entry);
      const s = entry.painter.paint(w, h, entry);
      (kind === 'torch' ? assertTorches : assertLamps)(id, s, points);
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

  test('light off a glowing channel brightens the rows within its reach and leaves the rest alone', () => {
    const s = new Surface(8, 40);
    s.rect(0, 0, 8, 40, '#202020');
    glowLine(s, 20, 6, '#ff8000', 0.5);
    for (let y = 0; y < s.h; y++) {
      const colours = new Set(Array.from({ length: s.w }, (_, x) => s.get(x, y).join()));
      if (Math.abs(y + 0.5 - 20) >= 6) assert.deepEqual([...colours], ['32,32,32,255'], `row ${y}`);
    }
    assert.ok(s.get(0, 20)[0] > 100, 'lit at the line');
  });
});
