// Procedural stand-ins for monsters whose painted atlas is not (yet) available: five small
// frames per sprite kind, drawn from rectangles and polygons on first use and kept for the
// page's life. All face left with the feet ending three pixels above the bottom edge.

import { makeCanvas, memoriza } from './canvas.js';
import { wrapFrame } from './frames.js';
import { outline } from './outline.js';
import { RC } from './plot.js';

/** Pose of the swing; 0–3 are the walk cycle. */
export const LEGACY_SWING = 4;
const POSES = 5;
// Leg offset of each walk pose; the two legs move in opposite directions.
const STRIDE = [0, 2, 0, -2, 0];

// Kinds that have no stand-in and are drawn as the strip's silhouette.
const NO_FRAMES = new Set(['ogre', 'spider', 'cyclops', 'spider-queen']);

/**
 * Fills a polygon by pixel centres, so its edges stay hard on every canvas implementation
 * (a path fill would leave anti-aliased fringe for the outline pass to trip on).
 */
function poly(ctx, points, colour) {
  ctx.fillStyle = colour;
  const ys = points.map((p) => p[1]);
  for (let y = Math.floor(Math.min(...ys)); y < Math.ceil(Math.max(...ys)); y++) {
    const cy = y + 0.5;
    const xs = [];
    points.forEach(([ax, ay], i) => {
      const [bx, by] = points[(i + 1) % points.length];
      if ((ay <= cy && by > cy) || (by <= cy && ay > cy)) xs.push(ax + ((cy - ay) * (bx - ax)) / (by - ay));
    });
    xs.sort((a, b) => a - b);
    for (let k = 0; k + 1 < xs.length; k += 2) {
      const [a, b] = [Math.round(xs[k]), Math.round(xs[k + 1])];
      if (b > a) ctx.fillRect(a, y, b - a, 1);
    }
  }
}

/** A filled disc (or ellipse when ry is given) centred on (cx, cy). */
function disc(ctx, cx, cy, rx, colour, ry = rx) {
  ctx.fillStyle = colour;
  for (let y = Math.floor(cy - ry); y <= Math.ceil(cy + ry); y++) {
    const dy = (y + 0.5 - cy) / ry;
    if (Math.abs(dy) > 1) continue;
    const half = rx * Math.sqrt(1 - dy * dy);
    const [a, b] = [Math.round(cx - half), Math.round(cx + half)];
    if (b > a) ctx.fillRect(a, y, b - a, 1);
  }
}

// ---- 48-pixel kinds (last foot row 44) ------------------------------------------------------

function yeti(ctx, pose) {
  const s = STRIDE[pose];
  RC(ctx, 26 + s, 35, 6, 10, '#8ba8b6');
  RC(ctx, 15 - s, 35, 6, 10, '#b7d0d6');
  RC(ctx, 28, 19, 4, 15, '#8ba8b6');
  poly(ctx, [[13, 20], [19, 15], [31, 16], [35, 24], [34, 37], [13, 37]], '#a7c2ce');
  poly(ctx, [[13, 21], [19, 18], [20, 37], [13, 37]], '#e1ebe7');
  // Fur tufts hanging from the belly.
  for (let x = 14; x < 34; x += 4) poly(ctx, [[x, 37], [x + 3, 37], [x + 1, 40]], x < 20 ? '#e1ebe7' : '#a7c2ce');
  if (pose === LEGACY_SWING) {
    poly(ctx, [[16, 19], [19, 22], [5, 20], [3, 17]], '#b7d0d6');
    RC(ctx, 1, 16, 2, 1, '#eaf0e2');
    RC(ctx, 1, 18, 2, 1, '#eaf0e2');
  } else {
    RC(ctx, 13, 20, 4, 14, '#b7d0d6');
    RC(ctx, 12, 33, 2, 2, '#eaf0e2');
  }
  poly(ctx, [[12, 9], [15, 2], [16, 9]], '#b4b7c0');
  poly(ctx, [[17, 10], [22, 5], [20, 11]], '#b4b7c0');
  RC(ctx, 7, 8, 13, 12, '#eaf0e2');
  RC(ctx, 7, 12, 7, 7, '#638da5');
  RC(ctx, 8, 13, 1, 1, '#edb867');
  RC(ctx, 11, 13, 1, 1, '#edb867');
  RC(ctx, 8, 16, 5, 2, '#293b53');
  RC(ctx, 9, 16, 1, 1, '#eaf0e2');
  RC(ctx, 11, 16, 1, 1, '#eaf0e2');
}

