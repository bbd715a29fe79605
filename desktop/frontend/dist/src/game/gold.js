// Gold per kill and the global rates that an event would raise.

import { congela } from './table.js';

/** Base rates: `xp` multiplies experience per kill, `ouro` gold per kill. */
export const RATES = congela({ xp: 0.1, ouro: 1 });

/** Gold of a kill by tier, whole numbers with both ends included; the last row has no ceiling. */
export const FAIXAS_DE_OURO = congela([
  { ateTier: 3, min: 5, max: 10 },
  { ateTier: Infinity, min: 12, max: 30 },
]);

export const MULT_OURO_CHEFE = 3;

/**
 * The gold range of a tier; a tier that is not a number counts as 1.
 * @param {number} tier
 * @returns {{ateTier: number, min: number, max: number}}
 */
export function faixaDeOuro(tier) {
  const t = typeof tier === 'number' && !Number.isNaN(tier) ? tier : 1;
  return FAIXAS_DE_OURO.find((f) => t <= f.ateTier);
}

/**
 * Gold of one kill: one draw inside the tier's range, times 3 for a boss, times 1 + `gf` and
 * the gold rate, rounded. A `gf` that is not finite counts as 0, and one below −1 pays nothing
 * rather than taking gold away.
 * @param {number} tier
 * @param {{chefe?: boolean, gf?: number, random?: () => number}} [opcoes] `gf`: extra gold as
 *   a fraction (0.5 for +50 %); `random`: uniform source in [0, 1)
 * @returns {number}
 */
export function ouroDoAbate(tier, { chefe = false, gf = 0, random = Math.random } = {}) {
  const { min, max } = faixaDeOuro(tier);
  const base = min + Math.floor(random() * (max - min + 1));
  const extra = Math.max(0, 1 + (Number.isFinite(gf) ? gf : 0));
  return Math.round(base * (chefe ? MULT_OURO_CHEFE : 1) * extra * RATES.ouro);
}
