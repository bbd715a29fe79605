import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { makeCanvas } from '../dist/src/art/canvas.js';
import { intercepta, pedidos as requested } from './helpers/art-files.js';
import { legacyFrames, legacyPainter, legacyPose } from '../dist/src/art/foe-legacy.js';
import {
  ENEMY_ART, drawFoe, enemyArtId, enemyAtlasUrl, enemyFrames, enemyPose, enemyVisual, foeSprite,
  preloadEnemySprites,
} from '../dist/src/art/enemies.js';
import { BOSS, BOSSES, FOES } from '../dist/src/game/bestiary.js';
import { spiderSubBoss } from '../dist/src/game/encounters.js';
import { opaqueBox, pixel } from './helpers/node-canvas.js';


// A module instance of its own, with nothing loaded yet.
let instances = 0;
const freshEnemies = () => import(`../dist/src/art/enemies.js?instance=${++instances}`);

const alphas = (canvas) => {
  const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  return new Set(d.filter((_, i) => i % 4 === 3));
};

// A monster of type `name` and the strip time at which it shows atlas pose 0–5.
const POSED = [[{}, 0], [{}, 0.7], [{ moving: true }, 0], [{ moving: true }, 0.2], [{ attackTime: 0.05 }, 0], [{ attackTime: 0.3 }, 0]];
const visualOf = (enemies, name, pose) => enemies.enemyVisual({ id: 0, t: { id: name }, ...POSED[pose][0] }, POSED[pose][1], false);

const foe = (fields) => ({ id: 1, x: 100, face: -1, hp: 10, maxHp: 10, t: { id: 'Goblin', sprite: 'goblin' }, ...fields });

describe('painted atlases', () => {
  before(() => preloadEnemySprites());

  test('every creature stands its tallest pose at its table height, feet on the atlas foot row', () => {
    for (const [id, art] of Object.entries(ENEMY_ART)) {
      const frames = enemyFrames(id);
      assert.equal(frames.length, 6, id);
      const visuals = frames.map((_, pose) => visualOf({ enemyVisual }, art.name, pose));
      assert.deepEqual(visuals.map((v) => v.canvas), frames, `${id}: poses 0–5 pick cells 0–5`);
      const boxes = frames.map((frame) => opaqueBox(frame));
      const tallest = Math.max(...boxes.map((b) => b.bottom + 1 - b.top));
      const { scale, hover } = visuals[0];
      assert.equal(tallest * scale, art.height, id);
      // Painted one to one, so nothing is resampled on screen.
      assert.ok(Math.abs(tallest - art.height) <= 1, `${id}: ${tallest} rows for ${art.height}`);
      assert.equal(hover, art.hover ?? 0, id);
      visuals.forEach((v, pose) => {
        const box = boxes[pose];
        assert.equal(v.canvas.width, 128);
        assert.equal(v.canvas.height, 128);
        assert.deepEqual([v.baseline, v.top, v.width, v.scale], [box.bottom + 1, box.top, box.right + 1 - box.left, scale]);
        assert.equal(v.baseline, 125, `${id}/${pose}: feet on row 124`);
      });
    }
  });

  test('frames keep no soft fringe: every pixel is clear or at least half opaque', () => {
    for (const id of Object.keys(ENEMY_ART)) {
      for (const frame of enemyFrames(id)) {
        for (const a of alphas(frame)) assert.ok(a === 0 || a >= 128, `${id}: alpha ${a}`);
      }
    }
  });

  test('a loaded creature draws from its atlas, even through the stand-in call', () => {
    const goblin = foe({ fase: 0, moving: false });
    assert.equal(foeSprite(goblin), enemyFrames('goblin')[0]);
    assert.equal(foeSprite({ ...goblin, attackTime: 0.3 }), enemyFrames('goblin')[5]);
  });
});

