// The mage's and the shaman's atlases: six poses each, from idle to the spell's release.

import { atlas, finish } from './cells.js';
import { paintMage } from './mage.js';
import { paintShaman } from './shaman.js';

const sheet = (paint) => () => atlas([0, 1, 2, 3, 4, 5].map((pose) => finish(paint(pose))));

export const mageSheet = sheet(paintMage);
export const shamanSheet = sheet(paintShaman);
