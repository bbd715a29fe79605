// Writes the game's art and sound files. Usage:
//   node tools/art/generate.js [--out DIR] [--only FAMILY[,FAMILY...]]
// DIR defaults to the repository root; the tests generate elsewhere and compare.

import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { createCanvas } from '@napi-rs/canvas';
import { setCanvasFactory } from '../../desktop/frontend/dist/src/art/canvas.js';
import { FAMILIES } from './families.js';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const { values } = parseArgs({ options: {
  out: { type: 'string', default: ROOT },
  only: { type: 'string' },
} });

const names = values.only ? values.only.split(',') : Object.keys(FAMILIES);
const unknown = names.filter((name) => !Object.hasOwn(FAMILIES, name));
if (unknown.length) {
  console.error(`unknown family: ${unknown.join(', ')} (known: ${Object.keys(FAMILIES).join(', ')})`);
  process.exit(2);
}

setCanvasFactory(createCanvas);
for (const name of names) {
  const started = performance.now();
  const files = Object.entries(FAMILIES[name]);
  for (const [path, make] of files) {
    const target = join(values.out, path);
    mkdirSync(dirname(target), { recursive: true });
    writeFileSync(target, make());
  }
  console.log(`${name}: ${files.length} files in ${((performance.now() - started) / 1000).toFixed(1)} s`);
}
