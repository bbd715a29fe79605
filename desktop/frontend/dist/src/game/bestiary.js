// What the hero fights: the common foes, one boss per map, and the choice among them. The
// tables hold unscaled values; the combat tick scales foes by the act. Foe names key the
// elemental, dodge and insect tables and the art, so they never change once shipped.

import { congela, proprio } from './table.js';
import { HUNTS, mapaDaHunt, tierDoMapa } from './hunts.js';

/**
 * Resistances per damage type; a negative value is a weakness.
 * @typedef {object} Resistencias
 * @property {number} [fisico]
 * @property {number} [fogo]
 * @property {number} [terra]
 * @property {number} [sangue]
 * @property {number} [crit] taken off the hero's critical chance
 * @property {number} [gelo]
 * @property {number} [magico]
 */

/**
 * A common foe as the tables hold it.
 * @typedef {object} ModeloDeInimigo
 * @property {string} id display name
 * @property {string} [sprite] legacy sprite kind; absent for the generic figure
 * @property {number} hp
 * @property {number} atk
 * @property {number} spd units per second
 * @property {number} r distance at which it stops and strikes
 * @property {number} size
 * @property {number} peso relative weight in the random pool
 * @property {number} xp
 * @property {number} ouro
 * @property {number} [cadence] seconds between strikes; 1.5 when absent
 * @property {Object<string, number>} [habitats] map id → weight factor; absent: all but the caverns
 * @property {Resistencias} res
 * @property {boolean} [projetil] shoots arrows, so projectile protection applies
 */

const res = (fisico, fogo, terra, sangue, crit) => ({ fisico, fogo, terra, sangue, crit });
const perfil = (mix, gelo, magico) => ({ mix, res: { gelo, magico } });

const MAPAS_DE_HUNT = [...new Set(HUNTS.map((h) => h.mapa))];

