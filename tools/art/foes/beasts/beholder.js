// The beholder: a floating purple sphere, one great yellow eye with a slit pupil, a toothed grin
// and eye-stalks writhing on top. It hovers, but its lowest pixel still stands on the feet row:
// the game lifts it.

import { capsule, circle, ellipse, intersect, polygon } from '../../kit/shapes.js';
import { fill, flat } from '../../kit/shade.js';
import { easel, finished } from '../cell.js';
import { grain } from '../../kit/texture.js';
import { EYE_WHITE, FANG, FLESH, IRIS } from './materials.js';

const R = 29;
const MOUTH = '#2a0714';
const PUPIL = '#0d0912';

// Per pose: body shift, extra height (the idle breath stretches the sphere), stalk sway
// (negative leans left), how far the lid closes (0 open, 1 shut) and how wide the mouth gapes.
const POSES = [
  { dx: 0, stretch: 0, sway: 0, lid: 0.25, gape: 0 },
  { dx: 0, stretch: 1, sway: 1, lid: 0.6, gape: 0 },
  { dx: -1, stretch: 0, sway: -2, lid: 0.25, gape: 0.3 },
  { dx: 1, stretch: 0, sway: 2, lid: 0.25, gape: 0.3 },
  { dx: 3, stretch: 1, sway: 4, lid: 0.45, gape: 0 },
  { dx: -4, stretch: 0, sway: -4, lid: 0, gape: 1 },
];

// Eye-stalks: where each leaves the sphere (angle from straight up, negative to the left), its
// length and how much it curls.
const STALKS = [[-0.85, 14, -0.6], [-0.4, 18, -0.2], [0.05, 20, 0.15], [0.5, 17, 0.4], [0.95, 13, 0.7]];

function stalk(s, [cx, cy], [angle, length, curl], sway, i) {
  const root = [cx + Math.sin(angle) * (R - 3), cy - Math.cos(angle) * (R - 3)];
  const lean = angle * 0.8 + sway * 0.06 * (1 + (i % 2) * 0.5);
  const mid = [root[0] + Math.sin(lean) * length * 0.55, root[1] - Math.cos(lean) * length * 0.55];
  const bend = lean + curl;
  const tip = [mid[0] + Math.sin(bend) * length * 0.45, mid[1] - Math.cos(bend) * length * 0.45];
  fill(s, capsule(...root, ...mid, 2.4, 1.6), FLESH, { base: 0.5, relief: 1.5 });
  fill(s, capsule(...mid, ...tip, 1.6, 1.2), FLESH, { base: 0.55, relief: 1.5 });
  fill(s, circle(...tip, 3), EYE_WHITE, { base: 0.55, relief: 2 });
  flat(s, circle(tip[0] - 1, tip[1], 1.2), PUPIL);
}

function eye(s, [ex, ey], lid) {
  const white = ellipse(ex, ey, 11, 12);
  fill(s, white, EYE_WHITE, { relief: 6, base: 0.6 });
  const iris = intersect(circle(ex - 2, ey, 7.5), white);
  fill(s, iris, IRIS, { relief: 4, base: 0.55, tone: grain(21, 2, 0.35) });
  flat(s, intersect(ellipse(ex - 2, ey, 1.6, 6.5), white), PUPIL);
  flat(s, circle(ex - 5, ey - 4, 1.2), EYE_WHITE[4]);
  // Lids: a heavy brow that drops with `lid`, and a lower lid.
  const brow = ey - 12 + lid * 16;
  fill(s, intersect(ellipse(ex, ey, 12.5, 13.5), polygon([[ex - 14, ey - 15], [ex + 14, ey - 15], [ex + 14, brow + 2], [ex - 14, brow - 1]])), FLESH, { base: 0.45, relief: 3 });
  fill(s, intersect(ellipse(ex, ey, 12.5, 13.5), polygon([[ex - 14, ey + 10], [ex + 14, ey + 8], [ex + 14, ey + 15], [ex - 14, ey + 15]])), FLESH, { base: 0.4, relief: 2 });
}

// A wide grin curling up at the corners; even shut, the teeth of both jaws show.
function mouth(s, [mx, my], gape) {
  const open = 4 + gape * 7;
  const curve = (x) => ((x - mx) / 15) ** 2;
  const upper = (x) => my - curve(x) * 5;
  const lower = (x) => my + open * (1 - curve(x)) - curve(x) * 5 + 1;
  const xs = Array.from({ length: 13 }, (_, i) => mx - 15 + i * 2.5);
  flat(s, polygon([...xs.map((x) => [x, upper(x)]), ...[...xs].reverse().map((x) => [x, lower(x)])]), MOUTH);
  for (let i = 0; i < 6; i++) {
    const x = mx - 11.5 + i * 4.6;
    const long = 2.8 - Math.abs(i - 2.5) * 0.4;
    const [top, bottom] = [upper(x), lower(x)];
    fill(s, polygon([[x - 1.4, top - 0.5], [x + 1.4, top - 0.5], [x, top + long]]), FANG, { base: 0.75, relief: 1 });
    fill(s, polygon([[x + 1, bottom + 0.5], [x + 3.6, bottom + 0.5], [x + 2.3, bottom - long * 0.8]]), FANG, { base: 0.5, relief: 1 });
  }
}

export function paintBeholder(pose) {
  const p = POSES[pose];
  const s = easel();
  const centre = [64 + p.dx, 94];
  const stalks = STALKS.map((st, i) => [st, i]);
  // Stalks rooted on the far half go behind the sphere.
  for (const [st, i] of stalks.filter(([[a]]) => a > 0.3)) stalk(s, centre, st, p.sway, i);
  const body = ellipse(centre[0], centre[1] - p.stretch / 2, R, R + p.stretch / 2);
  // A broad sheen up to the left rounds the sphere beyond what its edge shading gives.
  const mottle = grain(5, 5, 0.2);
  const sheen = (x, y, t) => mottle(x, y, t) + 0.3 * Math.max(0, 1 - Math.hypot(x - centre[0] + 11, y - centre[1] + 13) / 14);
  fill(s, body, FLESH, { relief: R, base: 0.45, contrast: 1.6, gradient: 0.15, tone: sheen });
  // A few warts towards the shaded back.
  for (const [u, v, r] of [[15, -17, 2.2], [21, -2, 1.8], [17, 12, 2.4]]) {
    fill(s, circle(centre[0] + u, centre[1] + v, r), FLESH, { base: 0.5, relief: r });
  }
  for (const [st, i] of stalks.filter(([[a]]) => a <= 0.3)) stalk(s, centre, st, p.sway, i);
  eye(s, [centre[0] - 10, centre[1] - 6], p.lid);
  mouth(s, [centre[0] - 8, centre[1] + 13], p.gape);
  return finished(s);
}