describe('drawing on the strip', () => {
  before(() => preloadEnemySprites());
  const GROUND = 150;

  function drawn(fields) {
    const { canvas, ctx } = makeCanvas(200, 200);
    const answer = drawFoe(ctx, foe(fields), GROUND, 0, true);
    return { canvas, answer };
  }

  const rowsOf = (canvas) => {
    const d = canvas.getContext('2d').getImageData(0, 0, 200, 200).data;
    return Array.from({ length: 200 }, (_, y) =>
      Array.from({ length: 200 }, (_, x) => (d[(y * 200 + x) * 4 + 3] >= 128 ? '#' : '.')).join(''));
  };

  test('feet land on the ground row, floaters hover above it', () => {
    for (const [name, lift] of [['Goblin', 0], ['Ogro Quebra-rocha', 0], ['Beholder', 9], ['Sombra', 3]]) {
      const { canvas, answer } = drawn({ t: { id: name } });
      assert.equal(answer, true);
      assert.equal(opaqueBox(canvas).bottom, GROUND - 1 - lift, name);
    }
  });

  test('art faces left; a monster facing right is its exact mirror about its x', () => {
    const left = rowsOf(drawn({ face: -1 }).canvas);
    const right = rowsOf(drawn({ face: 1 }).canvas);
    // Facing left is the cell as painted, its 128 columns centred on x and its foot row on the ground.
    const cell = enemyFrames('goblin')[0];
    const { ctx } = makeCanvas(200, 200);
    ctx.drawImage(cell, 36, GROUND - 125);
    assert.deepEqual(left, rowsOf(ctx.canvas));
    assert.deepEqual(right, left.map((row) => [...row].reverse().join('')));
    assert.notDeepEqual(right, left);
  });

  test('a hurt monster gets its bar above its head in its current pose; a dying one none', () => {
    const idle = enemyVisual(foe({}), 0, true);
    const top = GROUND - (idle.baseline - idle.top) - 5;
    assert.equal(top, GROUND - 60 - 5, 'the idle goblin stands a row below its table height');
    const { canvas } = drawn({ hp: 5, maxHp: 10 });
    assert.deepEqual(pixel(canvas, 90, top + 1).slice(0, 3), [0xdf, 0x92, 0x75]);
    assert.deepEqual(pixel(canvas, 110, top + 1).slice(0, 3), [0x10, 0x15, 0x1d]);
    const dying = drawn({ hp: 5, maxHp: 10, morto: 0.2 }).canvas;
    assert.equal(pixel(dying, 115, top + 1)[3], 0);
  });

  test('a monster without any art draws nothing and leaves it to the silhouette', () => {
    const { canvas, answer } = drawn({ t: { id: 'Ogro', sprite: 'ogre' }, morto: 0 });
    assert.equal(answer, true, 'the ogre has its atlas');
    assert.ok(opaqueBox(canvas));
    const none = drawn({ t: { id: 'Nobody', sprite: 'spider' } });
    assert.equal(none.answer, false);
    assert.equal(opaqueBox(none.canvas), null);
  });
});

describe('pose choice', () => {
  const cast = { ini: 0, until: 2 };
  const cases = [
    ['dying, even mid-attack', { morto: 0.3, attackTime: 0.3 }, 1, false, 0],
    ['gone', { sumiu: true, moving: true }, 1, false, 0],
    ['stunned during a boss cast', { atordoado: 1, bossCast: cast }, 1, false, 0],
    ['boss cast under way', { bossCast: cast, attackTime: 0.3 }, 2, false, 4],
    ['boss cast over, idle', { bossCast: cast, id: 0 }, 2.1, false, 1],
    ['early in the attack', { attackTime: 0.3 }, 1, false, 5],
    ['last 0.12 s of the attack', { attackTime: 0.12 }, 1, false, 4],
    ['attacking under reduced motion', { attackTime: 0.2 }, 1, true, 5],
    ['walking under reduced motion', { moving: true }, 1, true, 0],
    ['walking goblin 1', { moving: true, id: 1 }, 0.1, false, 2],
    ['walking goblin 2', { moving: true, id: 2 }, 0.1, false, 3],
    ['idle, no numeric id', { id: 'a' }, 0.6, false, 0],
    ['idle later', { id: 'a' }, 0.7, false, 1],
    ['idle with phase offset', { id: 2 }, 0.2, false, 1],
  ];
  test('first rule that applies', () => {
    for (const [label, fields, now, reduced, pose] of cases) {
      assert.equal(enemyPose(foe(fields), now, reduced), pose, label);
    }
  });
});

