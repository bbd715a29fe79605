// Art read from the front-end folder the way the page fetches it, on @napi-rs/canvas.
import { fileURLToPath } from 'node:url';
import { loadImage } from '@napi-rs/canvas';
import { setImageLoader } from '../../dist/src/art/images.js';
import './node-canvas.js';

const DIST = fileURLToPath(new URL('../../dist', import.meta.url));

setImageLoader((url) => loadImage(DIST + url));
