import { test } from 'node:test';
import assert from 'node:assert/strict';
import './helpers/node-canvas.js';
import { makeCanvas } from '../dist/src/art/canvas.js';
import { RC } from '../dist/src/art/plot.js';
import { groundOffset, registerGrounding } from '../dist/src/art/grounding.js';

/** A 60 × 56 hero cell with the given rectangles [x, y, w, h, colour] painted. */
function cell(...rects) {
  const { canvas, ctx } = makeCanvas(60, 56);
  for (const [x, y, w, h, colour = '#ffffff'] of rects) RC(ctx, x, y, w, h, colour);
  return canvas;
}

const sheetOf = (...rows) => ({ rows: rows.map((frames) => ({ frames })) });

test('the baseline is the lowest row with two solid pixels in the central band', () => {
  const cases = [
    ['feet two rows above the bottom', [[20, 10, 20, 44]], 2],
    ['feet on the bottom row', [[20, 10, 20, 46]], 0],
    ['a lone pixel below the feet does not count', [[20, 10, 20, 40], [25, 55, 1, 1]], 6],
    ['band edges: columns 9 and 43 count', [[9, 51, 1, 1], [43, 51, 1, 1]], 4],
    ['column 44 is outside the band', [[43, 53, 2, 1], [20, 49, 2, 1]], 6],
    ['column 8 is outside the band', [[8, 53, 2, 1], [20, 49, 2, 1]], 6],
    ['an extended weapon low in front is ignored', [[44, 54, 16, 2], [20, 10, 20, 42]], 4],
    ['alpha 128 counts', [[20, 52, 2, 1, '#ffffff80']], 3],
    ['alpha 127 is fringe', [[20, 52, 2, 1, '#ffffff7f'], [20, 10, 20, 40]], 6],
    ['feet on row 36, the highest row scanned', [[20, 10, 20, 27]], 19],
    ['nothing solid in the lowest 35%', [[20, 10, 20, 26]], 0],
    ['an empty frame', [], 0],
  ];
  const frames = cases.map(([, rects]) => cell(...rects));
  const sheet = sheetOf(frames.slice(0, 5), frames.slice(5));
  assert.equal(registerGrounding(sheet), sheet);
  cases.forEach(([name, , offset], i) => assert.equal(groundOffset(frames[i]), offset, name));
});

test('a frame is measured once; an unmeasured frame has no offset', () => {
  const frame = cell([20, 10, 20, 40]);
  assert.equal(groundOffset(frame), 0);
  registerGrounding(sheetOf([frame]));
  RC(frame.getContext('2d'), 20, 50, 20, 6, '#ffffff');
  registerGrounding(sheetOf([frame]));
  assert.equal(groundOffset(frame), 6);
});

test('other frame sizes scan their own proportions', () => {
  // 20 × 10: rows 9 down to 6, columns 3 to 14.
  const frame = (x, y) => {
    const { canvas, ctx } = makeCanvas(20, 10);
    RC(ctx, x, y, 2, 1, '#ffffff');
    return canvas;
  };
  const frames = [frame(13, 7), frame(14, 8), frame(5, 6), frame(5, 5)];
  registerGrounding(sheetOf(frames));
  assert.deepEqual(frames.map(groundOffset), [2, 0, 3, 0]);
});
