// Item catalogue: slots, rarities, bases, options and the score that compares items.
// Item names are stored in saves and key the item art and the requirement weights, so they
// never change once shipped.

import { congela, proprio } from './table.js';

/**
 * A row of the rarity table; items carry a full copy of it.
 * @typedef {object} Raridade
 * @property {string} id
 * @property {string} nome
 * @property {string} cor
 * @property {number} peso relative weight, read as a ratio to the lowest rarity of a band
 * @property {number} afixos options asked for (the slot's limit caps it)
 * @property {number} mult scale of flat rolled values and of the market price
 */

/**
 * One printed line of an item.
 * @typedef {object} LinhaDeItem
 * @property {string} nome label
 * @property {string} valor value as shown: an integer, or one decimal and "%"
 * @property {string} k stat key the line feeds
 * @property {boolean} [base] the slot's base stat
 * @property {boolean} [unico] outside the option limit and never scaled by jewels
 * @property {boolean} [implicito] an own elemental resistance
 */

/**
 * A piece of equipment, as saved and as sent on the wire.
 * @typedef {object} Item
 * @property {string} id "it_" + creation time in base 36 + "_" + random base-36 characters
 * @property {string} nome the base's name
 * @property {string} icone icon key
 * @property {string} slot slot id; rings carry ringL or ringR and fit either
 * @property {Raridade} rar
 * @property {Object<string, number>} stats own stats before jewel enhancement
 * @property {LinhaDeItem[]} linhas
 * @property {string[]} [classes] only these classes may equip it
 * @property {number} [resVersao] 2 once its own resistances are settled
 * @property {boolean} [unico]
 * @property {string} [material] chest armour only
 * @property {number} [materialVersion] 1 once the material profile was applied
 * @property {number} score
 * @property {number} valor gold value
 * @property {{forca?: number, agilidade?: number, energia?: number}} req
 * @property {number} reqVersao
 * @property {number} [nivel] jewel level 1..7
 * @property {boolean} [brilho] true at +7
 */

export const SLOTS = congela({
  earring: { id: 'earring', nome: 'Brinco', icone: 'ring' },
  helmet: { id: 'helmet', nome: 'Elmo', icone: 'helmet' },
  amulet: { id: 'amulet', nome: 'Pingente', icone: 'amulet' },
  cape: { id: 'cape', nome: 'Capa', icone: 'cape' },
  armor: { id: 'armor', nome: 'Armadura', icone: 'armor' },
  backpack: { id: 'backpack', nome: 'Mochila', icone: 'bag' },
  weapon: { id: 'weapon', nome: 'Arma', icone: 'sword' },
  gloves: { id: 'gloves', nome: 'Luvas', icone: 'glove' },
  offhand: { id: 'offhand', nome: 'Secundaria', icone: 'shield' },
  ringL: { id: 'ringL', nome: 'Anel esq.', icone: 'ring' },
  legs: { id: 'legs', nome: 'Calcas', icone: 'legs' },
  ringR: { id: 'ringR', nome: 'Anel dir.', icone: 'ring' },
  ammo: { id: 'ammo', nome: 'Municao', icone: 'arrow' },
  boots: { id: 'boots', nome: 'Botas', icone: 'boot' },
  belt: { id: 'belt', nome: 'Cinto', icone: 'belt' },
});

export const SLOT_IDS = congela(Object.keys(SLOTS));

export const PAPERDOLL = congela([
  ['earring', 'helmet', 'amulet'],
  ['cape', 'armor', 'backpack'],
  ['weapon', 'gloves', 'offhand'],
  ['ringL', 'legs', 'ringR'],
  ['ammo', 'boots', 'belt'],
]);

export const SLOT_ALIASES = congela({ ringL: 'ring', ringR: 'ring' });

/** The type of a slot: two slots of one type accept the same items. */
export function slotType(id) {
  return proprio(SLOT_ALIASES, id) ?? id;
}

