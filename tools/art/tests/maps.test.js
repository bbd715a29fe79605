import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { ROOT, assertSameAsCommitted, generate, isMagenta, readPicture, share } from './support.js';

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

const readMap = (name) => JSON.parse(readFileSync(join(ROOT, MAPS, name), 'utf8'));
const props = (layer) => Object.fromEntries((layer.properties ?? []).map((p) => [p.name, p.value]));
// What the chroma key removes; only the exact backdrop may match it.
const keyed = (r, g, b) => r > 130 && b > 130 && Math.min(r, b) - g > 65;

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
      const solid = (r, g, b, a) => a === 255 && !keyed(r, g, b);
      assert.ok(share(belowGround, solid) > 0.95, `${id}: ground below the line`);
      assert.equal(share(bottom, solid), 1, `${id}: bottom row`);
      if (chromaKey) {
        assert.equal(share(pic, (r, g, b, a) => keyed(r, g, b) && !isMagenta(r, g, b, a)), 0, `${id}: only the backdrop keys out`);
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
    assert.equal(share(pic, (r, g, b, a) => keyed(r, g, b) && !isMagenta(r, g, b, a)), 0);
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
