// Placeholder until the creatures are painted.
export const BEASTS = {};
