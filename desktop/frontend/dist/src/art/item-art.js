// Painted item art. Until the atlases exist the preload completes at once with no frames.

export const preloadItemArt = () => Promise.resolve(0);