// [template, elemental profile, skill dodge]: one row per foe, so the tables keyed by name
// cannot drift apart.
const LINHAS_DE_INIMIGOS = [
  [
    {
      id: 'Centopeia', sprite: 'centipede', hp: 48, atk: 9, spd: 72, r: 28, size: 0.8, peso: 0, xp: 20, ouro: 23,
      cadence: 1.2, habitats: Object.fromEntries(MAPAS_DE_HUNT.map((m) => [m, 1])), res: res(0.1, -0.25, 0.2, 0, 0),
    },
    perfil({ fisico: 0.7, magico: 0.3 }, -0.2, 0.1), 0.12,
  ],
  [
    {
      id: 'Ogro', sprite: 'ogre', hp: 145, atk: 20, spd: 30, r: 38, size: 1.4, peso: 28, xp: 42, ouro: 52,
      cadence: 2.1, habitats: { carvena: 1 }, res: res(0.25, -0.2, 0.25, -0.1, 0.1),
    },
    perfil({ fisico: 0.85, gelo: 0.15 }, 0.1, -0.1), 0.05,
  ],
  [
    {
      id: 'Aranha das cavernas', sprite: 'spider', hp: 48, atk: 10, spd: 85, r: 25, size: 0.7, peso: 32, xp: 24,
      ouro: 27, cadence: 1, habitats: { carvena: 1 }, res: res(-0.1, -0.3, 0.2, 0.1, 0),
    },
    perfil({ fisico: 0.7, magico: 0.3 }, -0.2, 0.1), 0.15,
  ],
  [
    {
      id: 'Goblin', sprite: 'goblin', hp: 38, atk: 7, spd: 76, r: 27, size: 0.78, peso: 35, xp: 13, ouro: 16,
      cadence: 1.25, habitats: { rainwood: 5, sunscar: 1, frostpass: 0.3, carvena: 1.15 }, res: res(0, -0.2, 0.1, 0, 0),
    },
    perfil({ fisico: 0.8, fogo: 0.2 }, 0, -0.1), 0.12,
  ],
  [
    {
      id: 'Guerreiro renegado', sprite: 'human', hp: 65, atk: 11, spd: 49, r: 32, size: 1, peso: 30, xp: 20,
      ouro: 27, cadence: 1.5, habitats: { rainwood: 1, sunscar: 6, frostpass: 1 }, res: res(0.3, -0.15, 0.05, 0.2, 0.1),
    },
    perfil({ fisico: 0.85, fogo: 0.15 }, 0.05, -0.15), 0.07,
  ],
  [
    {
      id: 'Yeti', sprite: 'yeti', hp: 115, atk: 17, spd: 34, r: 36, size: 1.3, peso: 18, xp: 30, ouro: 40,
      cadence: 2, habitats: { rainwood: 0, sunscar: 0, frostpass: 9 }, res: res(0.35, -0.45, 0.15, -0.15, 0.05),
    },
    perfil({ fisico: 0.6, gelo: 0.4 }, 0.6, 0), 0.05,
  ],
  [
    {
      id: 'Sombra', hp: 34, atk: 6, spd: 66, r: 26, size: 0.72, peso: 60, xp: 11, ouro: 14,
      res: res(0.15, 0.1, -0.25, 0.85, -0.2),
    },
    perfil({ fisico: 0.3, magico: 0.7 }, 0.2, 0.5), 0.15,
  ],
  [
    {
      id: 'Carnical', hp: 58, atk: 10, spd: 52, r: 28, size: 0.92, peso: 30, xp: 17, ouro: 22,
      res: res(-0.1, 0.05, 0, -0.3, 0),
    },
    perfil({ fisico: 0.8, magico: 0.2 }, 0.1, -0.2), 0.08,
  ],
  [
    {
      id: 'Bruto', hp: 110, atk: 17, spd: 38, r: 32, size: 1.15, peso: 10, xp: 28, ouro: 38,
      res: res(0.2, 0, 0.25, -0.2, 0.15),
    },
    perfil({ fisico: 0.9, fogo: 0.1 }, 0.15, -0.1), 0.05,
  ],
  [
    {
      id: 'Amazona', sprite: 'amazona', hp: 72, atk: 14, spd: 58, r: 92, size: 0.95, peso: 40, xp: 34, ouro: 45,
      cadence: 1.1, habitats: { rainwood: 0.5, sunscar: 0, frostpass: 0, templo: 8 },
      res: res(-0.05, 0.1, 0.15, -0.1, 0.2), projetil: true,
    },
    perfil({ fisico: 0.75, magico: 0.25 }, -0.1, 0.15), 0.14,
  ],
  [
    {
      id: 'Salamandra de Escória', sprite: 'slag-salamander', hp: 152, atk: 21, spd: 64, r: 36, size: 1.1, peso: 100,
      xp: 48, ouro: 58, cadence: 1.65, habitats: { ashforge: 1 }, res: res(0.2, 0.55, -0.25, -0.1, 0.05),
    },
    perfil({ fisico: 0.4, fogo: 0.6 }, -0.4, 0.1), 0.08,
  ],
  [
    {
      id: 'Louva-a-deus Fúngico', sprite: 'fungal-mantis', hp: 165, atk: 22, spd: 82, r: 52, size: 1.2, peso: 100,
      xp: 52, ouro: 64, cadence: 1.25, habitats: { sporemire: 1 }, res: res(0.1, -0.35, 0.4, 0.15, -0.1),
    },
    perfil({ fisico: 0.6, magico: 0.4 }, -0.2, 0.2), 0.13,
  ],
  [
    {
      id: 'Sentinela Salina', sprite: 'salt-sentinel', hp: 190, atk: 25, spd: 42, r: 72, size: 1.25, peso: 100,
      xp: 58, ouro: 70, cadence: 1.8, habitats: { saltcrypt: 1 }, res: res(0.3, -0.2, -0.15, 0.65, -0.1),
    },
    perfil({ fisico: 0.5, gelo: 0.5 }, 0.5, -0.2), 0.05,
  ],
  [
    {
      id: 'Escorpião de Quartzo', sprite: 'quartz-scorpion', hp: 210, atk: 27, spd: 58, r: 46, size: 1.2, peso: 100,
      xp: 64, ouro: 76, cadence: 1.55, habitats: { prismdeep: 1 }, res: res(0.35, 0.2, -0.3, 0.5, -0.2),
    },
    perfil({ fisico: 0.5, gelo: 0.2, magico: 0.3 }, 0.2, 0.4), 0.1,
  ],
  [
    {
      id: 'Cavaleiro do Ocaso', sprite: 'dusk-knight', hp: 230, atk: 29, spd: 54, r: 56, size: 1.3, peso: 100,
      xp: 70, ouro: 84, cadence: 1.6, habitats: { eclipsecitadel: 1 }, res: res(0.3, -0.15, 0.2, -0.2, 0.15),
    },
    perfil({ fisico: 0.5, fogo: 0.2, magico: 0.3 }, 0.1, 0.3), 0.07,
  ],
];

