// The item atlases: three equipment pages of 6 × 5 cells and the casters' page of 4 × 2, one
// icon a cell in the order of the frozen art name lists. Icons are 29 pixels across at most,
// enlarged ×7 into the 229-pixel equipment cells and ×14 into the 443-pixel caster cells.

import { CASTER_ITEM_ART_NAMES, ITEM_ART_NAMES } from '../../../desktop/frontend/dist/src/art/item-art.js';
import { png } from '../kit/files.js';
import { atlas } from './atlas.js';
import { ITEM_PAINTERS } from './catalogue.js';
import { icon } from './frame.js';

const DIR = 'desktop/frontend/dist/assets/items';
const PAGE = { w: 1374, h: 1145, cols: 6, rows: 5, scale: 7 };
const CASTERS = { w: 1774, h: 887, cols: 4, rows: 2, scale: 14 };

function page(grid, names) {
  return () => png(atlas(grid, names.map((name) => {
    if (!Object.hasOwn(ITEM_PAINTERS, name)) throw new Error(`no painter for the item "${name}"`);
    return icon(ITEM_PAINTERS[name], name);
  })));
}

export const ITEM_FILES = {
  [`${DIR}/equipment-1.png`]: page(PAGE, ITEM_ART_NAMES.slice(0, 30)),
  [`${DIR}/equipment-2.png`]: page(PAGE, ITEM_ART_NAMES.slice(30, 60)),
  [`${DIR}/equipment-3.png`]: page(PAGE, ITEM_ART_NAMES.slice(60)),
  [`${DIR}/equipment-casters.png`]: page(CASTERS, CASTER_ITEM_ART_NAMES),
};
