// Tiled maps (.tmj) baked into backdrop layers. Every decode, scale, key and mask readback
// happens here, once per map; the scenery afterwards only copies the baked canvases and reads
// the kept masks.

import { makeCanvas } from './canvas.js';
import { keySky } from './chroma-key.js';
import { loadImage, onceBy } from './images.js';
import { MAPS } from './map-themes.js';

/** Folder of the map files, as the page fetches them. */
export const MAPS_DIR = '/assets/maps/';

/** The row of a baked layer that sits on the ground line when the layer does not say. */
export const DEFAULT_GROUND = 132;

async function fromPage(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
  return response.json();
}

let fetchJson = fromPage;

/** Replaces how JSON files are read: `fetcher(url)` answers a promise of the parsed value. */
export function setJsonFetcher(fetcher) {
  fetchJson = fetcher;
}

/** The parsed JSON at `url`; rejects on a failed request or bad JSON. */
export function readJson(url) {
  return fetchJson(url);
}

/** `path` as written inside the file at `base`: relative paths start from that file's folder. */
export function resolvePath(base, path) {
  if (path.startsWith('/')) return path;
  const parts = base.split('/').slice(0, -1);
  for (const part of path.split('/')) {
    if (part === '..') {
      if (parts.length > 1) parts.pop();
    } else if (part !== '.' && part !== '') {
      parts.push(part);
    }
  }
  return parts.join('/');
}

/** The value of a Tiled custom property, or `fallback` when the list lacks it. */
export function property(owner, name, fallback) {
  const found = owner?.properties?.find?.((p) => p.name === name);
  return found === undefined ? fallback : found.value;
}

const visible = (layer) => layer.visible !== false;

/**
 * A baked backdrop layer.
 * @typedef {object} TerrainLayer
 * @property {HTMLCanvasElement} canvas
 * @property {ImageData|null} mask pixel data kept for sun occlusion
 * @property {number} speed parallax factor
 * @property {number} opacity
 * @property {number} ground the layer row placed on the world's ground line
 * @property {boolean} mirror every odd repetition is drawn mirrored
 */

function terrain(layer, canvas, mask) {
  return {
    canvas,
    mask,
    speed: layer.parallaxx ?? 1,
    opacity: layer.opacity ?? 1,
    ground: property(layer, 'groundY', DEFAULT_GROUND),
    mirror: property(layer, 'mirrorRepeat', false) === true,
  };
}

const pixels = (canvas) => canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);

async function bakeImageLayer(layer, url) {
  const image = await loadImage(resolvePath(url, layer.image));
  const w = property(layer, 'renderWidth', image.width);
  const h = Math.round((image.height * w) / image.width);
  const { canvas, ctx } = makeCanvas(w, h);
  ctx.drawImage(image, 0, 0, w, h);
  let mask = null;
  if (property(layer, 'chromaKey', false) === true) {
    keySky(canvas);
    mask = pixels(canvas);
  }
  return terrain(layer, canvas, mask);
}

async function bakeTileLayers(map, url) {
  const first = map.tilesets?.[0];
  if (!first) return [];
  const layers = map.layers.filter((l) => l.type === 'tilelayer' && visible(l));
  if (!layers.length) return [];
  const tilesetUrl = first.source ? resolvePath(url, first.source) : url;
  const tileset = first.source ? await readJson(tilesetUrl) : first;
  const image = await loadImage(resolvePath(tilesetUrl, tileset.image));
  const { columns, tilewidth: sw, tileheight: sh } = tileset;
  const { width, height, tilewidth: tw, tileheight: th } = map;
  return layers.map((layer) => {
    const { canvas, ctx } = makeCanvas(width * tw, height * th);
    layer.data.forEach((gid, i) => {
      const n = gid - first.firstgid;
      if (gid === 0 || n < 0) return;
      const sx = (n % columns) * sw;
      const sy = Math.floor(n / columns) * sh;
      ctx.drawImage(image, sx, sy, sw, sh, (i % width) * tw, Math.floor(i / width) * th, tw, th);
    });
    return terrain(layer, canvas, pixels(canvas));
  });
}

/**
 * The layers of the map file at `url`: its visible image layers in file order when it has any
 * image layer, else its visible tile layers baked from the first tileset.
 * @returns {Promise<TerrainLayer[]>}
 */
export async function bakeMap(map, url) {
  const images = map.layers.filter((l) => l.type === 'imagelayer');
  if (!images.length) return bakeTileLayers(map, url);
  return Promise.all(images.filter(visible).map((layer) => bakeImageLayer(layer, url)));
}

const mapUrl = (id) => `${MAPS_DIR}${id}.tmj`;

const fetchMap = onceBy(async (id) => {
  const url = mapUrl(id);
  let map;
  try {
    map = await readJson(url);
  } catch (error) {
    throw new Error(`Mapa indisponível: ${url}`, { cause: error });
  }
  return bakeMap(map, url);
});

/**
 * The baked layers of hunt map `id`, loaded once and shared; a failed load is forgotten so the
 * next call retries. Rejects with "Mapa desconhecido" for an id that is not a map theme.
 * @returns {Promise<TerrainLayer[]>}
 */
export function loadMap(id) {
  if (!MAPS.some((m) => m.id === id)) return Promise.reject(new Error('Mapa desconhecido'));
  return fetchMap(id);
}

/** Alpha (0..1) of the mask pixel under (x, y); 0 outside the mask or without one. */
export function alphaAt(mask, x, y) {
  if (!mask) return 0;
  const col = Math.floor(x);
  const row = Math.floor(y);
  if (col < 0 || row < 0 || col >= mask.width || row >= mask.height) return 0;
  return mask.data[(row * mask.width + col) * 4 + 3] / 255;
}
