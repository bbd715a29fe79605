import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { makeCanvas } from '../dist/src/art/canvas.js';
import { isSky } from '../dist/src/art/chroma-key.js';
import { LAMP_COLOURS, MAPS, TORCHES } from '../dist/src/art/map-themes.js';
import { bakeMap, resolvePath } from '../dist/src/art/maps.js';
import {
  cloudBanks, createCaveAtmosphere, createScenery, drawTerrain, flameIntensity, layerCopies, loadMap,
  loadSunset, smoothLight, solarVisibility, sunPosition, terrainAlpha,
} from '../dist/src/art/scenery.js';
import { intercepta, pedidos } from './helpers/art-files.js';
import { pixel, rgb } from './helpers/node-canvas.js';

const WORLD = { w: 540, h: 196, chao: 176, scroll: 0 };

// Made-up pictures and maps, answered in place of files by their URL.
const fixtures = new Map();
intercepta((url) => (fixtures.has(url) ? Promise.resolve(fixtures.get(url)) : undefined));

const HUNT_MAPS = {
  rainwood: ['Mata da Garoa', 'Chuva suave', '#8dbba7', '#142c36', '#547572', false],
  sunscar: ['Dunas do Poente', 'Sol e areia', '#e2b47f', '#563b4d', '#d49979', false],
  frostpass: ['Passo Boreal', 'Neve leve', '#a9d5e4', '#1d304c', '#7897ac', false],
  templo: ['Templo Submerso', 'Ar denso e vaga-lumes', '#7fd3c4', '#101526', '#414d66', true],
  carvena: ['Carvena', 'Névoa subterrânea', '#8dd8d0', '#101422', '#303e51', true],
  ashforge: ['Forja das Cinzas', 'Cinzas e calor', '#ed995d', '#211620', '#634033', true],
  sporemire: ['Pântano dos Esporos', 'Esporos e névoa', '#8fd7ab', '#102522', '#35574b', true],
  saltcrypt: ['Necrópole de Sal', 'Poeira salina', '#ddcdb1', '#222033', '#645865', true],
  prismdeep: ['Abismo Prismático', 'Cristais ressonantes', '#b4a0ef', '#18162e', '#46446e', true],
  eclipsecitadel: ['Cidadela do Eclipse', 'Braseiros e sombras', '#d5ae79', '#141526', '#444056', true],
};

// Image, baked size, ground row and whether the layer is keyed, per shipped map.
const BAKED = {
  rainwood: ['rainwood-panorama.png', 600, 200, 160, true],
  sunscar: ['sunscar-terrain.png', 640, 213, 138, true],
  frostpass: ['frostpass-panorama.png', 600, 200, 168, true],
  templo: ['templo-panorama.png', 600, 202, 151, false],
  carvena: ['carvena-background.png', 640, 213, 150, false],
  ashforge: ['ashforge-panorama.png', 640, 213, 149, false],
  sporemire: ['sporemire-panorama.png', 640, 213, 159, false],
  saltcrypt: ['saltcrypt-panorama.png', 640, 213, 159, false],
  prismdeep: ['prismdeep-panorama.png', 640, 213, 158, false],
  eclipsecitadel: ['eclipsecitadel-panorama.png', 640, 213, 151, false],
};

/** A layer record over a canvas whose opaque pixels are given as [x, y, w, h] rectangles. */
function layerOf(w, h, rects, fields = {}) {
  const { canvas, ctx } = makeCanvas(w, h);
  ctx.fillStyle = '#ffffff';
  for (const r of rects) ctx.fillRect(...r);
  return { canvas, mask: ctx.getImageData(0, 0, w, h), speed: 1, opacity: 1, ground: h, mirror: false, ...fields };
}