/**
 * Common foes in table order, which is also the order in which `pickFoe` walks a pool.
 * @type {readonly ModeloDeInimigo[]}
 */
export const FOES = congela(LINHAS_DE_INIMIGOS.map(([modelo]) => modelo));

/** Chance of each common foe to dodge a hero skill, by foe name; bosses have one chance of their own. */
export const ESQUIVA_DE_SKILL = congela(Object.fromEntries(LINHAS_DE_INIMIGOS.map(([m, , esquiva]) => [m.id, esquiva])));

/** Foes that count as insects, by name. */
export const INSETOS = congela(['Aranha das cavernas', 'Louva-a-deus Fúngico', 'Escorpião de Quartzo']);

/**
 * Default boss: the forest's, and that of any map without its own row. `hp` and the armour
 * profile come from the tier (`bossDoMapa`).
 */
export const BOSS = congela({
  id: 'Ceifador', atk: 17, spd: 27, r: 34, size: 1.85, xp: 130, ouro: 190,
  res: res(0.25, 0.15, 0.2, 0.35, 0.25), bossSkill: 'ceifa',
});

const MIX_DA_MATA = { fisico: 0.6, magico: 0.4 };

// [map, row, blow mix, extra gelo, extra magico]
const LINHAS_DE_CHEFES = [
  [
    'sunscar',
    {
      id: 'Ciclope das Dunas', sprite: 'cyclops', multVida: 1, atk: 17, spd: 25, r: 42, size: 1.85, xp: 150,
      ouro: 210, cadence: 2.1, res: res(0.2, 0.1, 0.25, -0.1, -0.1), bossSkill: 'sismo',
    },
    { fisico: 0.7, fogo: 0.3 }, -0.15, 0.05,
  ],
  [
    'carvena',
    {
      id: 'Ogro Quebra-rocha', sprite: 'ogre', multVida: 1, atk: 26, spd: 24, r: 42, size: 1.85, xp: 350,
      ouro: 470, cadence: 2.3, res: res(0.3, -0.15, 0.3, 0.1, 0.15), bossSkill: 'rocha',
    },
    { fisico: 0.85, magico: 0.15 }, 0.15, -0.1,
  ],
  [
    'frostpass',
    {
      id: 'Great Yeti', sprite: 'greatyeti', multVida: 2, atk: 21, spd: 23, r: 46, size: 2.3, xp: 300,
      ouro: 400, cadence: 2.2, res: res(0.4, -0.3, 0.2, 0.25, 0.15), bossSkill: 'geada', golpeDuplo: 0.25,
    },
    { fisico: 0.5, gelo: 0.5 }, 0.7, 0.05,
  ],
  [
    'templo',
    {
      id: 'Beholder', sprite: 'beholder', multVida: 1, atk: 24, spd: 21, r: 120, size: 2.1, xp: 320,
      ouro: 430, res: res(0.4, -0.2, 0.3, 0.75, -0.15), bossSkill: 'olho',
    },
    { fisico: 0.3, magico: 0.7 }, 0.1, 0.6,
  ],
  [
    'ashforge',
    {
      id: 'Titã da Forja', sprite: 'forge-titan', multVida: 2.2, atk: 28, spd: 24, r: 52, size: 2, xp: 520,
      ouro: 660, cadence: 2.3, res: res(0.3, 0.5, -0.2, 0.2, -0.1), bossSkill: 'fornalha',
    },
    { fisico: 0.4, fogo: 0.6 }, -0.3, 0.1,
  ],
  [
    'sporemire',
    {
      id: 'Matriarca Micélia', sprite: 'mycelium-matriarch', multVida: 2.4, atk: 29, spd: 30, r: 110, size: 2,
      xp: 580, ouro: 730, cadence: 1.9, res: res(0.2, -0.3, 0.4, 0.3, 0.1), bossSkill: 'esporos', projetil: true,
    },
    { fisico: 0.5, magico: 0.5 }, -0.1, 0.35,
  ],
  [
    'saltcrypt',
    {
      id: 'Rei Sepulcral', sprite: 'sepulchral-king', multVida: 2.6, atk: 31, spd: 28, r: 64, size: 2, xp: 640,
      ouro: 800, cadence: 2.1, res: res(0.35, -0.15, -0.1, 0.6, -0.15), bossSkill: 'sepulcro',
    },
    { fisico: 0.2, gelo: 0.4, magico: 0.4 }, 0.55, 0.25,
  ],
  [
    'prismdeep',
    {
      id: 'Colosso Prismático', sprite: 'prism-colossus', multVida: 2.8, atk: 33, spd: 22, r: 60, size: 2.1,
      xp: 700, ouro: 870, cadence: 2.2, res: res(0.4, 0.2, -0.25, 0.5, -0.2), bossSkill: 'prisma',
    },
    { fisico: 0.2, gelo: 0.2, magico: 0.6 }, 0.3, 0.5,
  ],
  [
    'eclipsecitadel',
    {
      id: 'Imperador do Eclipse', sprite: 'eclipse-emperor', multVida: 3, atk: 35, spd: 32, r: 66, size: 2.1,
      xp: 780, ouro: 960, cadence: 2, res: res(0.35, -0.1, 0.25, -0.15, 0.15), bossSkill: 'eclipse',
    },
    { fisico: 0.25, fogo: 0.25, magico: 0.5 }, 0.15, 0.45,
  ],
];