/** @type {readonly Raridade[]} */
export const RARITIES = congela([
  { id: 'Common', nome: 'Comum', cor: '#ece7f2', peso: 1, afixos: 0, mult: 1.0 },
  { id: 'Fine', nome: 'Refinado', cor: '#9a93a4', peso: 0.4, afixos: 1, mult: 1.08 },
  { id: 'Uncommon', nome: 'Incomum', cor: '#6fae63', peso: 0.45, afixos: 2, mult: 1.18 },
  { id: 'Rare', nome: 'Raro', cor: '#5b93d6', peso: 0.2, afixos: 3, mult: 1.4 },
  { id: 'Legendary', nome: 'Lendario', cor: '#e0a03f', peso: 0.075, afixos: 4, mult: 1.7 },
  { id: 'Immortal', nome: 'Imortal', cor: '#d1466f', peso: 0.028, afixos: 5, mult: 2.05 },
  { id: 'Arcana', nome: 'Arcana', cor: '#a172d6', peso: 0.01, afixos: 6, mult: 2.5 },
  { id: 'Beyond', nome: 'Beyond', cor: '#3fc7bf', peso: 0.0035, afixos: 7, mult: 3.0 },
  { id: 'Celestial', nome: 'Celestial', cor: '#e6dcbb', peso: 0.0012, afixos: 8, mult: 3.6 },
  { id: 'Divine', nome: 'Divino', cor: '#ffd257', peso: 0.0004, afixos: 9, mult: 4.3 },
  { id: 'Cosmic', nome: 'Cosmico', cor: '#ff5ad4', peso: 0.00008, afixos: 10, mult: 5.2 },
]);

/** Index of a rarity id in `RARITIES`, or -1. */
export function indiceDaRaridade(id) {
  return RARITIES.findIndex((r) => r.id === id);
}

/** Rank of a rarity entry; anything unknown ranks as Common. */
export function rankDe(rar) {
  return Math.max(0, indiceDaRaridade(rar?.id));
}

export const CORPO_A_CORPO = congela(['warrior', 'barbaro']);
export const A_DISTANCIA = congela(['archer', 'crossbowman']);
export const TANQUE = congela(['warrior']);

const mago = ['mage'];
const shaman = ['shaman'];
const besteiro = ['crossbowman'];
const barbaro = ['barbaro'];

const bases = (icone, nomes, extra = {}) => nomes.map((nome) => ({ nome, icone, ...extra }));
const peito = (icone, material, nomes, classes) =>
  bases(icone, nomes, classes ? { classes, material } : { material });
const aneis = bases('ring', ['Anel de Cobre', 'Anel Selado']);

