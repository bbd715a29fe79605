// Tone textures shared by the wooden and earthen parts.

import { noise } from '../kit/noise.js';

/** Wood grain along a vertical pole: long streaks, darker in the cracks. */
export const grainDown = (seed, strength = 0.22) => (x, y, t) =>
  t + (noise(x * 4, y, 9, seed) - 0.5) * strength;

/** Lumpy texture for soil, stone and fur. */
export const lumps = (seed, scale = 3, strength = 0.3) => (x, y, t) =>
  t + (noise(x, y, scale, seed) - 0.5) * strength;
