export const HERO_FILES = {};
