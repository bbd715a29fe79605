// MP3 through Debian's lame. Constant bitrate, no replay-gain analysis and no tags beyond the
// Info frame keep the output a pure function of the input WAV for a given lame build.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const LAME_OPTIONS = ['--silent', '--cbr', '-b', '96', '-q', '2', '-m', 'm', '--noreplaygain'];

/**
 * Encodes a WAV file image as MP3. Files rather than pipes, because lame only writes the Info
 * frame (encoder delay and padding, for gapless decoding) when it can seek back in its output.
 */
export function encodeMp3(wav) {
  const dir = mkdtempSync(join(tmpdir(), 'vellumhold-mp3-'));
  try {
    const input = join(dir, 'in.wav');
    const output = join(dir, 'out.mp3');
    writeFileSync(input, wav);
    execFileSync('lame', [...LAME_OPTIONS, input, output], { stdio: ['ignore', 'ignore', 'inherit'] });
    return readFileSync(output);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
