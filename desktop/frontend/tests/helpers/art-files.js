// Art read from the front-end folder the way the page fetches it, on @napi-rs/canvas. A test may
// answer a URL itself (a failure or a made-up atlas) with `intercepta`, and sees every URL asked
// for in `pedidos`.
import { fileURLToPath } from 'node:url';
import { loadImage } from '@napi-rs/canvas';
import { setImageLoader } from '../../dist/src/art/images.js';
import './node-canvas.js';

const DIST = fileURLToPath(new URL('../../dist', import.meta.url));

/** Every URL loaded so far, in order. */
export const pedidos = [];
let desvio = () => undefined;

/** `f(url)` answers a URL with a promise of its own, or undefined to read the file; none resets. */
export function intercepta(f = () => undefined) {
  desvio = f;
}

setImageLoader((url) => {
  pedidos.push(url);
  return desvio(url) ?? loadImage(DIST + url);
});
