// The spell sheet: totem idle and active, roots sprouting and grown, fireball and its impact.

import { EMBER } from './palette.js';
import { atlas, finish } from './cells.js';
import { paintFireball, paintImpact } from './fire.js';
import { paintRoots } from './roots.js';
import { paintTotem } from './totem.js';

export const spellSheet = () => atlas([
  finish(paintTotem(false)),
  finish(paintTotem(true)),
  finish(paintRoots(false)),
  finish(paintRoots(true)),
  finish(paintFireball(), EMBER),
  finish(paintImpact(), EMBER),
]);
