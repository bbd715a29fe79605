// Monster art: which painted atlas each monster type wears, and how tall it stands on the strip.
// The look follows the type's name, not its combat numbers, so monsters kept in old runs get it.

import { congela } from '../game/table.js';

/**
 * Art id → `name` (the monster type id that selects it), `height` (world pixels of its tallest
 * pose) and `hover` (pixels it floats above the ground, when it does).
 * @type {Readonly<Record<string, {name: string, height: number, hover?: number}>>}
 */
export const ENEMY_ART = congela({
  centipede: { name: 'Centopeia', height: 47 },
  'slag-salamander': { name: 'Salamandra de Escória', height: 53 },
  'forge-titan': { name: 'Titã da Forja', height: 112 },
  'fungal-mantis': { name: 'Louva-a-deus Fúngico', height: 82 },
  'mycelium-matriarch': { name: 'Matriarca Micélia', height: 108 },
  'salt-sentinel': { name: 'Sentinela Salina', height: 85 },
  'sepulchral-king': { name: 'Rei Sepulcral', height: 112 },
  'quartz-scorpion': { name: 'Escorpião de Quartzo', height: 55 },
  'prism-colossus': { name: 'Colosso Prismático', height: 112 },
  'dusk-knight': { name: 'Cavaleiro do Ocaso', height: 85 },
  'eclipse-emperor': { name: 'Imperador do Eclipse', height: 112 },
  goblin: { name: 'Goblin', height: 61 },
  human: { name: 'Guerreiro renegado', height: 78 },
  yeti: { name: 'Yeti', height: 89 },
  shadow: { name: 'Sombra', height: 59, hover: 3 },
  ghoul: { name: 'Carnical', height: 65 },
  brute: { name: 'Bruto', height: 79 },
  amazona: { name: 'Amazona', height: 75 },
  ogre: { name: 'Ogro', height: 90 },
  spider: { name: 'Aranha das cavernas', height: 39 },
  reaper: { name: 'Ceifador', height: 103, hover: 3 },
  cyclops: { name: 'Ciclope das Dunas', height: 104 },
  greatyeti: { name: 'Great Yeti', height: 112 },
  beholder: { name: 'Beholder', height: 80, hover: 9 },
  'ogre-boss': { name: 'Ogro Quebra-rocha', height: 106 },
  'spider-queen': { name: 'Matriarca Âmbar', height: 77 },
});
