// Art and map files read from the front-end folder the way the page fetches them, pictures on
// @napi-rs/canvas. A test may answer a URL itself (a failure, a made-up atlas or map, a load it
// holds back) with `intercepta`, and sees every URL asked for in `pedidos`.
import { readFile } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { loadImage } from '@napi-rs/canvas';
import { setImageLoader } from '../../dist/src/art/images.js';
import { setJsonFetcher } from '../../dist/src/art/maps.js';
import './node-canvas.js';

const DIST = fileURLToPath(new URL('../../dist', import.meta.url));

/** Every URL loaded so far, pictures and JSON files, in order. */
export const pedidos = [];
let desvio = () => undefined;

/**
 * `f(url)` answers a URL with a promise of its own (of the picture or the parsed JSON), or
 * undefined to read the file; none resets.
 */
export function intercepta(f = () => undefined) {
  desvio = f;
}

/** The parsed JSON file at `url`, read from the front-end folder. */
export const leJson = async (url) => JSON.parse(await readFile(DIST + url, 'utf8'));

setImageLoader((url) => {
  pedidos.push(url);
  return desvio(url) ?? loadImage(DIST + url);
});

setJsonFetcher((url) => {
  pedidos.push(url);
  return desvio(url) ?? leJson(url);
});
