import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { loadImage } from '@napi-rs/canvas';
import { makeCanvas } from '../dist/src/art/canvas.js';
import { setImageLoader } from '../dist/src/art/images.js';
import { createScenery, setJsonFetcher } from '../dist/src/art/scenery.js';
import './helpers/node-canvas.js';

const DIST = fileURLToPath(new URL('../dist', import.meta.url));
const WORLD = { w: 540, h: 196, chao: 176, scroll: 0 };

// Every read goes through `hold(url)` first: a test may hand back a promise it settles itself.
let hold = () => undefined;
const reads = [];
setJsonFetcher(async (url) => {
  reads.push(url);
  await hold(url);
  return JSON.parse(await readFile(DIST + url, 'utf8'));
});
let failImage = () => false;
setImageLoader((url) => (failImage(url) ? Promise.reject(new Error(`decode failed: ${url}`)) : loadImage(DIST + url)));

function gate() {
  let open;
  const promise = new Promise((resolve) => {
    open = resolve;
  });
  return { promise, open };
}

test('a failed cloud load rejects an open-air map and is retried with the next one', async () => {
  const scenery = createScenery({ world: { ...WORLD } });
  failImage = (url) => url.endsWith('/sunscar-clouds.png');
  await assert.rejects(scenery.select('frostpass'), /decode failed/);
  assert.equal(scenery.map, 'rainwood');
  failImage = () => false;
  assert.equal(await scenery.select('frostpass'), true);
  const { ctx } = makeCanvas(WORLD.w, WORLD.h);
  scenery.draw(ctx, 0);
  assert.equal(typeof scenery.sunlight, 'number', 'the clouds came in on the retry');
});

test('a later selection wins whichever load finishes first', async () => {
  const scenery = createScenery({ world: { ...WORLD } });
  const templo = gate();
  hold = (url) => (url.endsWith('/templo.tmj') ? templo.promise : undefined);
  const first = scenery.select('templo');
  const second = scenery.select('ashforge');
  assert.equal(await second, true);
  templo.open();
  assert.equal(await first, false);
  assert.equal(scenery.map, 'ashforge');

  // The other way round: the later one still applies after the earlier one finishes.
  const ashforge = gate();
  hold = (url) => (url.endsWith('/rainwood.tmj') ? ashforge.promise : undefined);
  const slow = scenery.select('rainwood');
  const fast = scenery.select('carvena');
  assert.equal(await fast, true);
  ashforge.open();
  assert.equal(await slow, false);
  assert.equal(scenery.map, 'carvena');
  hold = () => undefined;
});

test('a failed map load rejects, keeps the previous map and is retried next time', async () => {
  const scenery = createScenery({ world: { ...WORLD } });
  assert.equal(await scenery.select('carvena'), true);

  hold = (url) => (url.endsWith('/saltcrypt.tmj') ? Promise.reject(new Error('HTTP 404')) : undefined);
  await assert.rejects(scenery.select('saltcrypt'), { message: 'Mapa indisponível: /assets/maps/saltcrypt.tmj' });
  assert.equal(scenery.map, 'carvena');
  hold = () => undefined;
  assert.equal(await scenery.select('saltcrypt'), true);
  assert.equal(reads.filter((u) => u.endsWith('/saltcrypt.tmj')).length, 2);

});

test('a selection overtaken by one that then fails still answers false', async () => {
  const scenery = createScenery({ world: { ...WORLD } });
  const prism = gate();
  hold = (url) => {
    if (url.endsWith('/prismdeep.tmj')) return prism.promise;
    if (url.endsWith('/sporemire.tmj')) return Promise.reject(new Error('HTTP 500'));
    return undefined;
  };
  const first = scenery.select('prismdeep');
  await assert.rejects(scenery.select('sporemire'), /Mapa indisponível/);
  prism.open();
  assert.equal(await first, false);
  assert.equal(scenery.map, 'rainwood');
  hold = () => undefined;
});
