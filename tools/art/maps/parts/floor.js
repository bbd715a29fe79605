// The floors the fighters walk on, from the foot of the back wall to the picture's bottom, in
// courses that grow taller towards the viewer so the floor reads as receding: flagstones in
// perspective, rock rubble, straight-coursed paving, and patches lying on them.

import { fractal, hash } from '../../kit/noise.js';
import { step } from '../../kit/tone.js';
import { rockTone } from './rock.js';

// The floor darkens towards the viewer, away from the lamps on the back wall.
const fade = (y, back, depth) => 0.3 * ((y - back) / depth) ** 1.5;

/**
 * Perspective on a floor starting at row `back` whose vanishing point sits `rise` rows above it,
 * centred: how many times wider things on row y look than at the floor's far edge.
 */
export const widening = (y, back, rise) => (y - back + rise) / rise;

// Stones widen and joints fan out towards the viewer; courses are equal steps of world depth.
function perspective(s, back, rise, courses) {
  const far = widening(s.h, back, rise);
  const scale = (y) => widening(y, back, rise);
  const course = (y) => Math.floor(((1 - 1 / scale(y)) / (1 - 1 / far)) * courses);
  return { scale, course };
}

/**
 * Cut flagstones from row `back` down: mortar joints, a lit top-left edge and a shadowed
 * bottom-right edge per stone; `shade(x, y)` adds tone (wet patches, light pools).
 */
export function flagstones(s, back, colours, { seed = 0, courses = 6, width = 22, rise = 30, base = 0.42, shade = () => 0 } = {}) {
  const depth = s.h - back;
  const { scale, course } = perspective(s, back, rise, courses);
  const cx = s.w / 2;
  for (let y = back; y < s.h; y++) {
    const k = course(y);
    const p = scale(y);
    const edge = course(y - 1) !== k ? 0 : course(y - 2) !== k ? 1 : course(y + 1) !== k ? -1 : 2;
    const offset = hash(k, seed) * width;
    for (let x = 0; x < s.w; x++) {
      const u = (x + 0.5 - cx) / p + offset;
      const j = Math.floor(u / width);
      const left = (u - j * width) * p;
      const right = (width - (u - j * width)) * p;
      let t = base + (hash(k, j, seed + 1) - 0.5) * 0.22 + (fractal(u * 2, y * 2, 7, 2, seed + k) - 0.5) * 0.2;
      if (edge === 0 || left < 1) t = base - 0.32;
      else if (edge === 1 || left < 2) t += 0.2;
      else if (edge === -1 || right < 1) t -= 0.14;
      s.put(x, y, step(colours, t + shade(x, y) - fade(y, back, depth), x, y));
    }
  }
  contactShadow(s, back, colours);
}

/** Natural rock floor: flat slabs `scale` times the usual size, larger towards the viewer. */
export function rubble(s, back, colours, { seed = 0, base = 0.42, scale = 1, rim = 0.12, shade = () => 0 } = {}) {
  const depth = s.h - back;
  for (let y = back; y < s.h; y++) {
    const near = (y - back) / depth;
    for (let x = 0; x < s.w; x++) {
      const t = rockTone(x, y, { w: (16 + near * 22) * scale, h: (2.5 + near * 3.5) * scale, seed, base, spread: 0.2, rim });
      s.put(x, y, step(colours, t + shade(x, y) - fade(y, back, depth), x, y));
    }
  }
  contactShadow(s, back, colours);
}

// The wall's foot casts a soft dark line onto the floor, so the two planes separate.
function contactShadow(s, back, colours) {
  for (let x = 0; x < s.w; x++) {
    s.put(x, back, colours[0]);
    if ((x + back) % 2 === 0) s.put(x, back + 1, colours[1]);
  }
}

/**
 * Patches lying on the floor in perspective (pools, moss, salt, ash): calls
 * `paint(x, y, amount, lip)` wherever noise over the floor's plane passes `threshold`; `amount`
 * grows towards the patch's middle and `lip` marks its far edge, which catches the light.
 */
export function patches(s, back, { scale = 24, threshold = 0.62, seed = 0, rise = 10 }, paint) {
  const at = (x, y) => {
    const p = widening(y, back, rise);
    return fractal((x - s.w / 2) / p, 640 / p, scale, 2, seed);
  };
  for (let y = back + 1; y < s.h; y++) {
    for (let x = 0; x < s.w; x++) {
      const v = at(x, y);
      if (v > threshold) paint(x, y, (v - threshold) / (1 - threshold), at(x, y - 1) <= threshold);
    }
  }
}

/**
 * Paving laid flat from row `top` to the foot in straight courses that widen towards the viewer.
 * `joint(x, y)` colours the gaps (moss, grime); `tone(x, y)` adds to each stone's brightness.
 */
export function paving(s, top, ramp, joint, { seed = 0, tone = () => 0 } = {}) {
  let y0 = top;
  for (let row = 0; y0 < s.h; row++) {
    const tall = Math.round(3 + row * 1.6);
    const wide = 14 + row * 9;
    const shift = Math.floor(hash(row, seed) * wide);
    for (let y = y0; y < Math.min(s.h, y0 + tall); y++) {
      const v = y - y0;
      for (let x = 0; x < s.w; x++) {
        const col = Math.floor((x + shift) / wide);
        const u = x + shift - col * wide;
        if (v === tall - 1 || u === 0) {
          s.put(x, y, joint(x, y));
          continue;
        }
        const face = hash(row, col, seed + 1);
        let t = 0.55 - row * 0.04 + (face - 0.5) * 0.3 + (fractal(x, y * 2, 8, 2, seed + 2) - 0.5) * 0.3 + tone(x, y);
        if (v === 0 || u === 1) t += 0.2;
        else if (u === wide - 1) t -= 0.15;
        s.put(x, y, step(ramp, t, x, y, 0.6));
      }
    }
    y0 += tall;
  }
}
