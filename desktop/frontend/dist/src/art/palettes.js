// Material ramps and the appearance colour lists. Every ramp runs darkest first, with cool
// shadows and warm lights rather than stretched greys; callers clamp the step they pick to the
// ramp's last index, so 7- and 8-step ramps are interchangeable.

import { congela } from '../game/table.js';

const ramp = (colours) => colours.split(' ');

export const RAMPS = congela({
  steel: ramp('#161520 #26273a #3b3f57 #585d79 #7d849e #a9b1c6 #dde3f2 #f6f9ff'),
  iron: ramp('#131118 #221f29 #34303d #4b4653 #655f6d #847d8b #a9a2af'),
  gold: ramp('#2f1e0c #4d3413 #74521f #9d742c #c79a3f #e6be62 #f8de98'),
  copper: ramp('#241108 #3d1f11 #5c3119 #7f4724 #a26034 #c58250 #e2ab7c'),
  leather: ramp('#150d09 #241710 #372418 #4b3321 #63452c #7d5b3c #9a7551'),
  hide: ramp('#161009 #281b12 #3c2a1b #523c27 #6b5134 #876a47 #a4855d'),
  cloth: ramp('#240813 #2a0a16 #460f24 #6b1a35 #94294a #bb3d61 #d8607f #eb8ba4'),
  leaf: ramp('#0b130d #152316 #1f3721 #2c4e2e #3c6b3f #508a53 #6dab6f #95cb96'),
  bark: ramp('#120b06 #20140b #312013 #452e1b #5d4126 #7a5836 #9a7449'),
  skin: ramp('#3a2119 #573428 #774a36 #9a6547 #bd855e #d9a77e #eec6a1'),
  bone: ramp('#221d18 #3a3229 #54493c #6f6252 #8d7f6c #ab9d89 #c9bda9'),
  shadow: ramp('#05040a #0a0810 #110d18'),
});

/** Default colour of the outer sprite outline. */
export const OUTLINE = '#0d0912';

/**
 * @typedef {object} AppearanceColour
 * @property {string} id key stored in the hero's look
 * @property {string} nome label of the appearance panel
 * @property {readonly string[]} ramp
 */

/** Skin tones; the first is the fallback. @type {readonly AppearanceColour[]} */
export const SKIN_TONES = congela([
  { id: 'pale', nome: 'Palida', ramp: ramp('#4a2f28 #6b463a #8d6149 #b0805e #d0a37c #e7c3a1 #f6dfc6') },
  { id: 'warm', nome: 'Morena', ramp: RAMPS.skin },
  { id: 'olive', nome: 'Oliva', ramp: ramp('#2f2116 #4a3522 #684c30 #886840 #a78654 #c2a473 #dcc39a') },
  { id: 'deep', nome: 'Escura', ramp: ramp('#1d1209 #2f1e11 #452e1c #5c4028 #775636 #946f4a #b08c63') },
]);

/** Dyes of tabard, cape and cloth; they swap colour and keep the shading. @type {readonly AppearanceColour[]} */
export const CLOTH_DYES = congela([
  { id: 'navy', nome: 'Azul noturno', ramp: ramp('#0c141e #152331 #213546 #30495c #46647a #658297 #8aa3b4 #bacbd3') },
  { id: 'crimson', nome: 'Carmesim', ramp: RAMPS.cloth },
  { id: 'forest', nome: 'Floresta', ramp: RAMPS.leaf },
  { id: 'royal', nome: 'Real', ramp: ramp('#0a0f24 #111a3d #1b2a5e #294083 #3a5aa8 #5479c8 #7c9ce0 #a6bef0') },
  { id: 'ash', nome: 'Cinza', ramp: ramp('#141317 #222127 #33323a #484650 #615e6a #7e7a87 #9d99a5 #bcb8c3') },
  { id: 'plum', nome: 'Ameixa', ramp: ramp('#180b1f #271234 #3b1d4e #522a69 #6c3c86 #8a55a5 #a875c1 #c69bda') },
  { id: 'teal', nome: 'Turquesa', ramp: ramp('#061516 #0c2426 #133739 #1c4f50 #286a69 #3a8884 #58a8a1 #86c8bf') },
  { id: 'sand', nome: 'Areia', ramp: ramp('#1d160c #2e2414 #43361f #5c4b2c #78633b #967e4f #b39b68 #d0ba8a') },
  { id: 'onyx', nome: 'Onix', ramp: ramp('#060508 #0c0b10 #141219 #1d1b24 #292631 #383442 #4b4656 #625d6e') },
]);

/** Tints of armour and weapon together. @type {readonly AppearanceColour[]} */
export const METAL_TINTS = congela([
  { id: 'steel', nome: 'Aco', ramp: RAMPS.steel },
  { id: 'iron', nome: 'Ferro', ramp: RAMPS.iron },
  { id: 'gold', nome: 'Dourado', ramp: RAMPS.gold },
  { id: 'copper', nome: 'Bronze', ramp: RAMPS.copper },
  { id: 'bone', nome: 'Osso', ramp: RAMPS.bone },
  { id: 'silver', nome: 'Prata', ramp: ramp('#1b1d24 #2e313b #474b57 #646976 #878c99 #aeb3be #d4d8e0 #f2f4f8') },
  { id: 'obsidian', nome: 'Obsidiana', ramp: ramp('#07060b #0f0d16 #191623 #252133 #352f47 #4a4260 #655b7e #877d9f') },
]);

/** The entry of an appearance list with that `id`, else the list's first entry. */
export const byId = (list, id) => list.find((entry) => entry.id === id) ?? list[0];
