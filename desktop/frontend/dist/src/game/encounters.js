// The special foes of a hunt: the centipede that always arrives as the 1st, 12th and 23rd
// kill, and the amber spider matriarch, a sub-boss late in the last two regular hunts of a tier.

import { bossDoMapa } from './bestiary.js';
import { dropPolicy, faixaDoDrop } from './drops.js';
import { HUNTS, huntAtual, tierDoMapa } from './hunts.js';
import { novoIdDeItem, rollItem } from './item-gen.js';
import { congela } from './table.js';

export const SPIDER_DROP_CHANCE = 0.08;
/** Kill counts at which the centipede comes. */
export const CENTIPEDE_SLOTS = congela([0, 11, 22]);

/** The sub-boss's life and attack relative to the map's boss: weaker at tier 1, stronger at 2. */
const forcaDaAranha = (tier) => (tier === 1 ? 0.5 : tier === 2 ? 2 : 1);

/**
 * The sub-boss of a map at a tier: the map's boss, resized into the spider matriarch. It keeps
 * the boss's resistances, blow mix and armour profile; its name brings its own ice and magic
 * resistances.
 */
export function spiderSubBoss(mapId, tier = tierDoMapa(mapId)) {
  const chefe = bossDoMapa(mapId, tier);
  // The boss reads a broken tier as 1, and so does its spider.
  const forca = forcaDaAranha(Number.isFinite(tier) ? Math.floor(tier) : 1);
  const aranha = {
    ...chefe,
    id: 'Matriarca Âmbar',
    sprite: 'spider-queen',
    bossSkill: 'teia',
    hp: chefe.hp * forca,
    atk: chefe.atk * forca,
    size: 1.8,
    r: 70,
    spd: 26,
    cadence: chefe.cadence ?? 1.5,
    xp: Math.round(chefe.xp * 0.5),
    ouro: 0,
  };
  delete aranha.golpeDuplo;
  return aranha;
}

// The last two regular (not endgame) hunts of each tier, in table order.
const CACA_DA_ARANHA = (() => {
  const porTier = new Map();
  for (const h of HUNTS) {
    if (h.advanced) continue;
    if (!porTier.has(h.tier)) porTier.set(h.tier, []);
    porTier.get(h.tier).push(h.id);
  }
  return new Set([...porTier.values()].flatMap((ids) => ids.slice(-2)));
})();

/** The current hunt is one where the sub-boss appears. */
export function spiderEligible(game) {
  const hunt = huntAtual(game);
  return hunt != null && CACA_DA_ARANHA.has(hunt.id);
}

/**
 * The sub-boss's only loot: an 8 % draw (Luck does not change it) for a ring of either hand,
 * in the boss band of the tier. Draws: the chance, the hand, the band, the id, then the item's own.
 * @param {number} [agora] creation time in the item's id, in milliseconds
 * @returns {import('./items.js').Item|null}
 */
export function rollSpiderLoot(stage, classId, tier, luck, random = Math.random, agora = Date.now()) {
  if (!(random() < SPIDER_DROP_CHANCE)) return null;
  const slot = random() < 0.5 ? 'ringL' : 'ringR';
  const faixa = faixaDoDrop(dropPolicy(tier, true), random);
  return rollItem(stage, classId, slot, { faixa, sorte: luck, random, id: novoIdDeItem(agora, random) });
}

/**
 * The next wave: the centipede alone when the kill count sits on one of its slots, else up to
 * `requested` common foes, never running past the next slot or `limit`, so the centipede is
 * always the 1st, 12th and 23rd kill and the last waves stop at the boss's count.
 * @returns {{count: number, centipede: boolean}}
 */
export function encounterWave(kills, requested, limit) {
  let proximo = limit;
  for (const slot of CENTIPEDE_SLOTS) {
    if (slot >= kills) {
      proximo = slot;
      break;
    }
  }
  if (proximo === kills && kills < limit) return { count: 1, centipede: true };
  return { count: Math.max(0, Math.min(requested, proximo - kills, limit - kills)), centipede: false };
}
