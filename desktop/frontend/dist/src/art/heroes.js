// Hero sprite atlases. Until the painted atlases exist every preload completes at once, so the
// page boot can already wait on them.

const pronto = Promise.resolve();

export const preloadWarrior = () => pronto;
export const preloadArcher = () => pronto;
export const preloadBarbarian = () => pronto;
export const preloadCrossbowman = () => pronto;
export const preloadCasters = () => pronto;
