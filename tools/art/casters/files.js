// The casters' atlases: mage and shaman (six poses each) and their spells, on real alpha.

import { png } from '../kit/files.js';
import { mageSheet, shamanSheet } from './casters.js';
import { spellSheet } from './spells.js';

const DIR = 'desktop/frontend/dist/assets/characters/casters';

export const CASTER_FILES = {
  [`${DIR}/mage/atlas.png`]: () => png(mageSheet()),
  [`${DIR}/shaman/atlas.png`]: () => png(shamanSheet()),
  [`${DIR}/spells/atlas.png`]: () => png(spellSheet()),
};
