import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { makeCanvas } from '../dist/src/art/canvas.js';
import { groundOffset } from '../dist/src/art/grounding.js';
import { intercepta, pedidos as requested } from './helpers/art-files.js';
import { CLOTH_DYES, METAL_TINTS, byId } from '../dist/src/art/palettes.js';
import * as heroClips from '../dist/src/game/hero-clips.js';
import {
  ARCHER_ROWS, BARBARIAN_RECTANGLES, BARBARIAN_ROWS, CASTER_ROWS, CH, CW, DEFAULT_LOOK, WARRIOR_ROWS,
  buildCharacter, mageSheet, preloadArcher, preloadBarbarian, preloadCasters, preloadCrossbowman,
  preloadWarrior, resolveLook,
} from '../dist/src/art/heroes.js';
import { opaqueBox, rgb } from './helpers/node-canvas.js';


const CLASSES = ['warrior', 'archer', 'barbaro', 'crossbowman', 'mage', 'shaman'];

// How the art of each class was painted, and which pixels its recolouring takes as cloth or metal.
const grey = (r, g, b) => Math.max(r, g, b) - Math.min(r, g, b) < 24 && r > 35;
const warm = (cloth) => (r, g, b) => !cloth(r, g, b) && r >= g && g > 1.75 * b && r > 70;
const mageCloth = (r, g, b) => b > 1.25 * r && b > 1.15 * g;
const shamanCloth = (r, g, b) => g > 1.12 * r && g > 1.2 * b;
const ART = {
  warrior: { dye: 'navy', metal: 'steel', cloth: (r, g, b) => b > 1.35 * r && b > 1.22 * g, shiny: grey },
  archer: { dye: 'crimson', metal: 'steel', cloth: (r, g, b) => r > 1.65 * g && r > 1.6 * b && g < 85, shiny: grey },
  barbaro: { dye: 'crimson', metal: 'steel', cloth: (r, g, b) => r > 1.6 * g && r > 1.6 * b && g < 85, shiny: grey },
  crossbowman: { dye: 'navy', metal: 'steel', cloth: (r, g, b) => b > 1.18 * r && b > 1.02 * g, shiny: grey, divisor: 24 },
  mage: { dye: 'navy', metal: 'gold', cloth: mageCloth, shiny: warm(mageCloth) },
  shaman: { dye: 'forest', metal: 'copper', cloth: shamanCloth, shiny: warm(shamanCloth) },
};
const painted = (cls) => ({ dye: ART[cls].dye, metal: ART[cls].metal });

const pixels = (canvas) => canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
const shade = (ramp, [r, g, b], divisor = 32) => rgb(ramp[Math.min(ramp.length - 1, Math.floor((r + g + b) / 3 / divisor))]);

/** The distinct frames of a sheet by source index, checking the rows follow `table` on the way. */
function framesByIndex(sheet, table) {
  const byIndex = new Map();
  heroClips.PAPEIS.forEach((role, r) => {
    assert.equal(sheet.rows[r].frames.length, table[role].length, role);
    table[role].forEach((index, k) => {
      const frame = sheet.rows[r].frames[k];
      if (byIndex.has(index)) assert.equal(frame, byIndex.get(index), `${role}[${k}] is source frame ${index}`);
      byIndex.set(index, frame);
    });
  });
  assert.equal(new Set(byIndex.values()).size, byIndex.size, 'one canvas per source frame');
  return byIndex;
}

test('before its atlas is loaded, each class refuses to build with its own message', () => {
  const cases = [
    ['warrior', 'A arte do Guerreiro ainda esta carregando.'],
    ['paladin', 'A arte do Guerreiro ainda esta carregando.'],
    ['archer', 'A arte do Arqueiro ainda esta carregando.'],
    ['barbaro', 'A arte do Barbaro ainda esta carregando.'],
    ['crossbowman', 'A arte do Crossbowman ainda esta carregando.'],
    ['mage', 'A arte de mage ainda esta carregando.'],
    ['shaman', 'A arte de shaman ainda esta carregando.'],
  ];
  for (const [cls, message] of cases) assert.throws(() => buildCharacter(cls, {}), { message }, cls);
  assert.deepEqual(requested, [], 'building never loads by itself');
});

