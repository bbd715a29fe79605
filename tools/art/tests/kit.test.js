import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { noise } from '../kit/noise.js';
import { paintedBox, shiftOnto } from '../kit/painted.js';
import { scaling } from '../kit/scaling.js';
import { searchScale } from '../kit/search.js';
import { capsule, circle, grown, rim, scaled } from '../kit/shapes.js';
import { along, bend, tube } from '../kit/strokes.js';
import { Surface } from '../kit/surface.js';
import { grain } from '../kit/texture.js';
import { rampOf } from '../kit/tone.js';

const near = (a, b, why) => assert.ok(Math.abs(a - b) < 1e-9, `${why}: ${a} is not ${b}`);

describe('painted pixels', () => {
  // A figure whose lowest rows are a faint shadow: the opaque feet are on row 6, the shadow on 8.
  const figure = new Surface(10, 12);
  figure.rect(3, 2, 3, 5, '#808080');
  figure.rect(2, 7, 5, 2, '#000000', 0.3);

  test('bounds count the pixels reaching the alpha asked for, and there are none on a clear surface', () => {
    assert.deepEqual(paintedBox(figure), [2, 2, 6, 8]);
    assert.deepEqual(paintedBox(figure, 128), [3, 2, 5, 6]);
    assert.equal(paintedBox(new Surface(4, 4)), null);
  });

  test('a figure is set down by its lowest row of the alpha asked for, up or down', () => {
    assert.equal(shiftOnto(figure, 10), 2);
    assert.equal(shiftOnto(figure, 4, 128), -2);
    assert.throws(() => shiftOnto(new Surface(4, 4), 3), /nothing painted/);
  });
});

describe('searching a scale', () => {
  const size = (u) => Math.floor(20 * u);

  test('an exact target is found, and a missing one reported with the bracket left', () => {
    const exact = searchScale((u) => size(u) - 17, [0.5, 2], { trials: 30 });
    assert.equal(size(exact.found), 17);
    const skipped = searchScale((u) => 2 * size(u) - 37, [0.5, 2], { trials: 30 });
    assert.equal(skipped.found, undefined);
    assert.ok(2 * size(skipped.lo) < 37 && 2 * size(skipped.hi) > 37, 'the bracket holds the gap');
  });

  test('a never-satisfied judge leaves the largest scale that stayed below, after only the trials allowed', () => {
    const tried = [];
    const { lo } = searchScale((u) => {
      tried.push(u);
      return size(u) <= 29 ? -1 : 1;
    }, [0.6, 1.8], { trials: 9 });
    assert.equal(tried.length, 9);
    assert.ok(size(lo) <= 29 && size(lo + 0.01) > 29, `${lo} is the largest that fits`);
  });

  test('guesses inside the bracket are tried; those outside fall back to halving', () => {
    const tried = [];
    searchScale((u) => {
      tried.push(u);
      return u < 1.3 ? -1 : 1;
    }, [1, 2], { trials: 3, start: 1.2, guess: (u) => u + 5 });
    assert.deepEqual(tried, [1.2, 1.6, 1.4]);
    tried.length = 0;
    searchScale((u) => {
      tried.push(u);
      return u < 1.3 ? -1 : 1;
    }, [1, 2], { trials: 2, start: 1.2, guess: () => 1.25 });
    assert.deepEqual(tried, [1.2, 1.25]);
  });
});

describe('shape transforms', () => {
  test('scaling about a point keeps distances in pixels and lands the point where asked', () => {
    const dot = circle(10, 10, 2);
    for (const [k, to] of [[2, undefined], [0.5, [30, 40]]]) {
      const s = scaled(dot, k, [10, 10], to);
      const [cx, cy] = to ?? [10, 10];
      near(s.d(cx, cy), -2 * k, `centre at scale ${k}`);
      near(s.d(cx + 5, cy), 5 - 2 * k, `a point 5 px off at scale ${k}`);
      assert.deepEqual(s.box, [cx - 2 * k, cy - 2 * k, cx + 2 * k, cy + 2 * k]);
    }
  });

  test('a scaling places points and pins textures to the design, not to the surface', () => {
    const place = scaling(4, [10, 10], [50, 60]);
    assert.deepEqual(place.point(12, 9), [58, 56]);
    const seen = [];
    place.pinned((x, y, t) => seen.push([x, y]) && t)(58, 56, 0.5);
    assert.deepEqual(seen, [[12, 9]]);
    near(place.shape(circle(12, 9, 1)).d(58, 56), -4, 'a shape lands with its points');
  });

  test('growing moves the edge and the box; a rim is the band inside the edge', () => {
    const big = grown(circle(0, 0, 3), 1.5);
    near(big.d(4.5, 0), 0, 'new edge');
    assert.deepEqual(big.box, [-4.5, -4.5, 4.5, 4.5]);
    const band = rim(circle(0, 0, 5), 1);
    assert.deepEqual([3.5, 4.5, 5.5].map((r) => band.d(r, 0) < 0), [false, true, false]);
  });
});

describe('strokes', () => {
  test('a tube tapers evenly from its first point to its last', () => {
    const points = along(4, (t) => [t * 8, 0]);
    assert.deepEqual(points.map((p) => p[0]), [0, 2, 4, 6, 8]);
    const thin = tube(points, 2, 0);
    for (const [x, r] of [[0, 2], [4, 1], [6, 0.5]]) near(thin.d(x, 0.3), 0.3 - r, `radius at x = ${x}`);
    near(tube([[0, 0], [6, 0]], 2, 1).d(3, 1), capsule(0, 0, 6, 0, 2, 1).d(3, 1), 'two points are one capsule');
  });

  test('a bent curve runs from its first point to its last, drawn towards the pull', () => {
    const [a, b, c] = [[0, 0], [5, 10], [10, 0]];
    assert.deepEqual([0, 0.5, 1].map((t) => bend(a, b, c, t)), [[0, 0], [5, 5], [10, 0]]);
  });
});

describe('tones', () => {
  test('a ramp is written as one string of colours', () => {
    assert.deepEqual(rampOf('#101010 #202020 #303030'), ['#101010', '#202020', '#303030']);
  });

  test('grain stays within half its amount, rises with its rise, and with one octave is plain noise', () => {
    const rough = grain(3, 4, 0.4);
    const tones = along(99, (t) => rough(Math.round(t * 300), Math.round(t * 77), 0.5));
    assert.ok(tones.every((t) => t >= 0.3 && t <= 0.7) && new Set(tones).size > 50, 'mottled within ±0.2');
    assert.equal(grain(3, 4, 0.4, { rise: 6 })(11, 20, 0.5), rough(11, 26, 0.5));
    assert.equal(grain(3, 4, 1, { octaves: 1, stretch: [2, 1] })(5, 7, 0), noise(10, 7, 4, 3) - 0.5);
  });
});
