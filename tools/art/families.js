// Every file the generator writes, by family: path (from the repository root) → a function
// answering its bytes. Families are generated and checked on their own.

import { BRAND_FILES } from './brand/files.js';
import { CASTER_FILES } from './casters/files.js';
import { FOE_FILES } from './foes/files.js';
import { HERO_FILES } from './heroes/files.js';
import { ITEM_FILES } from './items/files.js';
import { MAP_FILES } from './maps/files.js';
import { SOUND_FILES } from './sounds/files.js';

export const FAMILIES = {
  sounds: SOUND_FILES,
  brand: BRAND_FILES,
  heroes: HERO_FILES,
  casters: CASTER_FILES,
  foes: FOE_FILES,
  maps: MAP_FILES,
  items: ITEM_FILES,
};
