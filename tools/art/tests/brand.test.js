import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { ROOT, assertSameAsCommitted, generate, readPicture } from './support.js';

const LAUNCHER_LOGO = 'launcher/ui/logo.png';
const CLIENT_LOGO = 'desktop/frontend/dist/assets/brand/logo.png';
const ICON = 'desktop/frontend/dist/assets/brand/game.ico';

/** Share of transparent pixels and number of distinct opaque colours. */
function coverage({ data }) {
  let clear = 0;
  const colours = new Set();
  for (let i = 0; i < data.length; i += 4) {
    if (data[i + 3] === 0) clear++;
    else colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
  }
  return { clear: clear / (data.length / 4), colours: colours.size };
}

/** The PNG entries of an .ico file, each with its directory size. */
function readIco(buf) {
  assert.deepEqual([buf.readUInt16LE(0), buf.readUInt16LE(2)], [0, 1], 'icon header');
  return Array.from({ length: buf.readUInt16LE(4) }, (_, i) => {
    const at = 6 + i * 16;
    const bytes = buf.readUInt32LE(at + 8);
    const offset = buf.readUInt32LE(at + 12);
    assert.ok(offset + bytes <= buf.length, 'entry inside the file');
    return { size: buf[at] || 256, height: buf[at + 1] || 256, png: buf.subarray(offset, offset + bytes) };
  });
}

describe('brand pictures', () => {
  let generated;
  before(() => {
    generated = generate('brand');
  });
  after(() => generated.remove());

  test('a fresh generation writes exactly the committed files, byte for byte', () => {
    assertSameAsCommitted(generated.out, [CLIENT_LOGO, ICON, LAUNCHER_LOGO]);
  });

  test('the pictures have their sizes, real content, and alpha where they sit on a page', async () => {
    const cases = [
      // The launcher's brand picture is an opaque night scene.
      { path: LAUNCHER_LOGO, size: [1697, 927], clear: [0, 0] },
      // The brand bar shows the client's logo at 70 × 38: same proportions, transparent around.
      { path: CLIENT_LOGO, size: [140, 76], clear: [0.2, 0.8] },
    ];
    for (const { path, size, clear } of cases) {
      const pic = await readPicture(path);
      assert.deepEqual([pic.width, pic.height], size, path);
      const seen = coverage(pic);
      assert.ok(seen.clear >= clear[0] && seen.clear <= clear[1], `${path}: ${seen.clear} transparent`);
      assert.ok(seen.colours >= 12, `${path}: ${seen.colours} colours`);
    }
  });

  test('the window icon holds the emblem at 16, 32, 48 and 256 pixels', async () => {
    const entries = readIco(readFileSync(join(ROOT, ICON)));
    assert.deepEqual(entries.map((e) => [e.size, e.height]), [[16, 16], [32, 32], [48, 48], [256, 256]]);
    for (const { size, png } of entries) {
      const pic = await readPicture(png);
      assert.deepEqual([pic.width, pic.height], [size, size]);
      const seen = coverage(pic);
      assert.ok(seen.clear > 0.1 && seen.clear < 0.8, `${size}: ${seen.clear} transparent`);
      assert.ok(seen.colours >= 8, `${size}: ${seen.colours} colours`);
    }
  });

  test('a broken icon directory is caught', () => {
    const ico = Buffer.from(readFileSync(join(ROOT, ICON)));
    ico.writeUInt32LE(ico.length, 6 + 12);
    assert.throws(() => readIco(ico), /inside the file/);
  });
});