describe('map themes and files', () => {
  test('ten hunt maps in order, the first being the initial theme', () => {
    assert.deepEqual(MAPS.map((m) => m.id), Object.keys(HUNT_MAPS));
    for (const m of MAPS) {
      assert.deepEqual([m.name, m.climate, m.accent, m.sky, m.horizon, m.underground], HUNT_MAPS[m.id], m.id);
    }
    const underground = MAPS.filter((m) => m.underground).map((m) => m.id);
    assert.deepEqual(Object.keys(TORCHES).sort(), underground.sort(), 'every cave has torches');
    assert.ok(Object.keys(LAMP_COLOURS).every((id) => underground.includes(id)));
  });

  test('every shipped map loads its one panorama, resolved beside the map file', async () => {
    const all = await Promise.all(MAPS.map((m) => loadMap(m.id)));
    MAPS.forEach(({ id }, i) => {
      const [image, w, h, ground, keyed] = BAKED[id];
      assert.equal(all[i].length, 1, id);
      const [layer] = all[i];
      assert.deepEqual(
        [layer.canvas.width, layer.canvas.height, layer.ground, layer.speed, layer.opacity, layer.mirror],
        [w, h, ground, 0.25, 1, true], id);
      assert.equal(layer.mask !== null, keyed, `${id} keeps a mask only when keyed`);
      assert.ok(pedidos.includes(`/assets/maps/${image}`), id);
    });
    assert.equal(await loadMap('rainwood'), all[0], 'loaded once and shared');
  });

  test('relative paths start from the folder of the file that names them', () => {
    const cases = [
      ['/assets/maps/rainwood.tmj', 'rainwood.png', '/assets/maps/rainwood.png'],
      ['/assets/maps/rainwood.tmj', './tiles/a.tsj', '/assets/maps/tiles/a.tsj'],
      ['/assets/maps/tiles/a.tsj', '../img/a.png', '/assets/maps/img/a.png'],
      ['/assets/maps/a.tmj', '/assets/b.png', '/assets/b.png'],
    ];
    for (const [base, path, expected] of cases) assert.equal(resolvePath(base, path), expected, path);
  });

  test('keyed layers and the clouds keep no magenta; a keyed layer has both sky and ground', async () => {
    const clouds = await loadSunset();
    assert.deepEqual([clouds.canvas.width, clouds.canvas.height], [320, 107]);
    const targets = [['clouds', clouds.canvas]];
    for (const id of ['rainwood', 'sunscar', 'frostpass']) targets.push([id, (await loadMap(id))[0].canvas]);
    for (const [name, canvas] of targets) {
      const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let magenta = 0;
      let clear = 0;
      for (let o = 0; o < d.length; o += 4) {
        if (d[o + 3] === 0) clear++;
        else if (isSky(d[o], d[o + 1], d[o + 2])) magenta++;
      }
      assert.equal(magenta, 0, name);
      assert.ok(clear > 0 && clear < d.length / 4, `${name} is partly keyed`);
    }
  });
});