/** Boss rows by map id; a map without a row gets `BOSS`. */
export const BOSSES = congela(Object.fromEntries(LINHAS_DE_CHEFES.map(([mapa, linha]) => [mapa, linha])));

/** How a boss's blow splits between damage types, by map id (the forest's is the default boss's). */
export const MIX_DOS_CHEFES = congela({
  rainwood: MIX_DA_MATA,
  ...Object.fromEntries(LINHAS_DE_CHEFES.map(([mapa, , mix]) => [mapa, mix])),
});

/**
 * Blow mix and extra resistances by foe or boss name. Bosses share the mix objects of
 * `MIX_DOS_CHEFES`. The amber sub-boss is a copy of a map's boss under its own name: it keeps
 * that boss's blow mix and has only its own extra resistances here.
 */
export const PERFIL_ELEMENTAL = congela({
  ...Object.fromEntries(LINHAS_DE_INIMIGOS.map(([m, p]) => [m.id, p])),
  [BOSS.id]: perfil(MIX_DA_MATA, 0.2, 0.35),
  ...Object.fromEntries(LINHAS_DE_CHEFES.map(([, linha, mix, gelo, magico]) => [linha.id, perfil(mix, gelo, magico)])),
  'Matriarca Âmbar': { res: { gelo: -0.1, magico: 0.2 } },
});

/** Blow mix of a map's boss; maps without a row use the forest's. */
export function mixDoChefe(mapa) {
  return proprio(MIX_DOS_CHEFES, mapa) ?? MIX_DOS_CHEFES.rainwood;
}

function montaPool(habitat) {
  const foes = [];
  const pesos = [];
  for (const foe of FOES) {
    const fator = foe.habitats ? (proprio(foe.habitats, habitat) ?? 0) : habitat === 'carvena' ? 0 : 0.35;
    const peso = foe.peso * fator;
    if (peso > 0) {
      foes.push(foe);
      pesos.push(peso);
    }
  }
  return congela({ foes, pesos, total: pesos.reduce((soma, p) => soma + p, 0) });
}

