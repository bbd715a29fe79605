// Underground light: torches painted into the panorama burn, die and rekindle on the ambience
// clock, fog drifts along the floor and specks glow over the wetter caves. The torches also set
// how dark the scene light makes the fighters.

import { makeCanvas, memoriza, radialGlow } from './canvas.js';
import { LAMP_COLOURS, TORCHES } from './map-themes.js';
import { proprio } from '../game/table.js';
import { mod } from './plot.js';
import { layerCopies, layerTop } from './scenery-terrain.js';

const CYCLE = 28;
const STEADY = 0.85;
const GLOW = 96;
const OFFSCREEN = 48;
const FOG_W = 240;
const FOG_H = 36;
const SPECK_MAPS = new Set(['templo', 'sporemire', 'prismdeep']);

/**
 * Brightness of a torch, 0..1: it burns 20 s, dies over 2 s, stays dark 3 s and rekindles over
 * 3 s, flickering while lit; a steady 0.85 under reduced motion.
 */
export function flameIntensity(time, phase, reduced) {
  if (reduced) return STEADY;
  const c = mod(time + phase, CYCLE);
  let fade;
  if (c < 20) fade = 1;
  else if (c < 22) fade = (22 - c) / 2;
  else if (c < 25) fade = 0;
  else fade = (c - 25) / 3;
  return fade * (0.85 + 0.1 * Math.sin(5 * time + phase) + 0.05 * Math.sin(9 * time + phase));
}

/** A 96 × 96 lamp glow in `colour`, or the default warm one. */
export function lampGlow(colour) {
  if (!colour) return radialGlow(GLOW, [[0, '#ffbd6870'], [0.3, '#ee803630'], [1, '#dd703000']]);
  return radialGlow(GLOW, [[0, `${colour}70`], [0.3, `${colour}30`], [1, `${colour}00`]]);
}

// Not a round glow: a wide, flat puff lit low, so the fog hugs the floor.
function fogPuff() {
  const { canvas, ctx } = makeCanvas(FOG_W, FOG_H);
  const g = ctx.createRadialGradient(120, 28, 1, 120, 28, 115);
  g.addColorStop(0, '#89b6ca1c');
  g.addColorStop(1, '#89b6ca00');
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, FOG_W, FOG_H);
  return canvas;
}

/** The torches that light the caves: the only layer, or else the second, carries them. */
const torchLayer = (layers) => (layers.length === 1 ? layers[0] : layers[1]);

/**
 * The underground effects. Their glow and fog canvases are made on first use and reused.
 * `draw(ctx, world, map, layers, time, reduced)` paints torches, fog and specks;
 * `darkness(map, time, reduced)` is the scene light's alpha, 0.03 to 0.15.
 */
export function createCaveAtmosphere() {
  const glowOf = memoriza(lampGlow);
  let fog = null;

  function darkness(map, time, reduced) {
    const torches = proprio(TORCHES, map) ?? [];
    if (!torches.length) return 0.03;
    const mean = torches.reduce((s, [, , phase]) => s + flameIntensity(time, phase, reduced), 0) / torches.length;
    return 0.03 + (1 - mean) * 0.12;
  }

  function drawTorches(ctx, world, map, layers, time, reduced) {
    const layer = torchLayer(layers);
    const torches = proprio(TORCHES, map);
    if (!layer || !torches) return;
    const lamp = proprio(LAMP_COLOURS, map);
    const glow = glowOf(lamp);
    const top = layerTop(layer, world);
    const width = layer.canvas.width;
    for (const copy of layerCopies(layer, world)) {
      for (const [sx, sy, phase] of torches) {
        const x = copy.x + (copy.mirrored ? width - sx : sx);
        const y = top + sy;
        if (x < -OFFSCREEN || x > world.w + OFFSCREEN) continue;
        const intensity = flameIntensity(time, phase, reduced);
        ctx.globalAlpha = 1;
        if (!lamp) {
          // A dead torch must hide the lit spot painted into the panorama.
          ctx.fillStyle = '#242a31';
          ctx.fillRect(x - 2, y - 3, 5, 7);
          ctx.fillStyle = '#54413a';
          ctx.fillRect(x - 3, y + 4, 7, 2);
        }
        ctx.globalAlpha = intensity;
        ctx.drawImage(glow, x - GLOW / 2, y - GLOW / 2);
        ctx.fillStyle = lamp ?? '#ed923e';
        ctx.fillRect(x - 1, y - 2, 3, 5);
        ctx.fillStyle = '#ffe9a4';
        ctx.fillRect(x, y - 1, 1, 3);
        if (intensity > 0.1) {
          ctx.globalAlpha = intensity * 0.5;
          ctx.fillStyle = lamp ?? '#eea861';
          const rise = Math.floor(mod(8 * time, 12));
          ctx.fillRect(x + Math.round(3 * Math.sin(time + phase)), y - 6 - rise, 1, 1);
        }
      }
    }
  }

  function drawFog(ctx, world, time) {
    fog ??= fogPuff();
    ctx.globalAlpha = 1;
    const top = world.chao - 24;
    for (let i = 0; i < 4; i++) {
      const left = mod(220 * i + 7 * time - 0.08 * (world.scroll ?? 0), world.w + FOG_W) - FOG_W;
      ctx.drawImage(fog, left, top);
    }
  }

  function drawSpecks(ctx, world, map, time) {
    if (!SPECK_MAPS.has(map)) return;
    ctx.fillStyle = proprio(LAMP_COLOURS, map) ?? '#a0e1cf';
    for (let i = 0; i < 14; i++) {
      ctx.globalAlpha = 0.25 + 0.45 * (0.5 + 0.5 * Math.sin(1.4 * time + i));
      const x = Math.round(mod(73 * i + 3 * time, world.w));
      const y = Math.round(world.chao - 24 - 12 * (i % 5) + 4 * Math.sin(time + i));
      ctx.fillRect(x, y, 1, 2);
    }
  }

  function draw(ctx, world, map, layers, time, reduced) {
    ctx.save();
    drawTorches(ctx, world, map, layers, time, reduced);
    drawFog(ctx, world, time);
    drawSpecks(ctx, world, map, time);
    ctx.restore();
  }

  return { draw, darkness };
}
