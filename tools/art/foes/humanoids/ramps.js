// Material ramps of the humanoids beyond the shared palette, darkest first like the rest.

import { CLOTH_DYES, SKIN_TONES, byId } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { rampOf } from '../../kit/tone.js';

export const OCHRE = rampOf('#24170a #3b2710 #5a3d17 #7d5720 #a2742b #c4933a #dcb35a #eccf86');
export const CAPE = byId(CLOTH_DYES, 'onyx').ramp;
export const ASH = byId(CLOTH_DYES, 'ash').ramp;
export const FOREST = byId(CLOTH_DYES, 'forest').ramp;
export const PLUM = byId(CLOTH_DYES, 'plum').ramp;
export const DEEP_SKIN = byId(SKIN_TONES, 'deep').ramp;
export const BRONZE_SKIN = rampOf('#3a2212 #5a3519 #7c4c24 #9d6531 #bb8042 #d49f5c #e8bd80');
export const GOBLIN = rampOf('#101a0b #1c2c12 #2b421a #3d5a22 #52752c #6d923a #8cae4f #b0c874');
export const GHOUL = rampOf('#141716 #222826 #343b36 #4a5449 #616d5c #7c8870 #9ba58b #bcc3a9');
export const SMOKE = rampOf('#07050c #110b1c #1d1330 #2b1d45 #3c285c #523676 #6d4a93 #8f66b3');
// Violet-black plate whose brightest steps catch the sunset: orange-violet glints on the lit edges.
export const DUSK_PLATE = rampOf('#0a0810 #141020 #1f1830 #2d2343 #3e3159 #5a4270 #b0587a #f08a4a');
export const BLACK_STEEL = rampOf('#060508 #0d0c12 #17151e #221f2b #2f2b3a #3f3a4d #565066 #736c85');
// The dark disc of the eclipsed sun: near black, faintly violet at its lit rim.
export const ECLIPSE = rampOf('#05040a #0a0810 #110d18 #1a1326 #231a33');
export const ROYAL_ROT = rampOf('#12060c #1f0b14 #32121f #47192b #5c2335 #733244 #8a4656');
export const MUMMY = rampOf('#1d1812 #2f271d #463b2b #5f513b #7a6a4e #978664 #b3a27e #cdbf9c');
export const EYE_GOLD = '#ffd84a';
export const EYE_PALE = '#d8f4ff';
export const EYE_VIOLET = '#e3a8ff';
