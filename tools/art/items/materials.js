// Colour ramps of the items, darkest first: the shared material ramps plus the glows, gems and
// dyes only items use.

import { CLOTH_DYES, METAL_TINTS, RAMPS, byId } from '../../../desktop/frontend/dist/src/art/palettes.js';

import { rampOf } from '../kit/tone.js';

export const M = {
  ...RAMPS,
  silver: byId(METAL_TINTS, 'silver').ramp,
  obsidian: byId(METAL_TINTS, 'obsidian').ramp,
  navy: byId(CLOTH_DYES, 'navy').ramp,
  royal: byId(CLOTH_DYES, 'royal').ramp,
  ash: byId(CLOTH_DYES, 'ash').ramp,
  plum: byId(CLOTH_DYES, 'plum').ramp,
  teal: byId(CLOTH_DYES, 'teal').ramp,
  sand: byId(CLOTH_DYES, 'sand').ramp,
  onyx: byId(CLOTH_DYES, 'onyx').ramp,
  forest: byId(CLOTH_DYES, 'forest').ramp,
  ember: rampOf('#3a0d06 #6e1a08 #a8320c #db5a12 #f78b22 #ffbe4a #ffe69a'),
  amber: rampOf('#3b1c05 #69340a #9a5410 #c97c18 #eca632 #fbcf6a #fff0b8'),
  arcane: rampOf('#0b1638 #172d6b #2453a6 #3a83d6 #63b3f0 #a2dcff #e4f6ff'),
  rune: rampOf('#0f3a4a #1d6f82 #39b3c4 #7ee8ee #d4fffb'),
  ruby: rampOf('#2a0510 #58091e #8e1430 #c42a44 #ec5a6a #ffa3a8'),
  emerald: rampOf('#062016 #0d3f27 #17683c #2a9652 #52c070 #a3ecb0'),
  fur: rampOf('#1b120c #2e2017 #463426 #5f4835 #7c6249 #9c8164 #bca282'),
  paint: rampOf('#2a0c0a #4f1410 #7c2117 #a8361f #cf5a34'),
};
