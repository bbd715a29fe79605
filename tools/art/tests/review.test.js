import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { ROOT, filesUnder, readPicture } from './support.js';

test('the contact sheets cover every family of the committed art', async () => {
  const out = mkdtempSync(join(tmpdir(), 'vellumhold-review-'));
  try {
    execFileSync('node', [join(ROOT, 'tools/art/review.js'), '--out', out]);
    assert.deepEqual(filesUnder(out).sort(), ['heroes.png', 'items.png', 'maps.png', 'monsters.png', 'sounds.png']);
    // One row of six poses per monster, and the maps sheet at least as wide as two repetitions.
    const monsters = await readPicture(readFileSync(join(out, 'monsters.png')));
    assert.ok(monsters.height > 26 * 128, `monsters sheet ${monsters.height} px tall`);
    const maps = await readPicture(readFileSync(join(out, 'maps.png')));
    assert.ok(maps.width >= 2 * 640, `maps sheet ${maps.width} px wide`);
  } finally {
    rmSync(out, { recursive: true, force: true });
  }
});
