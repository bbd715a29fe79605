// Spell art of the casters. The atlas is cut by the spell painter; until it lands the preload
// completes at once.

export const preloadSpellArt = () => Promise.resolve();