describe('baking map records', () => {
  const url = '/fixture/maps/test.tmj';
  const image = (name, props, extra = {}) => ({
    type: 'imagelayer', image: name, properties: Object.entries(props).map(([n, value]) => ({ name: n, value })), ...extra,
  });

  test('only visible image layers, defaults for what a layer omits, tile layers ignored', async () => {
    const { canvas } = makeCanvas(40, 20);
    fixtures.set('/fixture/maps/strip.png', canvas);
    const tiles = { type: 'tilelayer', data: [1] };
    const hidden = await bakeMap({ layers: [image('strip.png', {}, { visible: false }), tiles], tilesets: [] }, url);
    assert.deepEqual(hidden, []);
    const [plain, sized] = await bakeMap({
      layers: [image('strip.png', {}), tiles, image('strip.png', { renderWidth: 10, groundY: 7, mirrorRepeat: true }, { parallaxx: 0.5, opacity: 0.4 })],
    }, url);
    assert.deepEqual([plain.canvas.width, plain.canvas.height, plain.ground, plain.speed, plain.opacity, plain.mirror, plain.mask],
      [40, 20, 132, 1, 1, false, null]);
    assert.deepEqual([sized.canvas.width, sized.canvas.height, sized.ground, sized.speed, sized.opacity, sized.mirror],
      [10, 5, 7, 0.5, 0.4, true]);
  });

  test('a map without image layers is baked from its tiles; identifier 0 leaves the cell empty', async () => {
    // A 2 × 2 tileset of 4-pixel tiles: red, green, blue, white.
    const { canvas: sheet, ctx } = makeCanvas(8, 8);
    [['#ff0000', 0, 0], ['#00ff00', 4, 0], ['#0000ff', 0, 4], ['#ffffff', 4, 4]].forEach(([c, x, y]) => {
      ctx.fillStyle = c;
      ctx.fillRect(x, y, 4, 4);
    });
    fixtures.set('/fixture/tiles/sheet.png', sheet);
    fixtures.set('/fixture/tiles/set.tsj', { image: 'sheet.png', columns: 2, tilewidth: 4, tileheight: 4 });
    const [layer] = await bakeMap({
      width: 3, height: 1, tilewidth: 4, tileheight: 4,
      tilesets: [{ firstgid: 5, source: '../tiles/set.tsj' }],
      layers: [
        { type: 'tilelayer', data: [8, 0, 6], parallaxx: 0.38 },
        { type: 'tilelayer', visible: false, data: [5, 5, 5] },
      ],
    }, url);
    assert.deepEqual([layer.canvas.width, layer.canvas.height, layer.speed, layer.ground], [12, 4, 0.38, 132]);
    assert.deepEqual(pixel(layer.canvas, 1, 1), [255, 255, 255, 255]);
    assert.equal(pixel(layer.canvas, 5, 1)[3], 0);
    assert.deepEqual(pixel(layer.canvas, 9, 1), [0, 255, 0, 255]);
    assert.equal(layer.mask.data[(1 * 12 + 9) * 4 + 3], 255, 'the full pixel data is the mask');
  });
});

describe('panorama repetition', () => {
  test('copies walk the scroll: offset, repetition number and mirroring of odd repetitions', () => {
    const layer = layerOf(600, 4, [], { speed: 0.25, mirror: true });
    const first = (scroll) => layerCopies(layer, { ...WORLD, scroll });
    assert.deepEqual(first(-1)[0], { x: -599, n: -1, mirrored: true });
    assert.deepEqual(first(0).map((c) => c.x), [0]);
    assert.deepEqual(first(400).map(({ x, n }) => [x, n]), [[-100, 0], [500, 1]]);
    assert.deepEqual(first(2800).map((c) => [c.n, c.mirrored]), [[1, true], [2, false]]);
    assert.deepEqual(layerCopies({ ...layer, mirror: false }, { ...WORLD, scroll: 2400 })[0].mirrored, false);
  });

  test('what is drawn and what hides the sun agree, mirrored copies included', () => {
    // An asymmetric marker: mirroring shows up as a moved block.
    const layer = layerOf(200, 30, [[10, 0, 6, 30], [150, 20, 30, 10]], { speed: 0.5, mirror: true, ground: 25 });
    for (const scroll of [-301, -1, 0, 37, 399, 1234.5]) {
      const world = { ...WORLD, scroll };
      const { canvas, ctx } = makeCanvas(WORLD.w, WORLD.h);
      drawTerrain(ctx, [layer], world);
      const d = ctx.getImageData(0, 0, WORLD.w, WORLD.h).data;
      for (let x = 0; x < WORLD.w; x += 3) {
        for (const y of [152, 160, 175, 176, 180]) {
          const drawn = d[(y * WORLD.w + x) * 4 + 3] / 255;
          assert.equal(terrainAlpha(layer, world, x, y), drawn, `scroll ${scroll} at (${x}, ${y})`);
        }
      }
      assert.equal(canvas.width, WORLD.w);
    }
  });
});

