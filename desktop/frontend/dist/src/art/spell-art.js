// Spell art of the casters. Until the atlas exists the preload completes at once.

export const preloadSpellArt = () => Promise.resolve();
