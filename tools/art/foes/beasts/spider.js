// The cave spider: small, dark brown-black and bristly, eight high-kneed legs and red eyes.

import { bristle } from '../texture.js';
import { paintSpider } from './arachnid.js';
import { CHITIN, HAIRY } from './materials.js';

const hair = { tone: bristle(7, 0.12, 0.22) };

export const paintCaveSpider = (pose) => paintSpider(pose, {
  size: 1, x: 56, stab: 36, body: HAIRY, abdomen: HAIRY, fang: CHITIN, fangSize: 0.8, bristles: true,
  bodyShade: hair, abdomenShade: () => ({ ...hair, base: 0.38 }),
});