describe('sun', () => {
  test('the sun laps in 240 s whatever the camera does', () => {
    const at = (time, scroll = 0) => sunPosition({ ...WORLD, scroll }, time);
    const near = (a, [x, y]) => assert.ok(Math.abs(a.x - x) < 1e-9 && Math.abs(a.y - y) < 1e-9, JSON.stringify(a));
    near(at(0), [540 * 0.47, 99]);
    near(at(60), [540 * 0.61, 99]);
    near(at(30), [540 * (0.47 + 0.14 * Math.SQRT1_2), 99 + 13]);
    near(at(240, 900), [540 * 0.47, 99]);
  });

  test('clouds wrap by one period and drift against the scroll', () => {
    const banks = cloudBanks(WORLD, 0);
    assert.deepEqual(banks.map((b) => [b.x, b.y, b.w, b.h, b.alpha]), [
      [120, 46, 260, 48, 0.55], [920, 46, 260, 48, 0.55], [330, 74, 210, 39, 0.8], [1080, 74, 210, 39, 0.8],
    ]);
    const later = cloudBanks({ ...WORLD, scroll: 100 }, 10);
    assert.equal(later[0].x, Math.round(380 + 23 - 3.5) - 260);
  });

  test('visibility: open sky 1, full terrain cover 0, half-covered disc in between', () => {
    const sun = sunPosition(WORLD, 0);
    assert.equal(solarVisibility(WORLD, 0, null, []), 1);
    const wall = layerOf(540, 196, [[0, 0, 540, 196]], { ground: 176 });
    assert.equal(solarVisibility(WORLD, 0, null, [wall]), 0);
    assert.equal(solarVisibility(WORLD, 0, null, [{ ...wall, opacity: 0.5 }]), 0.5);
    const half = layerOf(540, 196, [[0, 0, Math.round(sun.x), 196]], { ground: 176 });
    const v = solarVisibility(WORLD, 0, null, [half]);
    assert.ok(v > 0.3 && v < 0.7, String(v));
  });

  test('light eases towards its target and never moves for a zero or negative step', () => {
    assert.equal(smoothLight(0.2, 1, 0), 0.2);
    assert.equal(smoothLight(0.2, 1, -3), 0.2);
    assert.ok(Math.abs(smoothLight(0, 1, 0.8) - (1 - Math.exp(-1))) < 1e-12);
    assert.ok(smoothLight(1, 0, 60) < 1e-9);
  });
});

describe('caves', () => {
  test('a torch burns 20 s, dies over 2 s, stays dark 3 s and rekindles over 3 s', () => {
    const steady = (t) => 0.85 + 0.1 * Math.sin(5 * t) + 0.05 * Math.sin(9 * t);
    const cases = [[0, 1], [19.9, 1], [21, 0.5], [23, 0], [24.9, 0], [26.5, 0.5], [28 + 3, 1], [-1.5, 0.5], [-5, 0]];
    for (const [t, fade] of cases) assert.ok(Math.abs(flameIntensity(t, 0, false) - fade * steady(t)) < 1e-12, String(t));
    assert.equal(flameIntensity(23, 0, true), 0.85, 'steady under reduced motion');
    assert.equal(flameIntensity(13, 10, false), 0, 'the phase shifts the cycle');
  });

  test('cave darkness stays between 0.03 and 0.15', () => {
    const caves = createCaveAtmosphere();
    assert.ok(Math.abs(caves.darkness('carvena', 5, true) - (0.03 + 0.15 * 0.12)) < 1e-12);
    for (const map of Object.keys(TORCHES)) {
      for (let t = 0; t < 56; t += 0.37) {
        const d = caves.darkness(map, t, false);
        assert.ok(d >= 0.03 && d <= 0.15, `${map} at ${t}: ${d}`);
      }
    }
  });

  test('torches land on the panorama, flipped in mirrored repetitions, and skip far ones', () => {
    const layer = layerOf(640, 200, [], { speed: 1, mirror: true, ground: 150 });
    const { ctx } = makeCanvas(WORLD.w, WORLD.h);
    const lit = [];
    ctx.drawImage = (_glow, x, y) => lit.push([x + 48, y + 48]);
    createCaveAtmosphere().draw(ctx, { ...WORLD, scroll: 600 }, 'ashforge', [layer], 0, true);
    // Repetition 0 starts at −600, repetition 1 (mirrored) at 40.
    assert.deepEqual(lit.slice(0, 3), [[8, 100], [40 + 640 - 608, 100], [40 + 640 - 227, 79]]);
    assert.ok(lit.every(([x]) => x >= -48 && x <= WORLD.w + 48));
  });
});