describe('bestiary coverage', () => {
  const templates = [...FOES, BOSS, ...Object.values(BOSSES), spiderSubBoss('rainwood')];

  test('every monster type wears an atlas, and every atlas has a wearer', () => {
    const ids = templates.map((t) => enemyArtId({ t }));
    templates.forEach((t, i) => assert.ok(ids[i], t.id));
    assert.deepEqual(new Set(ids), new Set(Object.keys(ENEMY_ART)));
  });

  test('without atlases each falls back to its stand-in or to the silhouette', async () => {
    const cold = await freshEnemies();
    for (const t of templates) {
      const sprite = cold.foeSprite({ t, fase: 0 });
      const painter = legacyPainter(t.sprite);
      assert.equal(cold.enemyVisual({ t }, 0, false), undefined, t.id);
      assert.equal(sprite, painter ? legacyFrames(painter)[0] : undefined, t.id);
    }
    assert.deepEqual(
      ['goblin', 'greatyeti', 'centipede', 'ogre', 'spider', 'cyclops', 'spider-queen', undefined].map(legacyPainter),
      ['goblin', 'greatyeti', 'warrior', null, null, null, null, null],
    );
  });

  test('a type name outside the table gets no atlas even when loaded', () => {
    const stranger = { t: { id: 'Nobody', sprite: 'goblin' }, fase: 0 };
    assert.equal(enemyArtId(stranger), undefined);
    assert.equal(enemyVisual(stranger, 0, false), undefined);
    assert.equal(foeSprite(stranger), legacyFrames('goblin')[0]);
    assert.equal(enemyArtId({ t: { id: 'constructor' } }), undefined);
  });
});

describe('loading', () => {
  // A made-up atlas: per cell, a bar of the given height standing on row 124 (null: empty
  // cell), plus one fringe pixel under half alpha and one at half.
  function fixture(heights) {
    const { canvas, ctx } = makeCanvas(384, 256);
    heights.forEach((h, i) => {
      const [x, y] = [(i % 3) * 128, Math.floor(i / 3) * 128];
      ctx.fillStyle = 'rgba(200, 60, 60, 0.49)';
      ctx.fillRect(x + 10, y + 2, 1, 1);
      if (h === null) return;
      ctx.fillStyle = '#c83c3c';
      ctx.fillRect(x + 60, y + 125 - h, 8, h);
      ctx.fillStyle = 'rgba(200, 60, 60, 0.51)';
      ctx.fillRect(x + 40, y + 124, 1, 1);
    });
    return canvas;
  }

  test('fringe is cut, one scale fits the tallest pose, an empty cell fails the creature', async () => {
    const enemies = await freshEnemies();
    const fakes = {
      [enemyAtlasUrl('spider')]: fixture([20, 26, 20, 24, 30, 18]),
      [enemyAtlasUrl('yeti')]: fixture([20, 20, 20, null, 20, 20]),
    };
    intercepta((url) => (url in fakes ? Promise.resolve(fakes[url]) : undefined));
    await assert.rejects(enemies.preloadEnemySprites(), { message: 'Empty enemy frame: yeti/3' });
    const spider = [0, 1, 2, 3, 4, 5].map((pose) => visualOf(enemies, 'Aranha das cavernas', pose));
    assert.deepEqual(spider.map((v) => [v.top, v.baseline, v.left, v.width, v.scale]), [20, 26, 20, 24, 30, 18].map(
      (h) => [125 - h, 125, 40, 28, 39 / 30],
    ));
    assert.equal(pixel(spider[0].canvas, 10, 2)[3], 0);
    assert.ok(pixel(spider[0].canvas, 40, 124)[3] >= 128);
    assert.deepEqual(enemies.enemyFrames('yeti'), []);
    assert.equal(enemies.enemyFrames('goblin').length, 6, 'the others are kept');
  });

  test('atlases load once; after a failure only the missing ones are fetched again', async () => {
    const enemies = await freshEnemies();
    const all = Object.keys(ENEMY_ART).map(enemyAtlasUrl);
    const yeti = enemyAtlasUrl('yeti');
    const fetched = async (run) => {
      requested.length = 0;
      await run();
      return [...requested];
    };

    intercepta((url) => (url === yeti ? Promise.reject(new Error(`${url}: HTTP 404`)) : undefined));
    let first;
    let second;
    const round1 = await fetched(async () => {
      [first, second] = [enemies.preloadEnemySprites(), enemies.preloadEnemySprites()];
      assert.equal(first, second, 'callers share one completion');
      await assert.rejects(first, /HTTP 404/);
    });
    assert.deepEqual(round1.sort(), [...all].sort());
    assert.deepEqual(enemies.enemyFrames('yeti'), []);
    assert.equal(enemies.foeSprite({ t: { id: 'Yeti', sprite: 'yeti' }, fase: 0 }), legacyFrames('yeti')[0]);

    intercepta();
    assert.deepEqual(await fetched(() => enemies.preloadEnemySprites()), [yeti]);
    assert.equal(enemies.enemyFrames('yeti').length, 6);
    assert.deepEqual(await fetched(() => enemies.preloadEnemySprites()), []);
  });
});