function goblin(ctx, pose) {
  const s = STRIDE[pose];
  RC(ctx, 23 + s, 37, 4, 8, '#466943');
  RC(ctx, 17 - s, 37, 4, 8, '#71934e');
  RC(ctx, 25, 27, 3, 9, '#466943');
  RC(ctx, 16, 26, 12, 12, '#76513b');
  RC(ctx, 18, 28, 5, 9, '#a77b48');
  RC(ctx, 19, 32, 3, 2, '#e0c070');
  poly(ctx, [[14, 18], [5, 13], [13, 22]], '#71934e');
  poly(ctx, [[23, 18], [31, 12], [24, 22]], '#466943');
  RC(ctx, 12, 15, 12, 11, '#72974e');
  RC(ctx, 13, 16, 4, 2, '#99b966');
  RC(ctx, 13, 19, 2, 2, '#f2d34a');
  RC(ctx, 12, 23, 4, 1, '#2b2a22');
  if (pose === LEGACY_SWING) {
    // Crooked dagger thrust out to the left edge.
    RC(ctx, 10, 29, 7, 3, '#71934e');
    RC(ctx, 8, 28, 2, 5, '#bb8e50');
    RC(ctx, 3, 29, 5, 2, '#b8c5c0');
    RC(ctx, 0, 30, 3, 2, '#b8c5c0');
  } else {
    RC(ctx, 13, 26, 3, 8, '#71934e');
    RC(ctx, 12, 32, 5, 2, '#bb8e50');
    RC(ctx, 13, 26, 2, 6, '#b8c5c0');
    RC(ctx, 12, 22, 2, 4, '#b8c5c0');
  }
}

function amazona(ctx, pose) {
  const s = STRIDE[pose];
  RC(ctx, 23 + s, 34, 3, 10, '#a8754f');
  RC(ctx, 18 - s, 34, 3, 10, '#c08d63');
  RC(ctx, 22 + s, 43, 5, 2, '#5a3b22');
  RC(ctx, 17 - s, 43, 5, 2, '#6e4a2b');
  RC(ctx, 18, 17, 8, 12, '#c08d63');
  poly(ctx, [[17, 28], [27, 28], [28, 35], [16, 35]], '#3f7a4a');
  poly(ctx, [[18, 26], [26, 23], [26, 25], [18, 28]], '#2f5e3a');
  // Hair down the back with its braid of nine blocks.
  RC(ctx, 20, 6, 7, 10, '#5b3a22');
  for (let i = 0; i < 9; i++) RC(ctx, 26 + (i % 2), 16 + 2 * i, 2, 2, i % 2 ? '#4a2e1a' : '#6d4629');
  RC(ctx, 16, 8, 7, 8, '#c08d63');
  RC(ctx, 16, 11, 1, 1, '#2b1a12');
  // The bow: 22 rows bowed forward by a half sine, its string straight behind it.
  const bx = 11;
  for (let i = 0; i < 22; i++) RC(ctx, bx - Math.round(3 * Math.sin((Math.PI * i) / 21)), 12 + i, 1, 1, '#7a4b26');
  RC(ctx, bx + 1, 12, 1, 22, '#e6dcc0');
  RC(ctx, bx - 2, 22, 9, 2, '#c08d63');
  if (pose === LEGACY_SWING) {
    RC(ctx, 5, 21, 16, 1, '#8a6b4a');
    RC(ctx, 3, 21, 2, 1, '#e8e4d8');
    RC(ctx, 19, 20, 3, 1, '#b03030');
    RC(ctx, 19, 22, 3, 1, '#b03030');
    RC(ctx, 18, 20, 4, 2, '#c08d63');
  } else {
    RC(ctx, 22, 18, 3, 10, '#a8754f');
  }
}

