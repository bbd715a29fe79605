// The hunt's backdrop behind the fighters. Everything that costs is prepared at load time (maps,
// clouds, masks, glows); a frame repaints one world-sized background canvas only while the run
// goes or the camera moves, and the strip copies it. The animation runs on a local ambience
// clock that stops while the run is paused and under reduced motion; nothing here affects play.

import { fillGradient, makeCanvas } from './canvas.js';
import { MAPS } from './map-themes.js';
import { loadMap } from './maps.js';
import { mod } from './plot.js';
import { createCaveAtmosphere } from './scenery-caves.js';
import { drawSunset, loadSunset, smoothLight, solarVisibility } from './scenery-sun.js';
import { drawTerrain } from './scenery-terrain.js';

export { alphaAt, loadMap, setJsonFetcher } from './maps.js';
export { createCaveAtmosphere, flameIntensity } from './scenery-caves.js';
export {
  cloudBanks, drawSunset, loadSunset, smoothLight, solarVisibility, sunPosition,
} from './scenery-sun.js';
export { drawTerrain, layerCopies, terrainAlpha } from './scenery-terrain.js';

/** The scene light's colour; its alpha says how dark the fighters get. */
export const SHADE = '#202b49';

const SAMPLE_EVERY = 0.1;
const SAMPLE_SCROLL = 3;

let motionQuery;

/** Whether reduced motion is asked for: by the game record's flag or by the page's preference. */
export function reducedMotion(jogo) {
  if (jogo?.reducedMotion === true) return true;
  motionQuery ??= globalThis.matchMedia?.('(prefers-reduced-motion: reduce)') ?? null;
  return motionQuery?.matches === true;
}

function drawWeather(ctx, world, theme, time) {
  const { w, chao } = world;
  const count = theme.underground ? 14 : 48;
  const drift = theme.id === 'sunscar' ? -35 : -12;
  const fall = { rainwood: 95, sunscar: 6 }[theme.id] ?? 19;
  const [pw, ph] = { rainwood: [1, 6], sunscar: [3, 2] }[theme.id] ?? [1, 2];
  ctx.save();
  ctx.globalAlpha = theme.id === 'rainwood' ? 0.35 : 0.65;
  ctx.fillStyle = theme.accent;
  for (let i = 0; i < count; i++) {
    const x = mod(73.7 * i + time * drift, w + 12);
    const y = theme.underground ? chao - 3 - ((7 * i) % 20) : mod(31.3 * i + time * fall, chao);
    ctx.fillRect(Math.round(x), Math.round(y), pw, ph);
  }
  ctx.restore();
}

/**
 * The backdrop of the hunt maps for the game record `jogo` (reads `world`, `rodando` and
 * `reducedMotion`).
 * - `select(id)` loads map `id` and makes it active: true, or false when a later `select` began
 *   meanwhile; rejects with "Mapa desconhecido" for an id that is no map, or when a load fails
 *   (the previous map then stays).
 * - `draw(ctx, dt)` copies the background into `ctx` (world units), repainting it first when
 *   needed; `dt` is the frame's seconds.
 * - `shadeScene(ctx)` lays the scene light over what the strip has drawn.
 */
export function createScenery(jogo) {
  let theme = MAPS[0];
  let layers = [];
  let clouds = null;
  let selection = 0;
  let time = 0;
  let light = null;
  let target = 1;
  let sampledAt = 0;
  let sampledScroll = 0;
  const caves = createCaveAtmosphere();
  let background = null;
  let backgroundKey = null;

  async function select(id) {
    const next = MAPS.find((m) => m.id === id);
    if (!next) throw new Error('Mapa desconhecido');
    const mine = ++selection;
    let loaded;
    let sky;
    try {
      [loaded, sky] = await Promise.all([loadMap(id), next.underground ? null : loadSunset()]);
    } catch (error) {
      // An overtaken selection's failure no longer matters: the later one decides.
      if (mine !== selection) return false;
      throw error;
    }
    if (mine !== selection) return false;
    clouds = sky;
    light = null;
    backgroundKey = null;
    theme = next;
    layers = loaded;
    return true;
  }

  function sampleSun(world, dt, running, reduced) {
    const scroll = world.scroll ?? 0;
    if (light === null || time - sampledAt >= SAMPLE_EVERY || Math.abs(scroll - sampledScroll) > SAMPLE_SCROLL) {
      target = solarVisibility(world, time, clouds.mask, layers);
      sampledAt = time;
      sampledScroll = scroll;
    }
    light = light === null || reduced ? target : smoothLight(light, target, running ? dt : 0);
  }

  function paint(world, dt, running, reduced) {
    const ctx = background.ctx;
    if (running && !reduced) time += Math.max(0, dt);
    // The sunset's own sky is opaque: the plain sky and its soft disc only show without it.
    if (!theme.underground && clouds) {
      sampleSun(world, dt, running, reduced);
      drawSunset(ctx, world, time, clouds, light, theme.id);
    } else {
      fillGradient(ctx, world, 0, world.chao, [[0, theme.sky], [1, theme.horizon]]);
      if (!theme.underground) {
        ctx.save();
        ctx.globalAlpha = theme.id === 'rainwood' ? 0.25 : 0.7;
        ctx.fillStyle = theme.id === 'sunscar' ? '#f2c38c' : '#c8e1db';
        ctx.beginPath();
        ctx.arc(0.76 * world.w, 35, theme.id === 'sunscar' ? 18 : 10, 0, 2 * Math.PI);
        ctx.fill();
        ctx.restore();
      }
    }
    drawTerrain(ctx, layers, world);
    if (!reduced) drawWeather(ctx, world, theme, time);
    if (theme.underground) {
      fillGradient(ctx, world, world.chao - 25, world.chao, [[0, '#86d3dc00'], [1, '#86d3dc1c']], world.chao - 25, 25);
    }
    fillGradient(ctx, world, 0, world.h, [[0, '#080f1818'], [0.65, '#080f1800'], [1, '#080f1844']]);
    if (theme.underground) caves.draw(ctx, world, theme.id, layers, time, reduced);
  }

  function draw(ctx, dt = 0) {
    const world = jogo.world;
    const reduced = reducedMotion(jogo);
    const running = jogo.rodando === true;
    if (background?.canvas.width !== world.w || background?.canvas.height !== world.h) {
      background = makeCanvas(world.w, world.h);
      backgroundKey = null;
    }
    const key = `${theme.id}|${world.w}|${world.h}|${world.chao}|${world.scroll ?? 0}|${reduced}`;
    if (key !== backgroundKey || (running && !reduced)) {
      paint(world, dt, running, reduced);
      backgroundKey = key;
    }
    ctx.drawImage(background.canvas, 0, 0);
  }

  function shadeScene(ctx) {
    const world = jogo.world;
    let alpha;
    if (theme.underground) alpha = caves.darkness(theme.id, time, reducedMotion(jogo));
    else if (light === null) return;
    else alpha = (1 - light) * 0.3;
    ctx.save();
    ctx.globalAlpha = alpha;
    ctx.fillStyle = SHADE;
    ctx.fillRect(0, 0, world.w, world.h);
    ctx.restore();
  }

  return {
    select,
    draw,
    shadeScene,
    /** The smoothed sun light, 0..1, or null before the first sample. */
    get sunlight() {
      return light;
    },
    /** The ambience clock, in seconds. */
    get time() {
      return time;
    },
    /** Id of the active map. */
    get map() {
      return theme.id;
    },
    /** The active map's baked layers. */
    get layers() {
      return layers;
    },
  };
}
