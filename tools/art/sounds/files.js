// Every sound file, as path → bytes: WAV as rendered, MP3 where the path asks for it.

import { encodeMp3 } from './mp3.js';
import { SOUNDS } from './recipes.js';
import { renderSound } from './render.js';
import { encodeWav } from './wav.js';

export const SOUND_FILES = Object.fromEntries(Object.entries(SOUNDS).map(([path, layers]) => [path, () => {
  const wav = encodeWav(renderSound(path, layers));
  return path.endsWith('.mp3') ? encodeMp3(wav) : wav;
}]));
