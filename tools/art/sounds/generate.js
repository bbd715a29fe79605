// Writes every game and launcher sound. Usage: node tools/art/sounds/generate.js [--out DIR]
// (DIR defaults to the repository root; the tests generate elsewhere and compare).

import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { encodeMp3 } from './mp3.js';
import { SOUNDS } from './recipes.js';
import { renderSound } from './render.js';
import { encodeWav } from './wav.js';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
const { values } = parseArgs({ options: { out: { type: 'string', default: ROOT } } });

const started = performance.now();
for (const [path, layers] of Object.entries(SOUNDS)) {
  const wav = encodeWav(renderSound(path, layers));
  const target = join(values.out, path);
  mkdirSync(dirname(target), { recursive: true });
  writeFileSync(target, path.endsWith('.mp3') ? encodeMp3(wav) : wav);
}
const seconds = ((performance.now() - started) / 1000).toFixed(1);
console.log(`sounds: ${Object.keys(SOUNDS).length} files in ${seconds} s`);
