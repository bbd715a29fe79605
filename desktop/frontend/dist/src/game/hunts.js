// The hunt table. Saved indices (`completed`, `unlocked`, `huntIndex`) point into it, so its
// order is the unlock order and rows are only ever appended by tier.

import { congela } from './table.js';

export const TIER_MAX = 10;
export const STAGES_POR_TIER = 2;

/** Game speeds in the order the speed button cycles through them. */
export const VELOCIDADES = congela([1.1, 1]);
export const VELOCIDADE_PADRAO = 1.1;

const MAPAS_DE_HUNT = congela([
  { id: 'rainwood', name: 'Mata da Garoa', tier: 1, degrau: 0 },
  { id: 'sunscar', name: 'Dunas do Poente', tier: 1, degrau: 1 },
  { id: 'frostpass', name: 'Passo Boreal', tier: 1, degrau: 2 },
  { id: 'templo', name: 'Templo Submerso', tier: 2, degrau: 3 },
  { id: 'carvena', name: 'Carvena', tier: 2, degrau: 4 },
]);

const TIER_DO_ENDGAME = 6;

export const ADVANCED_HUNTS = congela(
  [
    ['ashforge', 'Forja das Cinzas', 14],
    ['sporemire', 'Pântano dos Esporos', 15],
    ['saltcrypt', 'Necrópole de Sal', 16],
    ['prismdeep', 'Abismo Prismático', 17],
    ['eclipsecitadel', 'Cidadela do Eclipse', 18],
  ].map(([id, name, stage]) => ({ id, name, tier: TIER_DO_ENDGAME, stage, degrau: stage - 1, advanced: true })),
);

const idNoTier = (mapa, tier, tierDoId) => (tier === tierDoId ? mapa : `${mapa}-t${tier}`);

function linhasBase(tierMax) {
  const linhas = [];
  for (const m of MAPAS_DE_HUNT) {
    for (let tier = m.tier; tier <= tierMax; tier++) {
      const stage = 1 + m.degrau + STAGES_POR_TIER * (tier - m.tier);
      linhas.push({ id: idNoTier(m.id, tier, m.tier), mapa: m.id, name: m.name, tier, stage, degrau: m.degrau });
    }
  }
  return linhas;
}

const emOrdemDeDesbloqueio = (linhas) =>
  linhas.sort((a, b) => a.tier - b.tier || a.stage - b.stage || a.degrau - b.degrau);

function montaHunts() {
  const linhas = linhasBase(TIER_MAX);
  for (const m of ADVANCED_HUNTS) {
    for (let tier = 1; tier <= TIER_MAX; tier++) {
      const stage = m.stage + STAGES_POR_TIER * (tier - m.tier);
      linhas.push({
        id: idNoTier(m.id, tier, m.tier), mapa: m.id, name: m.name, tier, stage, degrau: m.degrau, advanced: true,
      });
    }
  }
  return emOrdemDeDesbloqueio(linhas);
}

export const HUNTS = congela(montaHunts());

/**
 * The table before tiers above 6 and the endgame tiers existed: base hunts up to tier 6, then
 * the five endgame maps. Saves of that time hold indices into it.
 */
export const HUNTS_V2 = congela([
  ...emOrdemDeDesbloqueio(linhasBase(TIER_DO_ENDGAME)),
  ...ADVANCED_HUNTS.map(({ id, name, tier, stage, degrau }) => ({ id, mapa: id, name, tier, stage, degrau, advanced: true })),
]);

// Spawns and every foe strike ask for the current hunt, so lookups go through indices built
// once here instead of scanning the table. Both stay private: nothing can add to them.
const HUNT_POR_ID = new Map(HUNTS.map((h) => [h.id, h]));
const PRIMEIRA_DO_MAPA = new Map();
for (const h of HUNTS) if (!PRIMEIRA_DO_MAPA.has(h.mapa)) PRIMEIRA_DO_MAPA.set(h.mapa, h);

/**
 * Tier of the hunt with id `id`; for a map id, of the first hunt of that map; else 1.
 * @param {string} id
 * @returns {number}
 */
export function tierDoMapa(id) {
  return (HUNT_POR_ID.get(id) ?? PRIMEIRA_DO_MAPA.get(id))?.tier ?? 1;
}

/**
 * Map of the hunt with id `id`, or `id` itself when no hunt has it.
 * @param {string} id
 * @returns {string}
 */
export function mapaDaHunt(id) {
  return HUNT_POR_ID.get(id)?.mapa ?? id;
}

/**
 * The hunt being played: the selected one while its map is the record's `mapId` (a save may
 * hold a map that the index no longer matches), else the hunt whose id is `mapId`, else null.
 * @param {{mapId?: string, hideout?: {huntIndex?: number}}} game
 */
export function huntAtual(game) {
  const indice = game?.hideout?.huntIndex;
  const selecionada = Number.isInteger(indice) ? HUNTS[indice] : undefined;
  if (selecionada && selecionada.mapa === game.mapId) return selecionada;
  return HUNT_POR_ID.get(game?.mapId) ?? null;
}

/** Tier of the hunt being played, else of the record's map (see `tierDoMapa`). */
export function tierAtual(game) {
  return huntAtual(game)?.tier ?? tierDoMapa(game?.mapId);
}
