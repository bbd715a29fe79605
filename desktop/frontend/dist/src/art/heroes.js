// Hero sprite atlases. The atlases are cut by the hero renderer; until it lands every preload
// completes at once, so the page boot can already wait on them.

const pronto = Promise.resolve();

export const preloadWarrior = () => pronto;
export const preloadArcher = () => pronto;
export const preloadBarbarian = () => pronto;
export const preloadCrossbowman = () => pronto;
export const preloadCasters = () => pronto;
