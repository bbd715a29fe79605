// The four painted hero atlases, each on flat magenta for the game's chroma key.

import { archerAtlas } from './archer.js';
import { barbarianAtlas } from './barbarian.js';
import { crossbowmanAtlas } from './crossbowman.js';
import { warriorAtlas } from './warrior.js';

const DIR = 'desktop/frontend/dist/assets/characters';

export const HERO_FILES = {
  [`${DIR}/warrior-knight.png`]: warriorAtlas,
  [`${DIR}/archer-ranger.png`]: archerAtlas,
  [`${DIR}/barbarian-axe.png`]: barbarianAtlas,
  [`${DIR}/crossbowman.png`]: crossbowmanAtlas,
};