function beholder(ctx, pose) {
  const swing = pose === LEGACY_SWING;
  const bob = swing ? -1 : [0, -1, 0, 1][pose];
  const [cx, cy] = [24, 31 + bob];
  // Nine stalks fanned over the top and sides, each swaying on its own beat.
  for (let k = 0; k < 9; k++) {
    const base = Math.PI * (1.08 + (0.84 * k) / 8);
    const curl = (k < 4 ? -0.1 : k > 4 ? 0.1 : 0);
    const sway = ((k + pose) % 3) - 1;
    let x = cx;
    let y = cy;
    for (let j = 0; j < 6; j++) {
      const r = 10 + 1.8 * j;
      const a = base + curl * j;
      x = cx + r * Math.cos(a) + (sway * j) / 5;
      y = cy + r * Math.sin(a) - 0.4 * j;
      RC(ctx, x, y, 2, 2, j % 2 ? '#6b5885' : '#4d3d63');
    }
    RC(ctx, x - 1, y - 1, 3, 3, '#e8dfc9');
    RC(ctx, x, y, 1, 1, '#b8322e');
  }
  disc(ctx, cx, cy, 12, '#4d3d63');
  disc(ctx, cx - 1.5, cy - 1.5, 10.5, '#6b5885');
  disc(ctx, cx - 4, cy - 5, 4, '#8a76a6');
  for (const [dx, dy] of [[7, -6], [8, 3], [-9, 4], [3, 8]]) RC(ctx, cx + dx, cy + dy, 1, 1, '#8a76a6');
  // The great eye looks ahead, to the left.
  disc(ctx, cx - 4, cy - 3, 5.5, '#e8dfc9', 4.5);
  disc(ctx, cx - 5, cy - 3, 3.5, '#b8322e');
  disc(ctx, cx - 5, cy - 3, 2.5, '#d8a33a');
  RC(ctx, cx - 5, cy - 6, 1, 6, '#1a1010');
  RC(ctx, cx - 8, cy + 5, 13, 3, '#2a1422');
  for (let x = cx - 8; x < cx + 5; x += 2) RC(ctx, x, cy + 5, 1, 1, '#e8dfc9');
  const tongue = swing ? 12 : 8;
  RC(ctx, cx - 6 - tongue, cy + 7, tongue, 1, '#c0506a');
}

function warrior(ctx, pose) {
  const s = STRIDE[pose];
  poly(ctx, [[23, 17], [31, 17], [34, 41], [25, 41]], '#2a2230');
  RC(ctx, 23 + s, 35, 4, 10, '#6d767c');
  RC(ctx, 17 - s, 35, 4, 10, '#8a949a');
  RC(ctx, 17, 17, 10, 19, '#818e94');
  RC(ctx, 18, 18, 8, 18, '#af854e');
  RC(ctx, 18, 26, 8, 1, '#7d5b3c');
  // Shield on the far arm: ochre rim, slate field, ochre cross.
  RC(ctx, 24, 20, 9, 10, '#c4a05f');
  RC(ctx, 25, 21, 7, 8, '#4a5563');
  RC(ctx, 28, 21, 1, 8, '#c4a05f');
  RC(ctx, 25, 24, 7, 1, '#c4a05f');
  RC(ctx, 16, 6, 10, 11, '#818e94');
  RC(ctx, 17, 7, 3, 2, '#a3afb4');
  RC(ctx, 16, 11, 7, 1, '#1d2228');
  RC(ctx, 17, 11, 1, 1, '#ffc878');
  if (pose === LEGACY_SWING) {
    RC(ctx, 13, 23, 6, 3, '#818e94');
    RC(ctx, 11, 22, 2, 5, '#6b4a2c');
    RC(ctx, 1, 24, 10, 1, '#d0dad4');
    RC(ctx, 2, 23, 9, 1, '#e9efeb');
  } else {
    RC(ctx, 14, 19, 3, 9, '#818e94');
    RC(ctx, 12, 26, 6, 1, '#6b4a2c');
    RC(ctx, 14, 10, 2, 16, '#d0dad4');
  }
}

// ---- The 64-pixel boss (last foot row 60) ---------------------------------------------------

const FUR = ['#3d5675', '#7390b0', '#a8c0d6', '#d2e1ed', '#ecf4f9', '#ffffff'];
const FACE = ['#223246', '#3a5572', '#56779a', '#7c9dbd'];
const ICE = ['#2f7ea3', '#56b6d8', '#97e1f4', '#dffaff'];