describe('scenery', () => {
  test('an unknown map is refused and the initial theme stays', async () => {
    const scenery = createScenery({ world: { ...WORLD } });
    await assert.rejects(scenery.select('atlantis'), { message: 'Mapa desconhecido' });
    assert.equal(scenery.map, 'rainwood');
    assert.deepEqual(scenery.layers, []);
  });

  test('the ambience clock runs only while the run goes and motion is allowed', async () => {
    const jogo = { world: { ...WORLD }, rodando: true };
    const scenery = createScenery(jogo);
    assert.equal(await scenery.select('templo'), true);
    const { ctx } = makeCanvas(WORLD.w, WORLD.h);
    scenery.draw(ctx, 0.5);
    scenery.draw(ctx, 0.25);
    assert.equal(scenery.time, 0.75);
    jogo.rodando = false;
    scenery.draw(ctx, 0.5);
    jogo.rodando = true;
    jogo.reducedMotion = true;
    scenery.draw(ctx, 0.5);
    assert.equal(scenery.time, 0.75);
  });

  test('a still, paused strip copies the same picture; moving the camera repaints it', async () => {
    const jogo = { world: { ...WORLD }, rodando: false };
    const scenery = createScenery(jogo);
    await scenery.select('carvena');
    const { canvas, ctx } = makeCanvas(WORLD.w, WORLD.h);
    const row = () => [...ctx.getImageData(0, 150, WORLD.w, 1).data];
    scenery.draw(ctx, 0.1);
    const before = row();
    scenery.draw(ctx, 0.1);
    assert.deepEqual(row(), before);
    jogo.world.scroll = 40;
    scenery.draw(ctx, 0.1);
    assert.notDeepEqual(row(), before, 'the panorama moved by 10 pixels');
    assert.deepEqual(pixel(canvas, 0, 0).slice(3), [255], 'the background is opaque');
  });

  test('open-air light: nothing before the first sample, then (1 − light) × 0.30 of the shade', async () => {
    const jogo = { world: { ...WORLD }, rodando: false };
    const scenery = createScenery(jogo);
    await scenery.select('sunscar');
    const { canvas, ctx } = makeCanvas(WORLD.w, WORLD.h);
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, WORLD.w, WORLD.h);
    scenery.shadeScene(ctx);
    assert.deepEqual(pixel(canvas, 5, 5), [255, 255, 255, 255], 'nothing before the first sample');
    scenery.draw(ctx, 0);
    const light = scenery.sunlight;
    assert.ok(light >= 0 && light <= 1);
    assert.ok(Math.abs(light - solarVisibility(WORLD, 0, (await loadSunset()).mask, scenery.layers)) < 1e-12);
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, WORLD.w, WORLD.h);
    scenery.shadeScene(ctx);
    const [r] = pixel(canvas, 5, 5);
    const [sr] = rgb('#202b49');
    const expected = 255 + (sr - 255) * (1 - light) * 0.3;
    assert.ok(Math.abs(r - expected) <= 1.5, `${r} vs ${expected}`);
  });
});