export const BASES = congela({
  weapon: [
    ...bases('staff', ['Cajado de Brasa', 'Cajado do Arcanista'], { classes: mago }),
    ...bases('staff', ['Cajado de Raizes', 'Cajado do Bosque'], { classes: shaman }),
    ...bases('sword', ['Espada Curta', 'Lamina de Brasa', 'Montante Sombrio'], { classes: CORPO_A_CORPO }),
    ...bases('axe', ['Machado Runico', 'Cutelo do Ermo'], { classes: CORPO_A_CORPO }),
    ...bases('bow', ['Arco Curto', 'Arco de Teixo', 'Recurvo Cinzento', 'Besta Rachada'], { classes: A_DISTANCIA }),
    ...bases('crossbow', ['Besta de Caca', 'Besta de Cerco', 'Arbalesta de Aco', 'Besta do Inquisidor'], {
      classes: A_DISTANCIA,
    }),
    ...bases(
      'axe',
      ['Machado de Guerra', 'Bipene Rachado', 'Cutelo de Ossos', 'Machado Ceifador', 'Lamina do Carrasco'],
      { classes: CORPO_A_CORPO },
    ),
  ],
  offhand: [
    ...bases('spellbook', ['Grimorio de Cinzas'], { classes: mago }),
    ...bases('amulet', ['Foco de Ambar'], { classes: mago }),
    ...bases('totem', ['Totem do Bosque'], { classes: shaman }),
    ...bases('amulet', ['Talisma de Sementes'], { classes: shaman }),
    ...bases('shield', ['Escudo de Ferro', 'Broquel Rachado'], { classes: ['warrior'] }),
    ...bases('quiver', ['Aljava de Couro'], { classes: ['archer'] }),
    ...bases('dagger', ['Adaga de Apoio'], { classes: CORPO_A_CORPO }),
    ...bases('boltcase', ['Estojo de Virotes', 'Caixa de Virotes de Cerco'], { classes: besteiro }),
    ...bases('amulet', ['Totem de Guerra', 'Cranio Troféu'], { classes: barbaro }),
  ],
  helmet: [
    ...bases('helmet', ['Elmo do Besteiro'], { classes: besteiro }),
    ...bases('helmet', ['Elmo de Ferro', 'Capuz Sombrio']),
    ...bases('crown', ['Coroa Rachada']),
    ...bases('helmet', ['Elmo de Chifres', 'Cranio de Fera'], { classes: barbaro }),
  ],
  armor: [
    ...peito('armor_metal', 'metal', ['Couraca do Baluarte', 'Placas da Sentinela', 'Armadura do Bastiao'], TANQUE),
    ...peito('armor_iron', 'iron', ['Peitoral da Vanguarda', 'Cota do Contra-ataque', 'Brigandina do Duelista'], TANQUE),
    ...peito('armor_leather', 'leather', ['Gibao do Predador', 'Colete da Emboscada', 'Couro do Rastreador']),
    ...peito('armor_cloth', 'cloth', ['Tunica da Ruptura', 'Vestes do Sacrificio', 'Manto do Assalto']),
    ...peito('armor_leather', 'leather', ['Brigandina do Besteiro'], besteiro),
    ...peito('armor_iron', 'iron', ['Cota de Malha'], TANQUE),
    ...peito('armor_metal', 'metal', ['Peitoral Runico'], TANQUE),
    ...peito('armor_leather', 'leather', ['Gibao de Couro']),
    ...peito('armor_leather', 'leather', ['Peles de Fera'], barbaro),
    ...peito('armor_cloth', 'cloth', ['Torso Pintado'], barbaro),
  ],
  legs: [...bases('legs', ['Grevas de Ferro', 'Calcas de Couro']), ...bases('legs', ['Kilt de Peles'], { classes: barbaro })],
  boots: [
    ...bases('boot', ['Botas de Vigilia'], { classes: besteiro }),
    ...bases('boot', ['Botas Gastas', 'Botas Aladas']),
    ...bases('boot', ['Envoltorios de Pele'], { classes: barbaro }),
  ],
  gloves: [
    ...bases('glove', ['Luvas de Armacao'], { classes: besteiro }),
    ...bases('glove', ['Luvas de Couro', 'Manoplas de Ferro']),
    ...bases('glove', ['Bracadeiras de Osso'], { classes: barbaro }),
  ],
  cape: [
    ...bases('cape', ['Sobretudo da Vigilia'], { classes: besteiro }),
    ...bases('cape', ['Manto Puido', 'Capa do Ermo']),
    ...bases('cape', ['Manto de Peles'], { classes: barbaro }),
  ],
  amulet: [...bases('amulet', ['Pingente de Osso', 'Talisma Rachado']), ...bases('amulet', ['Colar de Presas'], { classes: barbaro })],
  earring: bases('ring', ['Brinco de Prata', 'Argola Runica']),
  ringL: aneis,
  ringR: aneis,
  belt: [...bases('belt', ['Cinto de Couro', 'Faixa Runica']), ...bases('belt', ['Cinto de Presas'], { classes: barbaro })],
  ammo: [
    ...bases('arrow', ['Flechas', 'Virotes'], { classes: A_DISTANCIA }),
    ...bases('bolt', ['Virotes Perfurantes', 'Virotes de Aco Negro'], { classes: besteiro }),
  ],
  backpack: bases('bag', ['Mochila Simples', 'Bolsa do Cacador']),
});

export const EGIDE = congela({
  nome: 'Egide do Firmamento',
  material: 'celeste',
  icone: 'armor_celeste',
  resProjetil: 0.3,
  unico: true,
});

export const UNICOS = congela([EGIDE]);

/** The base a stored item was made from, found by name in its slot's list. */
export function baseDaLista(item) {
  return proprio(BASES, item.slot)?.find((b) => b.nome === item.nome);
}

/** Like `baseDaLista`, also looking among the unique pieces. */
export function baseDoItem(item) {
  return baseDaLista(item) ?? UNICOS.find((b) => b.nome === item.nome);
}

/** True when the item has no class list or lists `cls`. */
export function podeEquipar(item, cls) {
  return !item.classes || item.classes.includes(cls);
}

/** The elements of own resistances, in draw order. */
export const ELEMENTOS = congela(['resFogo', 'resGelo', 'resMagico', 'resVeneno']);

export const SLOTS_COM_RESISTENCIA = congela(['armor', 'helmet', 'legs', 'boots', 'gloves', 'cape']);

export const VERSAO_RESISTENCIAS = 2;

const defesaElemental = [
  'armor', 'helmet', 'legs', 'boots', 'gloves', 'cape', 'offhand', 'belt', 'amulet', 'ringL', 'ringR',
];
const pct = (k, nome, r, slots) => ({ k, nome, r, f: 0.01, pct: true, slots });
const plano = (k, nome, r, slots) => ({ k, nome, r, f: 1, pct: false, slots });