// A catch-up simulation picks foes hundreds of thousands of times, so each map's pool is
// weighed once here and a pick is one draw and a walk over a few numbers.
const POOLS = new Map(MAPAS_DE_HUNT.map((m) => [m, montaPool(m)]));
const POOL_DA_MATA = POOLS.get('rainwood');

/**
 * The weighted pool of common foes of a map or hunt id (the forest's for an id no hunt uses):
 * `foes` in table order, their `pesos` and the `total` weight.
 * @param {string} mapId
 * @returns {{foes: readonly ModeloDeInimigo[], pesos: readonly number[], total: number}}
 */
export function poolDoMapa(mapId) {
  return POOLS.get(mapaDaHunt(mapId)) ?? POOL_DA_MATA;
}

/**
 * The common foe for one wave slot, with exactly one draw of `random`.
 * @param {string} [mapId] map or hunt id
 * @param {() => number} [random] uniform source in [0, 1)
 * @returns {ModeloDeInimigo}
 */
export function pickFoe(mapId = 'rainwood', random = Math.random) {
  const { foes, pesos, total } = poolDoMapa(mapId);
  let r = random() * total;
  for (let i = 0; i < pesos.length; i++) {
    r -= pesos[i];
    if (r < 0) return foes[i];
  }
  return foes[foes.length - 1];
}

/** A boss's life before its row's multiplier: 500 + 250 per whole tier (a non-number is tier 1). */
export function vidaDeChefe(tier) {
  const t = Number.isFinite(tier) ? tier : 1;
  return 500 + 250 * Math.max(0, Math.floor(t));
}

/**
 * A boss's armour and its reach through the hero's armour at a tier (a non-number is tier 1).
 * Worked in hundredths so that the fractions come out as written (0.3, not 0.30000000000000004).
 * @returns {{armorPen: number, armorIgnore: number, arm: number}}
 */
export function perfilBoss(tier) {
  const nivel = Number.isFinite(tier) ? Math.max(1, Math.floor(tier)) : 1;
  return {
    armorPen: Math.min(50, nivel * 10) / 100,
    armorIgnore: Math.min(25, nivel * 5) / 100,
    arm: Math.min(80, 8 + nivel * 8),
  };
}

const SKILL_DO_MAPA = congela({
  rainwood: 'ceifa', sunscar: 'sismo', frostpass: 'geada', templo: 'olho', carvena: 'rocha',
});

/**
 * The boss of a map or hunt id at a tier: a copy of its row (callers may change it) with
 * `danoMix`, `bossSkill`, `hp` and the armour profile filled in.
 * @param {string} mapId map or hunt id
 * @param {number} [tier] by default the tier of that hunt, or of the map's first hunt
 */
export function bossDoMapa(mapId, tier = tierDoMapa(mapId)) {
  const mapa = mapaDaHunt(mapId);
  const linha = proprio(BOSSES, mapa) ?? BOSS;
  return {
    ...linha,
    res: { ...linha.res },
    danoMix: linha.danoMix ?? mixDoChefe(mapa),
    bossSkill: linha.bossSkill ?? proprio(SKILL_DO_MAPA, mapa) ?? 'ceifa',
    // Every multiplier gives a whole life; rounding drops the binary residue of 2.2 and kin.
    hp: Math.round(vidaDeChefe(tier) * (linha.multVida ?? 1)),
    ...perfilBoss(tier),
  };
}

/**
 * How a foe's blow splits between damage types: the boss's `danoMix`, else the profile's mix
 * of its name, else null (all physical). Runs on every strike, so it hands out the shared
 * frozen table object.
 */
export function mixDoInimigo(t) {
  return t?.danoMix ?? proprio(PERFIL_ELEMENTAL, t?.id)?.mix ?? null;
}

/**
 * A new resistance profile for a spawned foe: its `res` with the extra `gelo` and `magico` of
 * its name on top; null when it has neither.
 * @returns {Resistencias | null}
 */
export function resDoInimigo(t) {
  const extra = proprio(PERFIL_ELEMENTAL, t?.id)?.res;
  if (!t?.res && !extra) return null;
  return { ...t?.res, ...extra };
}
