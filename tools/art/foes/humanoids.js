// The humanoid monsters: art id → painter of pose 0–5.

import { paintAmazona } from './humanoids/amazona.js';
import { paintBrute } from './humanoids/brute.js';
import { paintDuskKnight } from './humanoids/dusk-knight.js';
import { paintEclipseEmperor } from './humanoids/eclipse-emperor.js';
import { paintGhoul } from './humanoids/ghoul.js';
import { paintGoblin } from './humanoids/goblin.js';
import { paintHuman } from './humanoids/human.js';
import { paintReaper } from './humanoids/reaper.js';
import { paintSepulchralKing } from './humanoids/sepulchral-king.js';
import { paintShadow } from './humanoids/shadow.js';

export const HUMANOIDS = {
  goblin: paintGoblin,
  human: paintHuman,
  amazona: paintAmazona,
  'dusk-knight': paintDuskKnight,
  brute: paintBrute,
  ghoul: paintGhoul,
  shadow: paintShadow,
  reaper: paintReaper,
  'sepulchral-king': paintSepulchralKing,
  'eclipse-emperor': paintEclipseEmperor,
};