// `slots` null: the option may fall in any slot.
export const AFFIXES = congela([
  plano('dmg', 'Dano', [6, 26], ['weapon', 'offhand', 'ringL', 'ringR', 'amulet']),
  plano('fogo', 'Dano de fogo', [5, 22], ['weapon', 'ringL', 'ringR', 'amulet', 'gloves']),
  plano('terra', 'Dano de terra', [5, 22], ['weapon', 'belt', 'boots', 'legs']),
  pct('pen', 'Penetracao de resistencia', [3, 15], ['weapon', 'gloves', 'ringL', 'ringR']),
  pct('armorPen', 'Penetracao de armadura', [3, 12], ['weapon', 'gloves']),
  pct('armorIgnore', 'Ignorar armadura', [2, 8], ['weapon', 'ringL', 'ringR']),
  pct('sang', 'Sangramento', [4, 18], ['weapon', 'offhand', 'gloves', 'belt']),
  plano('arm', 'Armadura', [3, 16], ['armor', 'helmet', 'legs', 'boots', 'gloves', 'offhand', 'cape']),
  plano('hp', 'Vida maxima', [14, 70], null),
  plano('mana', 'Mana maxima', [8, 30], ['helmet', 'amulet', 'ringL', 'ringR', 'earring', 'offhand', 'belt', 'weapon']),
  pct('cc', 'Chance critica', [1, 7], null),
  pct('cd', 'Dano critico', [8, 34], null),
  pct('as', 'Vel. de ataque', [3, 13], null),
  pct('ls', 'Roubo de vida', [1, 5], null),
  pct('ms', 'Movimento', [3, 12], ['boots', 'cape']),
  pct('gf', 'Ouro extra', [5, 30], ['ringL', 'ringR', 'amulet', 'backpack', 'belt']),
  pct('blk', 'Bloqueio', [2, 9], ['offhand', 'armor', 'helmet', 'gloves']),
  pct('resFogo', 'Resistencia a fogo', [3, 12], defesaElemental),
  pct('resGelo', 'Resistencia a gelo', [3, 12], defesaElemental),
  pct('resMagico', 'Resistencia magica', [3, 12], defesaElemental),
  pct('resVeneno', 'Resistencia a veneno', [3, 12], defesaElemental),
]);

/** Stat keys kept as fractions and capped by the rarity's percent band. */
export const CHAVES_PERCENTUAIS = congela(AFFIXES.filter((a) => a.pct).map((a) => a.k));

export function afixoCabeEm(afixo, slot) {
  return afixo.slots === null || afixo.slots.includes(slot);
}

const statBase = (k, nome, r, peso) => ({ k, nome, r, peso });
const defesa = (peso) => statBase('arm', 'Defesa', [6, 10], peso);

/** The stat every item of a slot carries as its first line; the backpack has none. */
export const BASE_STATS = congela({
  weapon: statBase('dmg', 'Dano', [8, 14], 1),
  ammo: statBase('dmg', 'Dano', [8, 14], 0.4),
  armor: defesa(1),
  offhand: defesa(0.8),
  legs: defesa(0.7),
  helmet: defesa(0.6),
  boots: defesa(0.45),
  gloves: defesa(0.45),
  cape: defesa(0.4),
  belt: defesa(0.35),
  amulet: defesa(0.3),
  earring: defesa(0.25),
  ringL: defesa(0.25),
  ringR: defesa(0.25),
  backpack: null,
});

const DEFESA_DE_OUTRO_SLOT = congela(defesa(0.3));

export function baseStatDe(slot) {
  const row = proprio(BASE_STATS, slot);
  return row === undefined ? DEFESA_DE_OUTRO_SLOT : row;
}

const PESOS_DO_SCORE = congela({
  dmgBonus: 100, dmg: 2, arm: 1.5, hp: 0.4, cc: 260, cd: 90, as: 300, ls: 180, ms: 60, gf: 40,
  pen: 200, sang: 150, armorPen: 160, armorIgnore: 220, resProjetil: 150, blk: 170,
  resFogo: 150, resGelo: 150, resMagico: 150, resVeneno: 150, mana: 0.5, fogo: 2, terra: 2,
});

/** Comparison weight of a stat map; missing stats count 0. */
export function scoreOf(s) {
  let total = 0;
  for (const [k, peso] of Object.entries(PESOS_DO_SCORE)) {
    const v = proprio(s, k);
    if (typeof v === 'number') total += v * peso;
  }
  return total;
}

/** A percentage as lines print it: one decimal and "%". */
export function textoPercentual(valor) {
  return `${valor.toFixed(1)}%`;
}

/** The number a line shows, in stat units: "2.5%" is 0.025; unreadable text counts 0. */
export function numeroDaLinha(linha) {
  const texto = String(linha.valor);
  const n = Number.parseFloat(texto);
  if (!Number.isFinite(n)) return 0;
  return texto.includes('%') ? n / 100 : n;
}
