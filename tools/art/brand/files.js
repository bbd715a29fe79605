// Every brand file the client and the launcher read, as path → bytes. The pictures are painted
// at a small pixel size and enlarged by whole factors so their pixels stay square.

import { makeCanvas } from '../../../desktop/frontend/dist/src/art/canvas.js';
import { paintNight } from './backdrop.js';
import { paintEmblem } from './emblem.js';
import { encodeIco } from './ico.js';
import { enlarge, png as pngOf } from '../kit/files.js';
import { paintWordmark } from './wordmark.js';

const png = (canvas, scale, w, h) => pngOf(enlarge(canvas, { scale, w, h }));

// Emblem above the word, centred on a transparent canvas of w × h.
function mark(w, h, emblemSize, block, top = 0) {
  const { canvas, ctx } = makeCanvas(w, h);
  const word = paintWordmark(block);
  const gap = Math.round(block * 1.5) - 1;
  ctx.drawImage(paintEmblem(emblemSize), Math.floor((w - emblemSize) / 2), top);
  ctx.drawImage(word, Math.floor((w - word.width) / 2), top + emblemSize + gap);
  return canvas;
}

// The night scene with the mark above its centre.
function brandScene(w, h) {
  const canvas = paintNight(w, h);
  canvas.getContext('2d').drawImage(mark(w, h, 72, 3, Math.round(h * 0.14)), 0, 0);
  return canvas;
}

// The brand picture is 1697 × 927; painted at a fifth and trimmed after enlarging.
const PICTURE = { w: 1697, h: 927, scale: 5 };

export const BRAND_FILES = {
  'launcher/ui/logo.png': () => png(
    brandScene(Math.ceil(PICTURE.w / PICTURE.scale), Math.ceil(PICTURE.h / PICTURE.scale)),
    PICTURE.scale, PICTURE.w, PICTURE.h,
  ),
  // Shown at 70 × 38 in the brand bar; twice that keeps it sharp on dense screens.
  'desktop/frontend/dist/assets/brand/logo.png': () => png(mark(70, 38, 28, 1), 2),
  'desktop/frontend/dist/assets/brand/game.ico': () => encodeIco([
    { size: 16, png: png(paintEmblem(16), 1) },
    { size: 32, png: png(paintEmblem(32), 1) },
    { size: 48, png: png(paintEmblem(24), 2) },
    { size: 256, png: png(paintEmblem(64), 4) },
  ]),
};
