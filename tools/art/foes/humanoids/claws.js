// Hooked claws spreading from a hand: bone-pale talons fanned about `angle`.

import { capsule } from '../../kit/shapes.js';
import { ray } from '../geometry.js';

export function claws(pen, hand, angle, ramp, { length = 6, spread = 0.35, count = 3, width = 0.9 } = {}) {
  for (let k = 0; k < count; k++) {
    const a = angle + (k - (count - 1) / 2) * spread;
    const root = ray(hand, a, 1);
    const mid = ray(root, a, length * 0.6);
    pen.fill(capsule(...root, ...mid, width, width * 0.8), ramp, { relief: 1, base: 0.65 });
    pen.fill(capsule(...mid, ...ray(mid, a + 0.5, length * 0.5), width * 0.8, 0.3), ramp, { relief: 1, base: 0.65 });
  }
}
