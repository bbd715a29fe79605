// Wood grain of the poles and staves.

import { grain } from '../kit/texture.js';

/** Wood grain along a vertical pole: long streaks, darker in the cracks. */
export const grainDown = (seed, strength = 0.22) => grain(seed, 9, strength, { stretch: [4, 1], octaves: 1 });
