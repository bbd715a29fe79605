// Bleached bones for the desert floor: a horned skull and a half-buried ribcage, shaded as
// volumes and drawn on their own surface so the caller can outline them.

import { fill } from '../../kit/shade.js';
import { blend, capsule, circle, ellipse, union } from '../../kit/shapes.js';
import { tube } from '../../kit/strokes.js';

/** A horned beast's skull resting on row `y`, snout to the right (`facing` -1 turns it). */
export function skull(s, { x, y, size, facing = 1 }, ramp, hollow) {
  const k = size;
  const f = facing;
  const head = blend(2, ellipse(x, y - k * 0.9, k * 1.1, k * 0.8), capsule(x, y - k * 0.6, x + f * k * 1.8, y - k * 0.25, k * 0.6, k * 0.4));
  const horns = union(
    capsule(x - f * k * 0.3, y - k * 1.4, x - f * k * 1.6, y - k * 2.6, k * 0.35, k * 0.12),
    capsule(x + f * k * 0.3, y - k * 1.5, x + f * k * 0.9, y - k * 2.9, k * 0.3, k * 0.1),
  );
  fill(s, horns, ramp, { relief: k * 0.3, base: 0.45 });
  fill(s, head, ramp, { relief: k * 0.5, base: 0.55, contrast: 1.1 });
  fill(s, circle(x + f * k * 0.45, y - k, k * 0.28), [hollow]);
  fill(s, ellipse(x + f * k * 1.6, y - k * 0.35, k * 0.18, k * 0.12), [hollow]);
}

/** Ribs arching out of the sand from a spine running from `x0` to `x1`, `height` above row `y`. */
export function ribcage(s, { x0, x1, y, height }, ramp) {
  const count = Math.max(3, Math.round((x1 - x0) / 7));
  const spine = (x) => y - height * (0.75 + 0.25 * Math.sin(((x - x0) / (x1 - x0)) * Math.PI));
  fill(s, capsule(x0 - 4, spine(x0) + 2, x1 + 3, spine(x1) + 2, 1.8, 1.2), ramp, { relief: 1.5 });
  for (let i = 0; i < count; i++) {
    const x = x0 + ((i + 0.5) / count) * (x1 - x0);
    const top = spine(x);
    // Each rib bows out towards the viewer and sinks into the sand.
    const arc = Array.from({ length: 5 }, (_, k) => {
      const t = k / 4;
      return [x + Math.sin(t * Math.PI * 0.85) * (y - top) * 0.6, top + t * (y - top + 1)];
    });
    fill(s, tube(arc, 1.2, 0.86), ramp, { relief: 1.2, base: 0.6 });
  }
}
