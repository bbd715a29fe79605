// The giant monsters: art id → paint(pose), each a massive figure fitted to its height.

import { paintCyclops } from './giants/cyclops.js';
import { paintForgeTitan } from './giants/forge-titan.js';
import { paintGreatYeti } from './giants/greatyeti.js';
import { paintMyceliumMatriarch } from './giants/mycelium-matriarch.js';
import { paintOgreBoss } from './giants/ogre-boss.js';
import { paintOgre } from './giants/ogre.js';
import { paintPrismColossus } from './giants/prism-colossus.js';
import { paintSaltSentinel } from './giants/salt-sentinel.js';
import { paintYeti } from './giants/yeti.js';

export const GIANTS = {
  ogre: paintOgre,
  'ogre-boss': paintOgreBoss,
  cyclops: paintCyclops,
  yeti: paintYeti,
  greatyeti: paintGreatYeti,
  'forge-titan': paintForgeTitan,
  'salt-sentinel': paintSaltSentinel,
  'prism-colossus': paintPrismColossus,
  'mycelium-matriarch': paintMyceliumMatriarch,
};