test('a preload is shared while loading and after success, and starts over after a failure', async () => {
  const failOnce = (target) => {
    let failed = false;
    return (url) => {
      if (url !== target || failed) return undefined;
      failed = true;
      return Promise.reject(new Error('decode failed'));
    };
  };
  intercepta(failOnce('/assets/characters/warrior-knight.png'));
  const first = preloadWarrior();
  assert.equal(preloadWarrior(), first);
  await assert.rejects(first, /decode failed/);
  assert.throws(() => buildCharacter('warrior', {}), /Guerreiro/);
  const second = preloadWarrior();
  assert.notEqual(second, first);
  await second;
  assert.equal(preloadWarrior(), second);
  assert.equal(requested.filter((url) => url.endsWith('/warrior-knight.png')).length, 2);
  assert.equal(buildCharacter('warrior', {}).rows.length, 6);

  // The casters load as one: a shaman that fails leaves the mage unbuilt too.
  intercepta(failOnce('/assets/characters/casters/shaman/atlas.png'));
  await assert.rejects(preloadCasters(), /decode failed/);
  assert.throws(() => mageSheet(resolveLook('mage', {})), { message: 'A arte de mage ainda esta carregando.' });
  await preloadCasters();
  assert.equal(buildCharacter('shaman', {}).rows.length, 6);
  intercepta();
});

test('a crossbowman atlas with an empty cell fails its preload', async () => {
  // 4 × 3 cells of 2 × 2 on magenta; cell 5 holds no figure.
  const { canvas, ctx } = makeCanvas(8, 6);
  ctx.fillStyle = '#ff00ff';
  ctx.fillRect(0, 0, 8, 6);
  ctx.fillStyle = '#406080';
  for (let i = 0; i < 12; i++) if (i !== 5) ctx.fillRect((i % 4) * 2, Math.floor(i / 4) * 2, 2, 2);
  intercepta((url) => (url === '/assets/characters/crossbowman.png' ? Promise.resolve(canvas) : undefined));
  await assert.rejects(preloadCrossbowman(), { message: 'Quadro vazio do Crossbowman.' });
  intercepta();
  await preloadCrossbowman();
  assert.equal(buildCharacter('crossbowman', {}).rows.length, 6);
});

