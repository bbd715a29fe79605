// Potion state of a character.

import { congela } from './table.js';

export const DEFAULT_AUTO_HEAL = congela({ enabled: true, threshold: 0.1, minTier: 'minor' });

export function createPotionState() {
  return {
    inventory: {},
    purchased: {},
    cooldown: 0,
    autoHeal: { ...DEFAULT_AUTO_HEAL },
    stats: { used: 0, healed: 0, autoTriggers: 0 },
  };
}
