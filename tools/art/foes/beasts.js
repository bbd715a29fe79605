// The beasts' painters by monster art id: crawlers, arachnids and the floating eye.

import { paintBeholder } from './beasts/beholder.js';
import { paintCentipede } from './beasts/centipede.js';
import { paintSlagSalamander } from './beasts/slag-salamander.js';
import { paintFungalMantis } from './beasts/fungal-mantis.js';
import { paintQuartzScorpion } from './beasts/quartz-scorpion.js';
import { paintCaveSpider } from './beasts/spider.js';
import { paintAmberMatriarch } from './beasts/spider-queen.js';

export const BEASTS = {
  centipede: paintCentipede,
  'slag-salamander': paintSlagSalamander,
  'fungal-mantis': paintFungalMantis,
  'quartz-scorpion': paintQuartzScorpion,
  spider: paintCaveSpider,
  beholder: paintBeholder,
  'spider-queen': paintAmberMatriarch,
};
