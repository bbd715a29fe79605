// Colours of the casters and their spells. The game recolours any pixel passing its cloth or
// warm-metal test, so the painted cloth stays clearly blue or green at every step, the trims stay
// gold or copper at every step, and everything else (skin, wood, fur, bone, glows) is kept off
// both tests: greyer wood, cyan and jade glows rather than blue and green ones.

import { rampOf } from '../kit/tone.js';

// Brightness steps about 32 apart, so a new dye keeps the shading.
export const NAVY = rampOf('#0e1430 #16204a #1f2f68 #2a4088 #3854a8 #4c6cc4 #6c8ede #98b4f0');
export const FOREST = rampOf('#0b160d #13261a #1c3a22 #28522e #36703c #4a8e4c #66ad62 #8ecc84');
export const GOLD = rampOf('#52381a #785422 #a0742c #c8983c #e2b853 #f4d577');
export const COPPER = rampOf('#56301a #7a421e #9e5828 #c07236 #da8c48 #eca85a');

export const SKIN = rampOf('#3a2119 #573428 #774a36 #9a6547 #bd855e #d9a77e #eec6a1');
export const WOOD = rampOf('#1e1618 #31242a #4a3538 #634a48 #7e625a #9a7c70 #b6998a');
// The spells are never recoloured, so their wood can be a warm brown.
export const BARK = rampOf('#140c08 #24170e #372416 #4c331f #65462b #80603c #9c7b52 #b89a70');
export const BEARD = rampOf('#3a3840 #56545e #767480 #9896a0 #bcbac2 #dedce2');
export const FUR = rampOf('#1d1714 #2e251f #43372d #5b4b3e #766352 #938069 #b29f86');
export const BONE = rampOf('#3a3229 #54493c #6f6252 #8d7f6c #ab9d89 #c9bda9 #e6dccb');
export const LEATHER = rampOf('#1c1214 #2e1f20 #44302c #5c423a #77594b #93735f');
export const STONE = rampOf('#17161c #26252d #38363f #4d4a54 #64606b #7e7a85');
export const EARTH = rampOf('#150f10 #241a18 #372820 #4b372a #624834 #7a5c42');

// Glows: cyan for the mage's crystal, jade for the shaman's nature magic, fire for the fireball.
export const ARCANE = rampOf('#1e6470 #2c8ca0 #4cbccc #84e0e4 #c6f6f4 #f4ffff');
export const JADE = rampOf('#1a4a40 #2a7464 #44a088 #72c8a8 #aae6c8 #e0fae8');
export const FIRE = rampOf('#3c0a06 #6e1608 #a82a0a #dc4c10 #f47c1c #fcae34 #ffd866 #fff4c0');
export const EMBER = '#2a0804';
export const BEAD_RED = rampOf('#3c0c0c #6e1a16 #a02e22 #cc4a34');
export const BEAD_TEAL = rampOf('#0c2e2e #1a5252 #2e7c76 #4ca69a');
export const HAIR = rampOf('#141012 #221a1a #332624 #46342e #5a4438 #705848');
export const FEATHER = rampOf('#3a3436 #5e5658 #8a8284 #b4acaa #dcd6d0 #f4f0ea');
