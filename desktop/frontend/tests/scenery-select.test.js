import assert from 'node:assert/strict';
import { test } from 'node:test';
import { makeCanvas } from '../dist/src/art/canvas.js';
import { createScenery } from '../dist/src/art/scenery.js';
import { intercepta, leJson, pedidos } from './helpers/art-files.js';

const WORLD = { w: 540, h: 196, chao: 176, scroll: 0 };

function gate() {
  let open;
  const promise = new Promise((resolve) => {
    open = resolve;
  });
  return { promise, open };
}

/** Holds back the file whose URL ends in `suffix` until `held` opens, then reads it. */
const holdBack = (suffix, held) => (url) => (url.endsWith(suffix) ? held.promise.then(() => leJson(url)) : undefined);

test('a failed cloud load rejects an open-air map and is retried with the next one', async () => {
  const scenery = createScenery({ world: { ...WORLD } });
  intercepta((url) => (url.endsWith('/sunscar-clouds.png') ? Promise.reject(new Error(`decode failed: ${url}`)) : undefined));
  await assert.rejects(scenery.select('frostpass'), /decode failed/);
  assert.equal(scenery.map, 'rainwood');
  intercepta();
  assert.equal(await scenery.select('frostpass'), true);
  const { ctx } = makeCanvas(WORLD.w, WORLD.h);
  scenery.draw(ctx, 0);
  assert.equal(typeof scenery.sunlight, 'number', 'the clouds came in on the retry');
});

test('a later selection wins whichever load finishes first', async () => {
  const scenery = createScenery({ world: { ...WORLD } });
  const templo = gate();
  intercepta(holdBack('/templo.tmj', templo));
  const first = scenery.select('templo');
  const second = scenery.select('ashforge');
  assert.equal(await second, true);
  templo.open();
  assert.equal(await first, false);
  assert.equal(scenery.map, 'ashforge');

  // The other way round: the later one still applies after the earlier one finishes.
  const ashforge = gate();
  intercepta(holdBack('/rainwood.tmj', ashforge));
  const slow = scenery.select('rainwood');
  const fast = scenery.select('carvena');
  assert.equal(await fast, true);
  ashforge.open();
  assert.equal(await slow, false);
  assert.equal(scenery.map, 'carvena');
  intercepta();
});

test('a failed map load rejects, keeps the previous map and is retried next time', async () => {
  const scenery = createScenery({ world: { ...WORLD } });
  assert.equal(await scenery.select('carvena'), true);

  intercepta((url) => (url.endsWith('/saltcrypt.tmj') ? Promise.reject(new Error('HTTP 404')) : undefined));
  await assert.rejects(scenery.select('saltcrypt'), { message: 'Mapa indisponível: /assets/maps/saltcrypt.tmj' });
  assert.equal(scenery.map, 'carvena');
  intercepta();
  assert.equal(await scenery.select('saltcrypt'), true);
  assert.equal(pedidos.filter((u) => u.endsWith('/saltcrypt.tmj')).length, 2);

});

test('a selection overtaken by one that then fails still answers false', async () => {
  const scenery = createScenery({ world: { ...WORLD } });
  const prism = gate();
  intercepta((url) => {
    if (url.endsWith('/prismdeep.tmj')) return prism.promise.then(() => leJson(url));
    if (url.endsWith('/sporemire.tmj')) return Promise.reject(new Error('HTTP 500'));
    return undefined;
  });
  const first = scenery.select('prismdeep');
  await assert.rejects(scenery.select('sporemire'), /Mapa indisponível/);
  prism.open();
  assert.equal(await first, false);
  assert.equal(scenery.map, 'rainwood');
  intercepta();
});
