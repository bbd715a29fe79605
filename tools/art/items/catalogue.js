// Item art name → painter. Each entry picks a painter of its kind and the parameters that make
// the name read: materials, proportions and the marks of its story.

import { grain } from '../kit/texture.js';
import { axe, sword } from './blades.js';
import { chest, crown, helmet, hood } from './armour.js';
import { crack, mail, runes, seams, streaks } from './brush.js';
import { MID } from './frame.js';
import { focus, grimoire, staff } from './casters.js';
import { bag, container, shield, skull, totem } from './gear.js';
import { M } from './materials.js';
import { ammo, bow, crossbow } from './ranged.js';
import { earring, pendant, ring } from './trinkets.js';
import { belt, boots, bracers, cape, glove, legs } from './wear.js';

const fur = streaks(0.8, 0, 1, 1.2, 5);

export const ITEM_PAINTERS = {
  // Swords and axes
  'Espada Curta': sword({ length: 32, width: 2.8, handle: 5, guard: 4.5 }),
  'Lamina de Brasa': sword({ blade: M.obsidian, edge: M.ember, tip: 'curve', width: 2.6, guardRamp: M.iron, gem: M.ember }),
  'Montante Sombrio': sword({ length: 46, width: 3.4, fuller: M.plum[6], handle: 7, guard: 6.5, blade: M.obsidian, guardRamp: M.iron, pommel: M.obsidian, gem: M.plum, guardShape: 'swept' }),
  'Machado Runico': axe({ size: 10, metal: M.steel, haft: M.onyx, wrap: 6, marks: (s, at, { hy, size }) => runes(s, [at(MID - size * 0.6, hy - 2), at(MID - size * 0.55, hy + 1.5)], M.rune[3], 2) }),
  'Cutelo do Ermo': sword({ length: 31, tip: 'cleaver', width: 3.8, spine: true, edge: M.steel, handle: 6, guardShape: 'none', blade: M.iron, guardRamp: M.iron, wrapRamp: M.hide, pommel: M.iron, fuller: false, notches: [6, 10], hole: true, tone: grain(7, 2, 0.5) }),
  'Lamina do Carrasco': sword({ length: 42, tip: 'square', width: 4, handle: 8, guard: 5, hole: true, blade: M.iron, guardRamp: M.iron, pommel: M.iron, fuller: false, edge: M.steel, spine: true }),
  'Machado de Guerra': axe({ size: 11, spike: true, wrap: 7, collar: M.copper }),
  'Bipene Rachado': axe({ kind: 'double', size: 9, marks: (s, at, { hy, size }) => crack(s, ...at(MID - size * 0.9, hy - 1), 0.4, 6, 4, M.shadow[0], M.iron[6]) }),
  'Cutelo de Ossos': sword({ length: 31, tip: 'cleaver', width: 4, spine: true, edge: M.bone, handle: 6, guardShape: 'none', blade: M.bone, guardRamp: M.bone, wrapRamp: M.leather, pommel: M.bone, fuller: false, notches: [3.5, 7.5, 11.5, 15.5], hole: true, tone: grain(9, 1.5, 0.5) }),
  'Machado Ceifador': axe({ kind: 'crescent', length: 42, size: 12, metal: M.obsidian, haft: M.bark, edge: M.silver, wrap: 8 }),
  'Adaga de Apoio': sword({ length: 24, width: 2, handle: 5, guard: 5, guardShape: 'swept', gem: M.arcane }),
  // Bows and crossbows
  'Arco Curto': bow({ length: 32, depth: 7, thick: 1.6 }),
  'Arco de Teixo': bow({ length: 44, depth: 5, wood: M.copper, thick: 1.8 }),
  'Recurvo Cinzento': bow({ length: 38, depth: 6, recurve: 1, wood: M.ash, grip: M.onyx, thick: 1.7 }),
  'Besta Rachada': crossbow({ wood: M.hide, metal: M.iron, marks: (s, at, { bottom }) => crack(s, ...at(MID - 1, bottom - 2), -1.7, 10, 6, M.shadow[0], M.hide[6]) }),
  'Besta de Caca': crossbow({ span: 10, wood: M.bark, prod: M.copper, metal: M.leather }),
  'Besta de Cerco': crossbow({ span: 11, length: 36, wood: M.bark, metal: M.iron, bands: [-2, 4], crank: true }),
  'Arbalesta de Aco': crossbow({ span: 10, wood: M.iron, metal: M.steel, prodBend: 4 }),
  'Besta do Inquisidor': crossbow({ wood: M.onyx, metal: M.gold, prod: M.obsidian, gem: M.ruby }),
  // Off-hand
  'Escudo de Ferro': shield({ face: M.iron, edge: M.steel, band: M.steel, rivets: true }),
  'Broquel Rachado': shield({ kind: 'round', face: M.bark, edge: M.iron, boss: M.iron, cracked: true, tone: streaks(0.4, 1, 0, 2) }),
  'Aljava de Couro': container({ width: 4.5, fletch: M.cloth, fletch2: M.bone, count: 3 }),
  'Estojo de Virotes': container({ width: 5, tilt: 0.35, body: M.hide, band: M.iron, fletch: M.bone, fletch2: M.ash, count: 4, round: 1 }),
  'Caixa de Virotes de Cerco': container({ width: 7.5, tilt: 0.2, body: M.bark, band: M.iron, count: 4, heads: true, round: 0.5, bands: [2, 8] }),
  'Totem de Guerra': totem({ paint: M.paint, feathers: M.bone, featherTips: M.cloth }),
  'Cranio Troféu': skull({ cord: true, feathers: M.bone, featherTips: M.cloth, cracked: true }),
  // Helmets
  'Elmo do Besteiro': helmet({ metal: M.steel, brim: true, visor: 'open', band: M.leather, ridge: false }),
  'Elmo de Ferro': helmet({ metal: M.iron, visor: 'slit', rivets: true }),
  'Capuz Sombrio': hood({ cloth: M.onyx }),
  'Coroa Rachada': crown({ cracked: true, metal: M.gold }),
  'Elmo de Chifres': helmet({ metal: M.iron, horns: M.bone, visor: 'nasal', band: M.copper }),
  'Cranio de Fera': skull({ beast: true, horns: M.onyx, glow: M.ember[5] }),
  // Chest pieces
  'Couraca do Baluarte': chest({ body: M.steel, shoulders: 'pauldrons', pauldronSize: 6, trim: M.gold, front: ['plate'] }),
  'Placas da Sentinela': chest({ body: M.steel, shoulders: 'pauldrons', trim: M.royal, front: ['bands'], texture: seams(3, 0.3) }),
  'Armadura do Bastiao': chest({ body: M.iron, shoulders: 'pauldrons', pauldronSize: 7, pauldron: M.steel, front: ['plate', 'bands'], belt: M.leather }),
  'Peitoral da Vanguarda': chest({ body: M.iron, shoulders: 'bare', trim: M.copper, front: ['plate'], belt: M.leather }),
  'Cota do Contra-ataque': chest({ body: M.iron, texture: mail(0.35), front: ['sash'], detail: M.cloth, trim: M.leather }),
  'Brigandina do Duelista': chest({ body: M.cloth, front: ['studs'], trim: M.gold, belt: M.leather }),
  'Gibao do Predador': chest({ body: M.hide, collar: M.fur, collarTone: fur, front: ['claws', 'laces'] }),
  'Colete da Emboscada': chest({ body: M.forest, shoulders: 'bare', front: ['straps'], detail: M.leather, texture: grain(0, 3, 0.3) }),
  'Couro do Rastreador': chest({ body: M.leather, sleeve: M.hide, front: ['laces'], belt: M.hide, texture: grain(3, 2, 0.3) }),
  'Tunica da Ruptura': chest({ body: M.plum, front: ['tatters', 'sash'], detail: M.onyx, texture: streaks(0.25, 1, 0, 2) }),
  'Vestes do Sacrificio': chest({ body: M.cloth, trim: M.gold, front: ['buttons'], collar: M.bone, belt: M.onyx }),
  'Manto do Assalto': chest({ body: M.teal, sleeve: M.teal, collar: M.leather, front: ['sash'], detail: M.leather, belt: M.leather }),
  'Brigandina do Besteiro': chest({ body: M.leather, front: ['studs'], trim: M.hide, belt: M.hide }),
  'Cota de Malha': chest({ body: M.steel, texture: mail(0.3), collar: M.leather, belt: M.leather }),
  'Peitoral Runico': chest({ body: M.steel, shoulders: 'pauldrons', pauldronSize: 4.5, front: ['plate', 'runes'], trim: M.iron }),
  'Gibao de Couro': chest({ body: M.leather, front: ['buttons'], texture: grain(0, 3, 0.25) }),
  'Peles de Fera': chest({ body: M.fur, shoulders: 'pelt', texture: fur }),
  'Torso Pintado': chest({ body: M.skin, shoulders: 'bare', front: ['muscles', 'paint'], detail: M.paint, belt: M.leather }),
  // Legs and feet
  'Grevas de Ferro': legs({ body: M.iron, knees: M.steel, plates: true }),
  'Calcas de Couro': legs({ body: M.leather, waist: M.hide, seam: true, texture: grain(0, 3, 0.25) }),
  'Kilt de Peles': legs({ kilt: true, body: M.skin, wraps: M.leather }),
  'Botas de Vigilia': boots({ body: M.leather, toe: M.iron, cuff: M.iron, laces: M.bone[4] }),
  'Botas Gastas': boots({ body: M.hide, patches: true, texture: grain(0, 2, 0.4) }),
  'Botas Aladas': boots({ body: M.navy, wings: M.bone, cuff: M.gold }),
  'Envoltorios de Pele': boots({ body: M.fur, wraps: M.leather, cuff: M.fur, furred: true, texture: fur }),
  // Hands
  'Luvas de Armacao': glove({ body: M.leather, frame: M.steel, strap: M.iron }),
  'Luvas de Couro': glove({ body: M.leather, cuff: M.hide, flare: 6.5 }),
  'Manoplas de Ferro': glove({ body: M.iron, plates: M.steel, cuff: M.steel, flare: 9 }),
  'Bracadeiras de Osso': bracers({ body: M.hide, plates: M.bone }),
  // Capes
  'Sobretudo da Vigilia': cape({ body: M.navy, coat: true, collar: M.navy, lining: M.onyx }),
  'Manto Puido': cape({ body: M.ash, hem: 'frayed', patch: M.sand, clasp: M.iron, hood: true }),
  'Capa do Ermo': cape({ body: M.sand, hem: 'tatters', collar: M.sand, hood: true, clasp: M.copper }),
  'Manto de Peles': cape({ body: M.hide, collar: M.fur, furred: true, clasp: M.bone }),
  // Neck, ears and fingers
  'Pingente de Osso': pendant({ shape: 'bone', ramp: M.bone }),
  'Talisma Rachado': pendant({ shape: 'disc', ramp: M.ash, setting: M.copper, gem: M.emerald, cracked: true, cord: M.hide }),
  'Colar de Presas': pendant({ shape: 'fang', ramp: M.bone, fangs: true, bail: M.bone }),
  'Brinco de Prata': earring({ metal: M.silver, gem: M.arcane }),
  'Argola Runica': ring({ metal: M.steel, thick: 2.6, rx: 13.5, ry: 9, lift: 1.5, marks: M.rune[3] }),
  'Anel de Cobre': ring({ metal: M.copper, thick: 2.6, ry: 8, lift: 1.5, hammered: true }),
  'Anel Selado': ring({ metal: M.gold, seal: M.ruby }),
  // Belts
  'Cinto de Couro': belt({ strap: M.leather, buckle: M.iron }),
  'Faixa Runica': belt({ strap: M.royal, sash: true, marks: M.rune[3] }),
  'Cinto de Presas': belt({ strap: M.hide, buckle: M.bone, fangs: true }),
  // Ammunition
  Flechas: ammo({ head: 'leaf', fletch: M.cloth }),
  Virotes: ammo({ head: 'bolt', fletch: M.bone, thick: 0.9, length: 26 }),
  'Virotes Perfurantes': ammo({ head: 'needle', fletch: M.royal, metal: M.steel, thick: 0.9, length: 26 }),
  'Virotes de Aco Negro': ammo({ head: 'bolt', fletch: M.ruby, metal: M.obsidian, shaft: M.onyx, thick: 0.9, length: 26 }),
  // Bags
  'Mochila Simples': bag({ kind: 'pack', body: M.sand, flap: M.leather }),
  'Bolsa do Cacador': bag({ kind: 'pouch', body: M.leather, flap: M.fur, furred: true, toggle: M.bone }),
  // Casters
  'Cajado de Brasa': staff({ head: 'claws', orb: M.ember, metal: M.iron, wood: M.bark }),
  'Cajado do Arcanista': staff({ head: 'crescent', orb: M.arcane, metal: M.gold, wood: M.onyx, binding: M.gold }),
  'Cajado de Raizes': staff({ head: 'roots', orb: M.emerald, wood: M.bark, twisted: true }),
  'Cajado do Bosque': staff({ head: 'leaves', orb: M.amber, wood: M.hide, binding: M.leaf }),
  'Grimorio de Cinzas': grimoire({ cover: M.ash, emblem: M.ember }),
  'Foco de Ambar': focus({ glow: M.amber, metal: M.gold }),
  'Totem do Bosque': totem({ crown: 'leaves', glow: M.emerald, wood: M.hide, feathers: M.leaf, featherTips: M.leaf.slice(0, 4) }),
  'Talisma de Sementes': pendant({ shape: 'disc', ramp: M.bark, setting: M.hide, seed: M.emerald, sprout: true, cord: M.bark, bail: M.bark }),
};
