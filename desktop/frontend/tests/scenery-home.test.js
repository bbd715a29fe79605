import assert from 'node:assert/strict';
import { test } from 'node:test';
import { makeCanvas } from '../dist/src/art/canvas.js';
import { createHomeScene, homeLayout, pontoDaCasa, preloadHome, readHome } from '../dist/src/art/home.js';
import { pixel, rgb } from './helpers/node-canvas.js';
import { intercepta, leJson } from './helpers/art-files.js';

const WORLD = { w: 540, h: 196, chao: 176, scroll: 0 };
const HOME = '/assets/maps/player-home-v2.tmj';
const SLOT_XS = [41.5, 148, 254.5, 361, 467.5, 574];

const colourAt = (canvas, x, y) => pixel(canvas, x, y).slice(0, 3);

function frame(game, dt = 0) {
  const scene = createHomeScene(game);
  const { canvas, ctx } = makeCanvas(WORLD.w, WORLD.h);
  scene.draw(ctx, dt);
  return { scene, canvas, ctx };
}

test('the plain cabin stands in until the art loads; a failed load is retried', async () => {
  const { canvas } = frame({ world: { ...WORLD }, hideout: { furniture: { chest: 1 } } });
  assert.deepEqual(colourAt(canvas, 2, 20), rgb('#343c43'), 'stone block');
  assert.deepEqual(colourAt(canvas, 2, 35), rgb('#252a32'), 'mortar between courses');
  assert.deepEqual(colourAt(canvas, 35 + 90, WORLD.chao - 5), rgb('#6b4a2c'), 'chest block at slot 1');

  intercepta((url) => (url === HOME ? Promise.reject(new Error('HTTP 503')) : undefined));
  await assert.rejects(preloadHome(), { message: 'Casa indisponível' });
  intercepta();
  const asset = await preloadHome();
  assert.equal(preloadHome(), preloadHome(), 'one shared completion');
  assert.equal(asset.image.width, 2172);
});

test('the home map gives six furniture slots, the floor line, the window and two sconces', async () => {
  const asset = await preloadHome();
  assert.deepEqual([...asset.slots.entries()], SLOT_XS.map((x, slot) => [slot, x]));
  assert.deepEqual([asset.floorRatio, asset.mapW, asset.mapH, asset.moonlight], [0.735, 640, 224, 150]);
  assert.deepEqual(asset.sconces, [{ x: 40, y: 86 }, { x: 595, y: 86 }]);
});

// The picture is cropped at the sides, so a map point is placed through the picture's own scale
// and offset: the window's light starts on the painted glass, not on the log wall beside it.
test('the window light falls from the painted window', async () => {
  const asset = await preloadHome();
  const { canvas } = frame({ world: { ...WORLD }, reducedMotion: true, hideout: { furniture: {} } });
  const janela = pontoDaCasa(asset, WORLD, asset.moonlight, 0);
  const [r, , b] = colourAt(canvas, Math.round(janela.x) + 10, 45);
  assert.ok(b > r, `night-blue glass where the light starts, not wood: ${[r, b]}`);
  const cantos = [pontoDaCasa(asset, WORLD, 0, 0), pontoDaCasa(asset, WORLD, asset.mapW, asset.mapH)];
  assert.ok(cantos[0].x < 0 && cantos[1].x > WORLD.w, 'the map spans the picture, wider than the world');
});

test('pieces stand at the stored slots; a slot the map lacks is spread evenly', async () => {
  const asset = await preloadHome();
  const layout = homeLayout(asset, { chest: 0, bed: 3, fire: 5, lost: null, half: 1.5 }, 540);
  assert.deepEqual(layout.map(({ item, x }) => [item, x]), [
    ['chest', (41.5 / 640) * 540], ['bed', (361 / 640) * 540], ['fire', (574 / 640) * 540],
  ]);

  const map = await leJson(HOME);
  const furniture = map.layers.find((l) => l.name === 'Mobiliario');
  furniture.objects = furniture.objects.filter((o) => o.properties[0].value !== 4);
  const partial = readHome(map, asset.image);
  assert.deepEqual(homeLayout(partial, { bed: 4, chest: 2 }, 540).map((p) => p.x), [35 + (4 * 450) / 5, (254.5 / 640) * 540]);
  assert.deepEqual(homeLayout(partial, { bed: 4 }, 700)[0].x, 35 + (4 * 610) / 5);
});

test('a piece is painted at every one of the six slots', async () => {
  await preloadHome();
  const game = { world: { ...WORLD }, reducedMotion: true, hideout: { furniture: {} } };
  const empty = frame(game).canvas;
  const full = frame({ ...game, hideout: { furniture: { chest: 0, bed: 1, fire: 2, a: 3, b: 4, c: 5 } } }).canvas;
  for (const x of SLOT_XS) {
    const at = Math.round((x / 640) * 540);
    assert.notDeepEqual(colourAt(full, at, WORLD.chao - 8), colourAt(empty, at, WORLD.chao - 8), `slot at ${at}`);
  }
  assert.deepEqual(colourAt(empty, Math.round(0.18 * 540) + 1, WORLD.chao - 2), rgb('#763f3b'), 'the rug');
});

test('only a hearth with an integer slot burns', async () => {
  await preloadHome();
  const game = (furniture) => ({ world: { ...WORLD }, reducedMotion: true, hideout: { furniture } });
  const x = Math.round((254.5 / 640) * 540);
  const burning = frame(game({ fire: 2 })).canvas;
  const cold = frame(game({ stove: 2 })).canvas;
  const unplaced = frame(game({ fire: '2', stove: 2 })).canvas;
  assert.notDeepEqual(colourAt(burning, x, WORLD.chao - 14), colourAt(cold, x, WORLD.chao - 14));
  assert.deepEqual(colourAt(unplaced, x, WORLD.chao - 14), colourAt(cold, x, WORLD.chao - 14));
});

test('the home clock stops when paused or under reduced motion and steps at most 0.1 s', async () => {
  await preloadHome();
  const game = { world: { ...WORLD }, hideout: { furniture: {} } };
  const { scene, ctx } = frame(game, 0.05);
  scene.draw(ctx, 3);
  scene.draw(ctx, -1);
  assert.ok(Math.abs(scene.time - 0.15) < 1e-12);
  game.homeMotionPaused = true;
  scene.draw(ctx, 0.05);
  game.homeMotionPaused = false;
  game.reducedMotion = true;
  scene.draw(ctx, 0.05);
  assert.ok(Math.abs(scene.time - 0.15) < 1e-12);
});
