// Writes the brand pictures of the client and the launcher. Usage:
// node tools/art/brand/generate.js [--out DIR] (DIR defaults to the repository root; the tests
// generate elsewhere and compare).

import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { createCanvas } from '@napi-rs/canvas';
import { setCanvasFactory } from '../../../desktop/frontend/dist/src/art/canvas.js';
import { BRAND_FILES } from './files.js';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
const { values } = parseArgs({ options: { out: { type: 'string', default: ROOT } } });

setCanvasFactory(createCanvas);
const started = performance.now();
for (const [path, paint] of Object.entries(BRAND_FILES)) {
  const target = join(values.out, path);
  mkdirSync(dirname(target), { recursive: true });
  writeFileSync(target, paint());
}
const seconds = ((performance.now() - started) / 1000).toFixed(1);
console.log(`brand: ${Object.keys(BRAND_FILES).length} files in ${seconds} s`);
