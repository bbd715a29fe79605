// Where each sound effect lives in the content tree. Skills have no table entries yet: every
// skill plays the file named after its id, so a new skill only needs its file.

import { BOSS_SKILLS, SKILLS_ELEMENTAIS } from '../game/boss-skills.js';
import { SKILLS } from '../game/skills.js';
import { congela, proprio } from '../game/table.js';

const PASTA = '/assets/sounds/';

export const soundCatalog = congela({
  basic: {
    archer: `${PASTA}archer-basic.mp3`,
    crossbowman: `${PASTA}crossbowman-basic.mp3`,
    warrior: `${PASTA}warrior-basic.mp3`,
    barbaro: `${PASTA}barbaro-basic.mp3`,
    mage: `${PASTA}mage-basic.wav`,
    shaman: `${PASTA}shaman-basic.wav`,
  },
  skills: {},
});

export const SOM_JOIA = `${PASTA}jewel_drop.mp3`;
export const SOM_OGRO = `${PASTA}boss/ogre.mp3`;

/** Ids of the bosses' own skills and elemental spells: the only casts that have a sound. */
export const SKILLS_DE_CHEFE = new Set(
  [...Object.values(BOSS_SKILLS), ...Object.values(SKILLS_ELEMENTAIS)].map((s) => s.id),
);

/** Sound of a boss skill, by its id. */
export const somDoChefe = (id) => `${PASTA}boss/${id}.wav`;

/** Sound of a hero skill: its table entry, else the file named after its id. */
export const somDaSkill = (id) => proprio(soundCatalog.skills, id) ?? `${PASTA}skills/${id}.wav`;

/** Every sound the page can play, each once: what is loaded ahead of the first event. */
export const TODOS_OS_SONS = congela([
  ...new Set([
    ...Object.values(soundCatalog.basic),
    SOM_JOIA,
    SOM_OGRO,
    ...[...SKILLS_DE_CHEFE].map(somDoChefe),
    ...Object.values(SKILLS).flat().map((s) => somDaSkill(s.id)),
  ]),
]);