function greatyeti(ctx, pose) {
  const swing = pose === LEGACY_SWING;
  const s = STRIDE[pose];
  const b = swing ? 0 : [0, 1, 0, 1][pose];
  RC(ctx, 39 + s, 49, 10, 12, FUR[1]);
  RC(ctx, 21 - s, 49, 11, 12, FUR[2]);
  RC(ctx, 21 - s, 58, 11, 1, FUR[1]);
  poly(ctx, [[44, 22 + b], [52, 26 + b], [53, 50 + b], [45, 50 + b]], FUR[1]);
  // Hunched mass: lit at the top left, shadowed towards the right and underneath.
  const body = [[13, 30], [20, 16], [33, 9], [45, 12], [55, 24], [57, 40], [53, 50], [18, 50], [11, 40]]
    .map(([x, y]) => [x, y + b]);
  poly(ctx, body, FUR[2]);
  poly(ctx, body.map(([x, y]) => [x - 2 + (x > 40 ? -4 : 0), y + (y > 40 ? -4 : 1)]), FUR[3]);
  poly(ctx, [[18, 22 + b], [32, 12 + b], [40, 13 + b], [28, 22 + b], [20, 30 + b]], FUR[4]);
  RC(ctx, 26, 14 + b, 6, 2, FUR[5]);
  // Diagonal strands and the ragged lower edge.
  for (let i = 0; i < 6; i++) {
    const x = 22 + 5 * i;
    poly(ctx, [[x, 24 + b], [x + 1, 24 + b], [x - 4, 36 + b], [x - 5, 36 + b]], i < 2 ? FUR[5] : FUR[1]);
  }
  for (let x = 18; x < 54; x += 5) poly(ctx, [[x, 49 + b], [x + 4, 49 + b], [x + 1, 53 + b]], FUR[2]);
  poly(ctx, [[55, 24 + b], [59, 27 + b], [56, 30 + b]], FUR[2]);
  // Ice crystals along the hump.
  [[27, 7], [32, 10], [38, 7], [43, 5]].forEach(([x, h], i) => {
    const base = (i === 0 ? 14 : i === 3 ? 13 : 11) + b;
    poly(ctx, [[x - 2, base], [x, base - h], [x + 2, base]], ICE[1]);
    RC(ctx, x - 1, base - h + 2, 1, h - 3, ICE[3]);
    RC(ctx, x + 1, base - 2, 1, 2, ICE[0]);
  });
  const mouth = swing ? 6 : 3;
  const head = [[3, 26], [8, 21], [18, 22], [22, 30], [19, 39 + mouth], [5, 39 + mouth], [2, 34]]
    .map(([x, y]) => [x, y + b]);
  poly(ctx, head, FUR[3]);
  RC(ctx, 4, 28 + b, 11, 9 + mouth, FACE[2]);
  RC(ctx, 10, 28 + b, 5, 9 + mouth, FACE[1]);
  RC(ctx, 5, 27 + b, 9, 1, FACE[3]);
  RC(ctx, 5, 30 + b, 2, 2, '#7ff7ff');
  RC(ctx, 10, 30 + b, 2, 2, '#7ff7ff');
  RC(ctx, 5, 35 + b, 8, mouth, FACE[0]);
  RC(ctx, 6, 35 + b, 1, 1, FUR[5]);
  RC(ctx, 10, 35 + b, 1, 1, FUR[5]);
  if (swing) {
    // Front arm overhead, claws open; an icy breath streams to the left.
    poly(ctx, [[22, 24 + b], [28, 26 + b], [20, 3], [15, 4]], FUR[3]);
    RC(ctx, 14, 1, 1, 3, ICE[3]);
    RC(ctx, 17, 0, 1, 3, ICE[3]);
    RC(ctx, 20, 1, 1, 3, ICE[3]);
    for (let i = 0; i < 5; i++) RC(ctx, 4 - i, 36 + b + (i % 3) - 1, 1 + (i % 2), 2, ICE[1 + (i % 3)]);
  } else {
    poly(ctx, [[20, 26 + b], [28, 28 + b], [24, 58], [16, 58]], FUR[2]);
    RC(ctx, 15, 58, 2, 2, FACE[0]);
    RC(ctx, 18, 58, 2, 2, FACE[0]);
    RC(ctx, 21, 58, 2, 2, FACE[0]);
  }
}

// ---- Frames by kind -------------------------------------------------------------------------

const PAINTERS = {
  yeti: { paint: yeti, size: 48, outline: '#202532' },
  goblin: { paint: goblin, size: 48, outline: '#202532' },
  amazona: { paint: amazona, size: 48, outline: '#202532' },
  beholder: { paint: beholder, size: 48, outline: '#202532' },
  warrior: { paint: warrior, size: 48, outline: '#202532' },
  greatyeti: { paint: greatyeti, size: 64, outline: '#141c2a' },
};

/**
 * Which stand-in a legacy sprite kind draws as: its own recipe, the renegade warrior for any
 * other kind, or null for no kind and the kinds left to the silhouette.
 */
export function legacyPainter(kind) {
  if (!kind || typeof kind !== 'string' || NO_FRAMES.has(kind)) return null;
  return Object.hasOwn(PAINTERS, kind) ? kind : 'warrior';
}

/**
 * The five frames of a stand-in (see `legacyPainter`), drawn on first use.
 * @type {(painter: string) => HTMLCanvasElement[]}
 */
export const legacyFrames = memoriza((painter) => {
  const { paint, size, outline: colour } = PAINTERS[painter];
  return Array.from({ length: POSES }, (_, pose) => {
    const { canvas, ctx } = makeCanvas(size, size);
    paint(ctx, pose);
    return outline(canvas, colour);
  });
});

/** Stand-in pose: 3 through a boss cast, the swing while attacking, the walk cycle, else 0. */
export function legacyPose(foe) {
  if (foe.bossCast) return 3;
  if (foe.attackTime > 0) return LEGACY_SWING;
  if (foe.moving) return wrapFrame(1.8 * (foe.fase || 0), 4);
  return 0;
}
