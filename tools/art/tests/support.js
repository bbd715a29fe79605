// Shared by the asset tests: generating a family into a scratch folder, comparing it with the
// committed files, and reading pictures back as plain RGBA.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createCanvas, loadImage } from '@napi-rs/canvas';
import { hexToRgb } from '../../../desktop/frontend/dist/src/art/plot.js';

export { opaqueBox } from '../../../desktop/frontend/tests/helpers/node-canvas.js';

export const ROOT = resolve(fileURLToPath(import.meta.url), '../../../..');

export const filesUnder = (dir) => readdirSync(dir, { recursive: true, withFileTypes: true })
  .filter((e) => e.isFile()).map((e) => relative(dir, join(e.parentPath, e.name)));

/**
 * Generates `family` into a scratch folder; answers the folder and a remover. Generation runs
 * in its own process, as `make assets` runs it.
 */
export function generate(family) {
  const out = mkdtempSync(join(tmpdir(), `vellumhold-${family}-`));
  execFileSync('node', [join(ROOT, 'tools/art/generate.js'), '--only', family, '--out', out]);
  return { out, remove: () => rmSync(out, { recursive: true, force: true }) };
}

/** The generated folder holds exactly `expected` and each matches the committed file byte for byte. */
export function assertSameAsCommitted(out, expected) {
  assert.deepEqual(filesUnder(out).sort(), [...expected].sort());
  for (const path of expected) {
    assert.ok(readFileSync(join(out, path)).equals(readFileSync(join(ROOT, path))), `${path} differs`);
  }
}

/**
 * @typedef {object} Picture
 * @property {number} width
 * @property {number} height
 * @property {Uint8ClampedArray} data RGBA, row-major
 */

/** Decodes PNG bytes (or the file at a repository path). @returns {Promise<Picture>} */
export async function readPicture(source) {
  const image = await loadImage(typeof source === 'string' ? readFileSync(join(ROOT, source)) : source);
  const canvas = createCanvas(image.width, image.height);
  const ctx = canvas.getContext('2d');
  ctx.drawImage(image, 0, 0);
  return { width: image.width, height: image.height, data: ctx.getImageData(0, 0, image.width, image.height).data };
}

/** The PNG's colour type byte: 6 is RGBA, 2 RGB. */
export const pngColourType = (bytes) => bytes[25];

/** Share of the picture's pixels for which `test(r, g, b, a)` holds. */
export function share(pic, test) {
  let n = 0;
  for (let o = 0; o < pic.data.length; o += 4) {
    if (test(pic.data[o], pic.data[o + 1], pic.data[o + 2], pic.data[o + 3])) n++;
  }
  return n / (pic.data.length / 4);
}

export const isMagenta = (r, g, b, a) => a === 255 && r === 255 && g === 0 && b === 255;

const CELL = 128;

/** Rows [from, to) of cell `i` of an atlas of 128-pixel cells three to a row, as RGBA bytes. */
export const cellRows = (pic, i, from = 0, to = CELL) => Buffer.concat(Array.from({ length: to - from }, (_, k) => {
  const o = ((Math.floor(i / 3) * CELL + from + k) * pic.width + (i % 3) * CELL) * 4;
  return Buffer.from(pic.data.buffer, pic.data.byteOffset + o, CELL * 4);
}));

/** The colour the game's recolouring paints over [r, g, b]: the ramp step of its brightness. */
export function recoloured([r, g, b], ramp, divisor = 32) {
  const { r: nr, g: ng, b: nb } = hexToRgb(ramp[Math.min(ramp.length - 1, Math.floor((r + g + b) / 3 / divisor))]);
  return [nr, ng, nb];
}
