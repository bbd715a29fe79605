// The house emblem: a heater shield with a sword crossed over a quill, the blade and the pen of
// a game about fighting and keeping records. Shapes are functions of the unit square, so each
// icon size is painted natively instead of resampled.

import { makeCanvas } from '../../../desktop/frontend/dist/src/art/canvas.js';
import { CLOTH_DYES, RAMPS, byId } from '../../../desktop/frontend/dist/src/art/palettes.js';
import { clamp } from '../../../desktop/frontend/dist/src/art/plot.js';
import { shadedLayer } from './layer.js';

const FIELD = byId(CLOTH_DYES, 'royal').ramp;
const pick = (ramp, step) => ramp[clamp(Math.round(step), 0, ramp.length - 1)];

// Shield outline: straight sides down to the shoulder, then a curve closing on the point.
function shieldHalfWidth(v) {
  if (v < 0.1 || v > 0.95) return 0;
  if (v < 0.55) return 0.33;
  return 0.33 * (1 - ((v - 0.55) / 0.4) ** 1.7);
}

// Position of a pixel along a segment: `f` from 0 at `a` to 1 at `b`, `w` signed distance in
// pixels across it (negative on the upper-left, lit side).
function along(x, y, a, b) {
  const dx = b[0] - a[0];
  const dy = b[1] - a[1];
  const len = Math.hypot(dx, dy);
  const f = ((x - a[0]) * dx + (y - a[1]) * dy) / (len * len);
  const w = ((x - a[0]) * dy - (y - a[1]) * dx) / len;
  return { f, w: dy * dx < 0 ? w : -w };
}

function shield(s) {
  const inside = (x, y) => {
    const u = (x + 0.5) / s;
    return Math.abs(u - 0.5) < shieldHalfWidth((y + 0.5) / s);
  };
  const rim = Math.max(1, Math.round(s / 22));
  return shadedLayer(s, s, (x, y) => {
    if (!inside(x, y)) return null;
    const u = (x + 0.5) / s - 0.5;
    const v = (y + 0.5) / s - 0.5;
    const light = -1.6 * u - 1.2 * v;
    let edge = false;
    for (let d = 1; d <= rim && !edge; d++) {
      edge = !inside(x - d, y) || !inside(x + d, y) || !inside(x, y - d) || !inside(x, y + d);
    }
    if (edge) return pick(RAMPS.gold, 4 + light * 3);
    // Quartered field, lit quarters one step lighter; a sheen along the upper left.
    const quarter = (u < 0) === (v < -0.06) ? 1 : 0;
    return pick(FIELD, 2 + quarter + light * 2.2);
  });
}

// A point of the unit square inside the one-pixel border the outline needs.
const inset = (s, u, v) => [1 + u * (s - 2), 1 + v * (s - 2)];

function sword(s) {
  const pommel = inset(s, 0.12, 0.88);
  const tip = inset(s, 0.9, 0.1);
  const half = (k) => Math.max(0.72, k * s);
  return shadedLayer(s, s, (x, y) => {
    const { f, w } = along(x + 0.5, y + 0.5, pommel, tip);
    const aw = Math.abs(w);
    if (f < 0 || f > 1) return null;
    if (f < 0.07) return aw <= half(0.045) ? pick(RAMPS.gold, w < 0 ? 6 : 3) : null;
    if (f < 0.21) return aw <= half(0.022) ? pick(RAMPS.leather, (f * s) % 3 < 1 ? 2 : 4) : null;
    if (f < 0.255) return aw <= half(0.14) ? pick(RAMPS.gold, w < 0 ? 5 : 3) : null;
    const taper = f > 0.86 ? (1 - f) / 0.14 : 1;
    const hw = half(0.05) * Math.max(0.25, taper);
    if (aw > hw) return null;
    return pick(RAMPS.steel, w < -hw / 3 ? 6 : w < hw / 3 ? 4 : 2);
  });
}

function quill(s) {
  const nib = inset(s, 0.86, 0.88);
  const top = inset(s, 0.1, 0.08);
  return shadedLayer(s, s, (x, y) => {
    const { f, w } = along(x + 0.5, y + 0.5, nib, top);
    if (f < 0 || f > 1) return null;
    if (f < 0.09) return Math.abs(w) <= Math.max(0.72, 0.03 * s * (f / 0.09)) ? pick(RAMPS.iron, 5) : null;
    // The vane is wider on the lit side and swells towards its middle.
    const g = (f - 0.24) / 0.76;
    const width = g > 0 ? 0.11 * s * Math.sin(Math.PI * g) ** 0.6 : 0;
    const hw = w < 0 ? width : width * 0.7;
    if (Math.abs(w) <= Math.max(0.6, 0.012 * s)) return pick(RAMPS.bone, 6);
    if (Math.abs(w) > hw) return null;
    const barb = Math.floor(f * s * 0.7 + Math.abs(w) * 0.6) % 3 === 0 ? -1 : 0;
    return pick(RAMPS.bone, (w < 0 ? 5 : 3) + barb);
  });
}

/** The emblem on a transparent s × s canvas, outlined, lit from the top left. */
export function paintEmblem(s) {
  const { canvas, ctx } = makeCanvas(s, s);
  for (const layer of [shield(s), quill(s), sword(s)]) ctx.drawImage(layer, 0, 0);
  return canvas;
}