describe('stand-in frames', () => {
  const SIZES = { yeti: 48, goblin: 48, amazona: 48, beholder: 48, warrior: 48, greatyeti: 64 };
  const OUTLINES = { 48: [0x20, 0x25, 0x32], 64: [0x14, 0x1c, 0x2a] };

  // Lowest row holding a pixel other than the outline.
  function lowestBody(canvas, outline) {
    const { width: w, height: h } = canvas;
    const d = canvas.getContext('2d').getImageData(0, 0, w, h).data;
    for (let y = h - 1; y >= 0; y--) {
      for (let x = 0; x < w; x++) {
        const o = (y * w + x) * 4;
        if (d[o + 3] && !(d[o] === outline[0] && d[o + 1] === outline[1] && d[o + 2] === outline[2])) return y;
      }
    }
    return -1;
  }

  test('five outlined frames per kind, feet ending three pixels above the bottom, built once', () => {
    for (const [painter, size] of Object.entries(SIZES)) {
      const frames = legacyFrames(painter);
      assert.equal(frames.length, 5);
      assert.equal(legacyFrames(painter)[2], frames[2], 'cached');
      frames.forEach((frame, pose) => {
        assert.deepEqual([frame.width, frame.height], [size, size]);
        assert.deepEqual(alphas(frame), new Set([0, 255]), `${painter}/${pose}: hard edges`);
        // The floating eye bobs above the line instead of standing on it.
        if (painter !== 'beholder') assert.equal(lowestBody(frame, OUTLINES[size]), size - 4, `${painter}/${pose}`);
        assert.equal(opaqueBox(frame).bottom, lowestBody(frame, OUTLINES[size]) + 1, `${painter}/${pose}: outlined`);
      });
    }
  });

  test('the swing strikes to the left, the side the art faces', () => {
    for (const painter of ['goblin', 'warrior', 'amazona']) {
      const [rest, swing] = [legacyFrames(painter)[0], legacyFrames(painter)[4]];
      assert.ok(opaqueBox(swing).left < opaqueBox(rest).left - 3, painter);
    }
    assert.equal(opaqueBox(legacyFrames('goblin')[4]).left, 0, 'the dagger reaches the edge');
  });

  test('stand-in pose: cast, swing, walk cycle, rest', () => {
    const cases = [
      [{ bossCast: { until: 0 }, attackTime: 0.3 }, 3],
      [{ attackTime: 0.1, moving: true, fase: 1 }, 4],
      [{ moving: true, fase: 0.6 }, 1],
      [{ moving: true, fase: 2 }, 3],
      [{ moving: true, fase: -0.3 }, 3],
      [{ moving: false, fase: 2 }, 0],
    ];
    for (const [fields, pose] of cases) assert.equal(legacyPose(fields), pose, JSON.stringify(fields));
  });
});