describe('hero sheets from the committed atlases', () => {
  before(() => Promise.all([preloadWarrior(), preloadArcher(), preloadBarbarian(), preloadCrossbowman(), preloadCasters()]));

  test('the row tables are the ones the combat times', () => {
    assert.equal(WARRIOR_ROWS, heroClips.WARRIOR_ROWS);
    assert.equal(ARCHER_ROWS, heroClips.ARCHER_ROWS);
    assert.equal(BARBARIAN_ROWS, heroClips.BARBARIAN_ROWS);
    assert.equal(CASTER_ROWS, heroClips.CASTER_ROWS);
    assert.ok(Object.isFrozen(WARRIOR_ROWS.idle) && Object.isFrozen(BARBARIAN_RECTANGLES[0]));
  });

  test('every class gives six rows of 60 × 56 frames standing on row 54 around column 30', () => {
    const anchors = { warrior: 28, archer: 27, barbaro: 25, crossbowman: undefined, mage: 26, shaman: 26 };
    for (const cls of CLASSES) {
      const sheet = buildCharacter(cls, painted(cls));
      assert.equal(sheet.cellW, CW);
      assert.equal(sheet.cellH, CH);
      assert.equal(sheet.bodyAnchorX, anchors[cls], cls);
      assert.equal('bodyAnchorX' in sheet, cls !== 'crossbowman', cls);
      assert.deepEqual(sheet.rows.map((row) => row.frames.length), [4, 6, 6, 6, 6, 4], cls);
      // The clip the server runs for a role has exactly the frames the strip draws for it.
      const clipe = heroClips.resolveAnimDe(cls);
      for (const [i, papel] of heroClips.PAPEIS.entries()) {
        assert.equal(clipe(papel).role, papel, `${cls} ${papel} has a row of its own`);
        assert.equal(sheet.rows[i].frames.length, clipe(papel).frames.length, `${cls} ${papel}`);
      }
      for (const [index, frame] of framesByIndex(sheet, heroClips.linhasDe(cls))) {
        const where = `${cls} frame ${index}`;
        assert.deepEqual([frame.width, frame.height], [60, 56], where);
        // Measured baseline 51..54; the barbarian and crossbowman cuts put the feet exactly on 54.
        const offset = groundOffset(frame);
        assert.ok(cls === 'barbaro' || cls === 'crossbowman' ? offset === 2 : offset >= 2 && offset <= 5, `${where}: offset ${offset}`);
        const box = opaqueBox(frame);
        assert.ok(box.top > 0 && box.bottom <= 53, `${where}: ${JSON.stringify(box)}`);
        // The feet straddle column 30; the barbarian's cut registers his pelvis on column 25.
        const feet = opaqueBox(frame, 128, [0, 50, frame.width, frame.height - 50]);
        const middle = (feet.left + feet.right) / 2;
        assert.ok(Math.abs(middle - (cls === 'barbaro' ? 25 : 30)) <= 2, `${where}: feet around column ${middle}`);
        // Cells scaled down smoothly keep soft edges; the crossbowman's nearest-pixel cut has none.
        const soft = pixels(frame).some((v, i) => i % 4 === 3 && v > 0 && v < 255);
        assert.equal(soft, cls !== 'crossbowman', `${where}: soft edges`);
      }
    }
  });

  test('the painted colours are kept as painted, and an empty look is navy/steel for the warrior, crimson/steel otherwise', () => {
    assert.equal(buildCharacter('warrior', {}), buildCharacter('warrior', { dye: 'navy', metal: 'steel' }));
    assert.equal(buildCharacter('archer', {}), buildCharacter('archer', { dye: 'crimson', metal: 'steel' }));
    assert.equal(buildCharacter('mage', null), buildCharacter('mage', { dye: 'crimson', metal: 'steel' }));
    assert.deepEqual(DEFAULT_LOOK, { height: 1, build: 1, skin: 'warm', dye: 'crimson', metal: 'steel', cape: true, crest: true });
    // Recoloured cloth would hold only the dye ramp's colours; the painting has shades of its own.
    for (const cls of CLASSES) {
      const ramp = new Set(byId(CLOTH_DYES, ART[cls].dye).ramp.map((hex) => rgb(hex).join()));
      const shades = new Set();
      for (const frame of buildCharacter(cls, painted(cls)).rows.flatMap((row) => row.frames)) {
        const d = pixels(frame);
        for (let o = 0; o < d.length; o += 4) {
          const colour = [d[o], d[o + 1], d[o + 2]];
          if (d[o + 3] === 255 && ART[cls].cloth(...colour) && !ramp.has(colour.join())) shades.add(colour.join());
        }
      }
      assert.ok(shades.size > 0, `${cls}: cloth snapped to the ramp`);
    }
  });

  test('another dye or metal repaints exactly the cloth or metal pixels with the new ramp', () => {
    const cases = [
      ['warrior', { dye: 'crimson' }],
      ['warrior', { metal: 'gold' }],
      ['archer', { dye: 'teal', metal: 'obsidian' }],
      ['barbaro', { dye: 'forest' }],
      ['crossbowman', {}], // crimson over the painted navy, on the finer shade steps
      ['mage', {}], // crimson and steel over navy and gold
      ['shaman', { dye: 'forest', metal: 'silver' }],
    ];
    for (const [cls, look] of cases) {
      const { dye, metal } = resolveLook(cls, look);
      const art = ART[cls];
      const cloth = dye !== art.dye && byId(CLOTH_DYES, dye).ramp;
      const tint = metal !== art.metal && byId(METAL_TINTS, metal).ramp;
      const table = heroClips.linhasDe(cls);
      const before = framesByIndex(buildCharacter(cls, painted(cls)), table);
      const after = framesByIndex(buildCharacter(cls, look), table);
      let [figure, changed] = [0, 0];
      for (const [index, frame] of before) {
        const [a, b] = [pixels(frame), pixels(after.get(index))];
        for (let o = 0; o < a.length; o += 4) {
          const where = `${cls} ${JSON.stringify(look)} frame ${index} pixel ${o / 4}`;
          assert.equal(b[o + 3], a[o + 3], `${where}: alpha`);
          if (a[o + 3] < 128) continue;
          const was = [a[o], a[o + 1], a[o + 2]];
          let expected = was;
          if (cloth && art.cloth(...was)) expected = shade(cloth, was, art.divisor);
          else if (tint && art.shiny(...was)) expected = shade(tint, was);
          // Translucent pixels go through premultiplied storage and may come back a step off.
          const slack = a[o + 3] === 255 ? 0 : 2;
          assert.ok(expected.every((c, k) => Math.abs(b[o + k] - c) <= slack), `${where}: ${[...b.subarray(o, o + 3)]}, not ${expected}`);
          figure++;
          if (expected.some((c, k) => c !== was[k])) changed++;
        }
      }
      assert.ok(changed > 0.02 * figure, `${cls} ${JSON.stringify(look)}: ${changed} of ${figure} repainted`);
    }
  });

  test('skin, cape and crest are not part of a variant: the cached sheet comes back', () => {
    for (const cls of ['warrior', 'archer', 'shaman']) {
      const sheet = buildCharacter(cls, { height: 2, dye: 'plum' });
      for (const change of [{ skin: 'deep' }, { cape: false }, { crest: false }, { skin: 'pale', cape: false, crest: false }]) {
        assert.equal(buildCharacter(cls, { height: 2, dye: 'plum', ...change }), sheet, `${cls} ${JSON.stringify(change)}`);
      }
      assert.notEqual(buildCharacter(cls, { height: 2, dye: 'plum', build: 0 }), sheet);
    }
  });

  test('an unknown class draws as the warrior', () => {
    const warrior = buildCharacter('warrior', { metal: 'iron' });
    for (const cls of ['paladin', undefined, 'constructor', '__proto__']) {
      assert.equal(buildCharacter(cls, { metal: 'iron' }), warrior, String(cls));
    }
    assert.equal(resolveLook('paladin', {}).dye, 'navy');
  });

  test('each class keeps its 24 newest variants and drops the first built, without refreshing on a hit', () => {
    const looks = [];
    for (const dye of CLOTH_DYES) for (const metal of METAL_TINTS) looks.push({ height: 0, build: 2, dye: dye.id, metal: metal.id });
    const built = looks.slice(0, 24).map((look) => buildCharacter('mage', look));
    assert.equal(buildCharacter('mage', looks[0]), built[0], 'a hit');
    buildCharacter('mage', looks[24]);
    assert.equal(buildCharacter('mage', looks[1]), built[1], 'the second is kept');
    const rebuilt = buildCharacter('mage', looks[0]);
    assert.notEqual(rebuilt, built[0], 'the first was evicted despite its hit');
    assert.deepEqual(rebuilt.rows.map((r) => r.frames.length), [4, 6, 6, 6, 6, 4]);
    // Bringing the first back pushed out the oldest left, the second.
    assert.notEqual(buildCharacter('mage', looks[1]), built[1]);
    assert.equal(buildCharacter('mage', looks[3]), built[3]);
    // Another class's cache is its own.
    const shaman = buildCharacter('shaman', looks[5]);
    buildCharacter('mage', looks[30]);
    assert.equal(buildCharacter('shaman', looks[5]), shaman);
  });

  test('a tall slim hero is scaled about the foot point: feet stay on row 54, column 30', () => {
    // Unsmoothed classes scale by nearest pixel: the variant is the medium frame resampled about (30, 54).
    for (const [cls, sx, sy] of [['warrior', 0.975, 1.02], ['crossbowman', 0.965, 1.025]]) {
      const medium = buildCharacter(cls, painted(cls)).rows[0].frames;
      const tall = buildCharacter(cls, { ...painted(cls), height: 2, build: 0 }).rows[0].frames;
      medium.forEach((frame, k) => {
        const [a, b] = [pixels(frame), pixels(tall[k])];
        let wrong = 0;
        for (let y = 0; y < 56; y++) {
          for (let x = 0; x < 60; x++) {
            const [fx, fy] = [Math.floor((x + 0.5 - 30 + 30 * sx) / sx), Math.floor((y + 0.5 - 54 + 54 * sy) / sy)];
            const from = fx >= 0 && fx < 60 && fy >= 0 && fy < 56 ? a[(fy * 60 + fx) * 4 + 3] : 0;
            if ((from >= 128) !== (b[(y * 60 + x) * 4 + 3] >= 128)) wrong++;
          }
        }
        assert.ok(wrong <= 4, `${cls} idle ${k}: ${wrong} pixels off`);
      });
    }
    for (const cls of CLASSES) {
      const medium = buildCharacter(cls, painted(cls)).rows[4].frames;
      const tall = buildCharacter(cls, { ...painted(cls), height: 2, build: 0 }).rows[4].frames;
      medium.forEach((frame, k) => {
        const [m, t] = [opaqueBox(frame), opaqueBox(tall[k])];
        const where = `${cls} attack1 ${k}: ${JSON.stringify([m, t])}`;
        assert.equal(groundOffset(tall[k]), groundOffset(frame), where);
        assert.equal(t.bottom, m.bottom, where);
        assert.ok(t.top < m.top, where);
        assert.ok(t.left >= m.left && t.right <= m.right, where);
      });
    }
  });
});
