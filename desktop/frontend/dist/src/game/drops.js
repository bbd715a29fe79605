// The chest roll of a kill: how likely an item is at each tier and which rarities it may have.
// Higher tiers drop better items but fewer of them; bosses drop more often and never white or
// grey.

import { TIER_MAX } from './hunts.js';
import { indiceDaRaridade, RARITIES } from './items.js';
import { congela } from './table.js';

/**
 * A rarity band: the lowest and highest rarity id an item may take.
 * @typedef {{min: string, max: string}} Faixa
 */

/**
 * What one kill may drop.
 * @typedef {object} PoliticaDeDrop
 * @property {number} chance chance of the chest roll, as a fraction
 * @property {Faixa} faixa band of the item
 * @property {{chance: number, faixa: Faixa}} [alta] the high band, from tier 7
 */

const faixa = (min, max = min) => ({ min, max });

/** Rarity band by tier, 0 to 10. No band holds Rare, so Rare never drops. */
export const FAIXA_POR_TIER = congela([
  faixa('Common', 'Fine'),
  faixa('Common', 'Fine'),
  faixa('Uncommon'),
  faixa('Uncommon'),
  faixa('Legendary', 'Beyond'),
  faixa('Immortal', 'Beyond'),
  faixa('Arcana', 'Beyond'),
  faixa('Beyond'),
  faixa('Beyond'),
  faixa('Beyond'),
  faixa('Beyond'),
]);

/** Chance doors: below tier 2, tier 2, tier 3 and up, and any boss. */
export const DROP_CHANCES = congela({ basic: 0.14, green: 0.08, advanced: 0.04, boss: 0.16 });

/** Percentage points that each tier above 1 takes at least off the chance. */
export const QUEDA_POR_TIER = 1;

/** From `tierMin`, this share of the items that drop take the band `faixa` instead. */
export const RARIDADE_ALTA = congela({ tierMin: 7, chance: 0.02, faixa: faixa('Celestial', 'Cosmic') });

/** The separate roll for the unique chest piece on a boss kill. */
export const EGIDE_DROP = congela({ chance: 0.02, faixa: faixa('Divine', 'Cosmic') });
export const EGIDE_TIER_MIN = 7;

const ALTA = congela({ chance: RARIDADE_ALTA.chance, faixa: RARIDADE_ALTA.faixa });
const PISO_DE_CHEFE = indiceDaRaridade('Uncommon');

// A boss never drops white or grey: the floor rises to Uncommon and the ceiling follows it.
const FAIXA_DE_CHEFE = congela(
  FAIXA_POR_TIER.map(({ min, max }) => {
    const piso = Math.max(PISO_DE_CHEFE, indiceDaRaridade(min));
    const teto = Math.max(piso, indiceDaRaridade(max));
    return faixa(RARITIES[piso].id, RARITIES[teto].id);
  }),
);

const tierDaFaixa = (tier) => (Number.isFinite(tier) ? Math.min(TIER_MAX, Math.max(0, Math.floor(tier))) : 1);

/**
 * The rarity band of a tier; the tier is floored and held to 0..10, and a non-number is tier 1.
 * @returns {Faixa}
 */
export function faixaDoTier(tier) {
  return FAIXA_POR_TIER[tierDaFaixa(tier)];
}

// Doors in whole percentage points, so the walk down the tiers subtracts integers.
const pontos = (chance) => Math.round(chance * 100);

function portaDoTier(n, boss) {
  if (boss) return pontos(DROP_CHANCES.boss);
  if (n < 2) return pontos(DROP_CHANCES.basic);
  return pontos(n === 2 ? DROP_CHANCES.green : DROP_CHANCES.advanced);
}

/**
 * Chance of the chest roll of one kill, as a fraction. Each tier above 1 takes at least one
 * point off; the floor is 1 %. Tiers above 10 keep falling (bosses) or stay at 1 % (monsters).
 * @param {number} tier a non-number is tier 1
 * @param {boolean} [boss]
 */
export function chanceDoTier(tier, boss = false) {
  const t = Number.isFinite(tier) ? Math.max(0, Math.floor(tier)) : 1;
  let p = portaDoTier(Math.min(t, 1), boss);
  // Past 1 point nothing can change, which also bounds the walk for huge tiers.
  for (let n = 2; n <= t && p > 1; n++) p = Math.min(portaDoTier(n, boss), p - QUEDA_POR_TIER);
  return Math.max(1, p) / 100;
}

/**
 * What a kill at `tier` may drop: the chance, the band (raised for bosses) and, from tier 7,
 * the high band.
 * @param {number} tier
 * @param {boolean} [boss]
 * @returns {PoliticaDeDrop}
 */
export function dropPolicy(tier, boss = false) {
  const t = tierDaFaixa(tier);
  const politica = { chance: chanceDoTier(tier, boss), faixa: boss ? FAIXA_DE_CHEFE[t] : FAIXA_POR_TIER[t] };
  // Infinity is no tier either: the band and the chance read it as tier 1.
  if (Number.isFinite(tier) && tier >= RARIDADE_ALTA.tierMin) politica.alta = ALTA;
  return politica;
}

/**
 * The band of one dropped item: with a high band, one draw decides between it and the
 * policy's band; without one, nothing is drawn.
 * @param {PoliticaDeDrop} policy
 * @param {() => number} [random]
 * @returns {Faixa}
 */
export function faixaDoDrop(policy, random = Math.random) {
  if (policy.alta && random() < policy.alta.chance) return policy.alta.faixa;
  return policy.faixa;
}

/**
 * One draw against `policy.chance`.
 * @param {{chance: number}} policy
 * @param {() => number} [random]
 */
export function rollsDrop(policy, random = Math.random) {
  return random() < policy.chance;
}

/** Whether a boss of this tier rolls for the unique chest piece. */
export function egidePodeCair(tier) {
  return Number.isFinite(tier) && tier >= EGIDE_TIER_MIN;
}
