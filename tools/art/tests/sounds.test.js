import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { SKILLS } from '../../../desktop/frontend/dist/src/game/skills.js';
import { encodeWav } from '../sounds/wav.js';
import { ROOT, assertSameAsCommitted, generate } from './support.js';

const SOUNDS = 'desktop/frontend/dist/assets/sounds/';
const BOSS_SKILLS = ['ceifa', 'chama-das-dunas', 'eclipse', 'esporos', 'fornalha', 'geada', 'nevasca', 'olho',
  'prisma', 'raio-arcano', 'rocha', 'sepulcro', 'sismo', 'teia'];
const HERO_SKILLS = ['chuva', 'escudo', 'explosivo', 'fireball', 'firetriple', 'furia', 'giro', 'healtotem',
  'lamina', 'perfurante', 'stormtotem', 'triplo', 'wildroots'];

// Every file the page and the launcher fetch.
const EXPECTED = [
  ...['archer', 'crossbowman', 'warrior', 'barbaro'].map((c) => `${SOUNDS}${c}-basic.mp3`),
  ...['mage', 'shaman'].map((c) => `${SOUNDS}${c}-basic.wav`),
  `${SOUNDS}jewel_drop.mp3`,
  `${SOUNDS}boss/ogre.mp3`,
  ...BOSS_SKILLS.map((id) => `${SOUNDS}boss/${id}.wav`),
  ...HERO_SKILLS.map((id) => `${SOUNDS}skills/${id}.wav`),
  'launcher/ui/jogar.mp3',
].sort();

const WAVS = EXPECTED.filter((p) => p.endsWith('.wav'));
const MP3S = EXPECTED.filter((p) => p.endsWith('.mp3'));

/** Walks the RIFF chunks; returns the format fields and the 16-bit samples. */
function readWav(buf) {
  assert.equal(buf.toString('ascii', 0, 4), 'RIFF');
  assert.equal(buf.readUInt32LE(4), buf.length - 8, 'RIFF size');
  assert.equal(buf.toString('ascii', 8, 12), 'WAVE');
  const chunks = {};
  for (let at = 12; at + 8 <= buf.length;) {
    const size = buf.readUInt32LE(at + 4);
    chunks[buf.toString('ascii', at, at + 4)] = buf.subarray(at + 8, at + 8 + size);
    at += 8 + size + (size % 2);
  }
  const fmt = chunks['fmt '];
  const data = chunks.data;
  assert.ok(fmt && data, 'fmt and data chunks');
  const samples = new Int16Array(data.length / 2);
  for (let i = 0; i < samples.length; i++) samples[i] = data.readInt16LE(i * 2);
  return {
    format: fmt.readUInt16LE(0), channels: fmt.readUInt16LE(2), rate: fmt.readUInt32LE(4),
    byteRate: fmt.readUInt32LE(8), blockAlign: fmt.readUInt16LE(12), bits: fmt.readUInt16LE(14), samples,
  };
}

const MPEG1_L3_KBPS = [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320];

/** Walks every MPEG audio frame from the first to the last byte; returns the frame count. */
function mp3Frames(buf) {
  let at = 0;
  if (buf.toString('ascii', 0, 3) === 'ID3') {
    at = 10 + ((buf[6] << 21) | (buf[7] << 14) | (buf[8] << 7) | buf[9]);
  }
  const end = buf.toString('ascii', buf.length - 128, buf.length - 125) === 'TAG' ? buf.length - 128 : buf.length;
  let frames = 0;
  while (at < end) {
    const h = buf.readUInt32BE(at);
    assert.equal(h >>> 21, 0x7ff, `frame sync at byte ${at}`);
    assert.equal((h >>> 19) & 3, 3, 'MPEG-1');
    assert.equal((h >>> 17) & 3, 1, 'Layer III');
    const kbps = MPEG1_L3_KBPS[(h >>> 12) & 15];
    assert.ok(kbps, 'valid bitrate index');
    assert.equal((h >>> 10) & 3, 0, '44.1 kHz');
    assert.equal((h >>> 6) & 3, 3, 'mono');
    at += Math.floor((144000 * kbps) / 44100) + ((h >>> 9) & 1);
    frames++;
  }
  assert.equal(at, end, 'last frame ends at the end of the file');
  return frames;
}

/** Checks a decoded sound: its format, a playable length, real content and no clipping. */
function checkPcm(wav, maxSeconds) {
  assert.deepEqual(
    [wav.format, wav.channels, wav.rate, wav.byteRate, wav.blockAlign, wav.bits],
    [1, 1, 44100, 88200, 2, 16],
  );
  const seconds = wav.samples.length / 44100;
  assert.ok(seconds >= 0.1 && seconds <= maxSeconds, `duration ${seconds.toFixed(2)} s`);
  let peak = 0;
  let run = 0;
  for (const s of wav.samples) {
    peak = Math.max(peak, Math.abs(s));
    run = Math.abs(s) >= 32767 ? run + 1 : 0;
    assert.ok(run < 2, 'clipped run');
  }
  assert.ok(peak > 8000, `audible (peak ${peak})`);
}

describe('sound assets', () => {
  let generated;
  before(() => {
    generated = generate('sounds');
  });
  after(() => generated.remove());

  test('every class skill has its sound file', () => {
    const ids = Object.values(SKILLS).flat().map((s) => s.id).sort();
    assert.deepEqual(ids, [...HERO_SKILLS].sort());
  });

  test('a fresh generation writes exactly the files the game and the launcher read, byte for byte', () => {
    assertSameAsCommitted(generated.out, EXPECTED);
  });

  test('WAV files are 44.1 kHz mono 16-bit PCM, short, audible, unclipped and click-free', () => {
    for (const path of WAVS) {
      const wav = readWav(readFileSync(join(ROOT, path)));
      checkPcm(wav, 2);
      // Faded ends: no step from or to silence.
      assert.ok(Math.abs(wav.samples[0]) < 100 && Math.abs(wav.samples.at(-1)) < 100, `${path} ends`);
    }
  });

  test('MP3 files are 44.1 kHz mono MPEG-1 Layer III and lame decodes them', () => {
    const tmp = mkdtempSync(join(tmpdir(), 'vellumhold-decode-'));
    try {
      for (const path of MP3S) {
        const mp3 = readFileSync(join(ROOT, path));
        assert.ok(mp3Frames(mp3) >= 5, `${path} frames`);
        const decoded = join(tmp, 'out.wav');
        execFileSync('lame', ['--decode', '--silent', join(ROOT, path), decoded]);
        checkPcm(readWav(readFileSync(decoded)), 2.2);
      }
    } finally {
      rmSync(tmp, { recursive: true, force: true });
    }
  });

  test('the checks reject a broken frame header and a clipped run', () => {
    const mp3 = Buffer.from(readFileSync(join(ROOT, 'launcher/ui/jogar.mp3')));
    mp3.writeUInt16BE(0x1234, Math.floor((144000 * 96) / 44100)); // second frame's sync word
    assert.throws(() => mp3Frames(mp3), /frame sync/);
    const clipped = Float64Array.from({ length: 44100 }, (_, i) => (i > 100 && i < 104 ? 1 : 0.1));
    assert.throws(() => checkPcm(readWav(encodeWav(clipped)), 2), /clipped run/);
  });
});
