import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { inflateSync } from 'node:zlib';

const ROOT = resolve(fileURLToPath(import.meta.url), '../../../..');
const LAUNCHER_LOGO = 'launcher/ui/logo.png';
const CLIENT_LOGO = 'desktop/frontend/dist/assets/brand/logo.png';
const ICON = 'desktop/frontend/dist/assets/brand/game.ico';

const filesUnder = (dir) => readdirSync(dir, { recursive: true, withFileTypes: true })
  .filter((e) => e.isFile()).map((e) => relative(dir, join(e.parentPath, e.name)));

/** Checks the signature and header, undoes the row filters; returns the size and RGBA bytes. */
function decodePng(buf) {
  assert.ok(buf.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])), 'signature');
  assert.equal(buf.toString('ascii', 12, 16), 'IHDR');
  const width = buf.readUInt32BE(16);
  const height = buf.readUInt32BE(20);
  assert.deepEqual([...buf.subarray(24, 29)], [8, 6, 0, 0, 0], '8-bit RGBA, not interlaced');
  const idat = [];
  for (let at = 8; at < buf.length;) {
    const size = buf.readUInt32BE(at);
    if (buf.toString('ascii', at + 4, at + 8) === 'IDAT') idat.push(buf.subarray(at + 8, at + 8 + size));
    at += 12 + size;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * 4;
  assert.equal(raw.length, (stride + 1) * height, 'image data size');
  const rgba = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    assert.ok(filter === 0 || filter === 2, `filter ${filter}`);
    for (let i = 0; i < stride; i++) {
      const up = filter === 2 && y > 0 ? rgba[(y - 1) * stride + i] : 0;
      rgba[y * stride + i] = (raw[y * (stride + 1) + 1 + i] + up) & 0xff;
    }
  }
  return { width, height, rgba };
}

/** Share of transparent pixels and number of distinct opaque colours. */
function coverage({ rgba }) {
  let clear = 0;
  const colours = new Set();
  for (let i = 0; i < rgba.length; i += 4) {
    if (rgba[i + 3] === 0) clear++;
    else colours.add(rgba.readUInt32BE(i));
  }
  return { clear: clear / (rgba.length / 4), colours: colours.size };
}

/** The PNG entries of an .ico file, each with its directory size. */
function readIco(buf) {
  assert.deepEqual([buf.readUInt16LE(0), buf.readUInt16LE(2)], [0, 1], 'icon header');
  return Array.from({ length: buf.readUInt16LE(4) }, (_, i) => {
    const at = 6 + i * 16;
    const bytes = buf.readUInt32LE(at + 8);
    const offset = buf.readUInt32LE(at + 12);
    assert.ok(offset + bytes <= buf.length, 'entry inside the file');
    return { size: buf[at] || 256, height: buf[at + 1] || 256, png: decodePng(buf.subarray(offset, offset + bytes)) };
  });
}

describe('brand pictures', () => {
  let out;
  before(() => {
    out = mkdtempSync(join(tmpdir(), 'vellumhold-brand-'));
    execFileSync('node', [join(ROOT, 'tools/art/brand/generate.js'), '--out', out]);
  });
  after(() => rmSync(out, { recursive: true, force: true }));

  test('a fresh generation writes exactly the committed files, byte for byte', () => {
    assert.deepEqual(filesUnder(out).sort(), [CLIENT_LOGO, ICON, LAUNCHER_LOGO].sort());
    for (const path of filesUnder(out)) {
      assert.ok(readFileSync(join(out, path)).equals(readFileSync(join(ROOT, path))), `${path} differs`);
    }
  });

  test('the pictures have their sizes, real content, and alpha where they sit on a page', () => {
    const cases = [
      // The launcher's brand picture is an opaque night scene.
      { path: LAUNCHER_LOGO, size: [1697, 927], clear: [0, 0] },
      // The brand bar shows the client's logo at 70 × 38: same proportions, transparent around.
      { path: CLIENT_LOGO, size: [140, 76], clear: [0.2, 0.8] },
    ];
    for (const { path, size, clear } of cases) {
      const png = decodePng(readFileSync(join(ROOT, path)));
      assert.deepEqual([png.width, png.height], size, path);
      const seen = coverage(png);
      assert.ok(seen.clear >= clear[0] && seen.clear <= clear[1], `${path}: ${seen.clear} transparent`);
      assert.ok(seen.colours >= 12, `${path}: ${seen.colours} colours`);
    }
  });

  test('the window icon holds the emblem at 16, 32, 48 and 256 pixels', () => {
    const entries = readIco(readFileSync(join(ROOT, ICON)));
    assert.deepEqual(entries.map((e) => [e.size, e.height]), [[16, 16], [32, 32], [48, 48], [256, 256]]);
    for (const { size, png } of entries) {
      assert.deepEqual([png.width, png.height], [size, size]);
      const seen = coverage(png);
      assert.ok(seen.clear > 0.1 && seen.clear < 0.8, `${size}: ${seen.clear} transparent`);
      assert.ok(seen.colours >= 8, `${size}: ${seen.colours} colours`);
    }
  });

  test('the checks reject a corrupted picture', () => {
    const png = Buffer.from(readFileSync(join(ROOT, CLIENT_LOGO)));
    png[0] = 0;
    assert.throws(() => decodePng(png), /signature/);
    const ico = Buffer.from(readFileSync(join(ROOT, ICON)));
    ico.writeUInt32LE(ico.length, 6 + 12);
    assert.throws(() => readIco(ico), /inside the file/);
  });
});
