// Arms the humanoids carry, painted from the gripping hand along an angle (radians, screen
// coordinates: 0 points right, -π/2 up, π left).

import { RAMPS } from '../../../../desktop/frontend/dist/src/art/palettes.js';
import { box, capsule, circle, polygon, union } from '../../kit/shapes.js';
import { ray } from '../geometry.js';

/** A straight blade from `base` along `angle`: `width` across, narrowing over `point` to the tip. */
function bladeShape(base, angle, length, width, point) {
  const h = width / 2;
  return polygon([ray(base, angle, 0, -h), ray(base, angle, length - point, -h), ray(base, angle, length),
    ray(base, angle, length - point, h), ray(base, angle, 0, h)]);
}

const METAL = { relief: 1.5, contrast: 1.2, dither: 0.2 };

/**
 * A one-handed or great sword held at `hand`: pommel and grip behind the hand, the guard and the
 * blade ahead of it.
 */
export function sword(pen, hand, angle, { length = 22, width = 3, grip = 4, guard = 4, steel = RAMPS.steel, hilt = RAMPS.gold } = {}) {
  const back = ray(hand, angle, -grip);
  pen.fill(capsule(...back, ...ray(hand, angle, 1.5), 1.1), RAMPS.leather, { relief: 1 });
  pen.fill(circle(...ray(hand, angle, -grip - 1), 1.6), hilt, METAL);
  pen.fill(bladeShape(ray(hand, angle, 2), angle, length, width, width * 1.3), steel, METAL);
  pen.fill(capsule(...ray(hand, angle, 2, -guard), ...ray(hand, angle, 2, guard), 1.2), hilt, METAL);
}

/** A hafted weapon: the shaft runs `behind` back and `ahead` forward of the hand. */
export function haft(pen, hand, angle, behind, ahead, r = 1.2, ramp = RAMPS.bark) {
  pen.fill(capsule(...ray(hand, angle, -behind), ...ray(hand, angle, ahead), r), ramp, { relief: 1.2, dither: 0.2 });
}

/**
 * A polearm's head at `end` of a shaft along `angle`: a broad single-edged blade `length` long,
 * its cutting edge bellied `belly` px to the left of the shaft and hooked back at the tip.
 */
export function poleBlade(end, angle, length, belly) {
  return polygon([ray(end, angle, -2, 1.8), ray(end, angle, -2, -1.5), ray(end, angle, length * 0.35, -belly),
    ray(end, angle, length * 0.8, -belly * 0.7), ray(end, angle, length, belly * 0.15), ray(end, angle, length * 0.7, 2.2),
    ray(end, angle, length * 0.25, 2.5)]);
}

/** A square shield: metal rim, painted face and a cross, a boss in the middle. */
export function squareShield(pen, centre, w, h, face, rim, mark) {
  const [x, y] = centre;
  const plate = box(x - w / 2, y - h / 2, x + w / 2, y + h / 2, 2);
  pen.fill(plate, rim, { relief: 2, contrast: 1.1 });
  const inner = box(x - w / 2 + 1.5, y - h / 2 + 1.5, x + w / 2 - 1.5, y + h / 2 - 1.5, 1);
  pen.fill(inner, face, { relief: 5, gradient: 0.2 });
  pen.fill(union(box(x - 1.2, y - h / 2 + 2.5, x + 1.2, y + h / 2 - 2.5), box(x - w / 2 + 2.5, y - 2.2, x + w / 2 - 2.5, y + 0.4)),
    mark, { relief: 1, base: 0.55 });
  pen.fill(circle(x, y - 0.9, 1.4), rim, METAL);
}
