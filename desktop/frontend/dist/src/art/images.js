// Decoding of the art images. The page fetches from its own origin and decodes off the main
// thread (this also passes our content security policy and works in WebKitGTK); Node has neither
// and installs its own loader once, so the art modules run unchanged in both.

async function fromPage(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
  return createImageBitmap(await response.blob());
}

let load = fromPage;

/** Replaces how images are decoded: `loader(url)` answers a promise of a drawable image. */
export function setImageLoader(loader) {
  load = loader;
}

/**
 * The decoded image at `url`, relative to the page's origin. Rejects on a failed request or decode.
 * @returns {Promise<CanvasImageSource & {width: number, height: number}>}
 */
export async function loadImage(url) {
  return load(url);
}

/**
 * Gives back at once the pixels of decoded images and canvases the caller is done with, rather
 * than at some later collection: the atlases cut at boot hold megabytes each, are never drawn
 * again, and the page's collector lets them sit long after the cut. Only for what the caller
 * loaded or made itself.
 * @param {...(CanvasImageSource & {close?: () => void})} fontes
 */
export function solta(...fontes) {
  for (const fonte of fontes) {
    if (typeof fonte.close === 'function') fonte.close();
    else if ('getContext' in fonte) fonte.width = fonte.height = 0;
  }
}

/**
 * A load that runs once and is shared: a call while it runs or after it succeeded gets the same
 * promise; a failure is forgotten, so the next call starts over.
 * @template T
 * @param {() => Promise<T>} carrega
 * @returns {() => Promise<T>}
 */
export function once(carrega) {
  const unica = onceBy(() => carrega());
  return () => unica(undefined);
}

/**
 * `once` per key: `carrega(chave)` runs once for each key and is shared by that key's callers;
 * a failure forgets only its own key.
 * @template K, T
 * @param {(chave: K) => Promise<T>} carrega
 * @returns {(chave: K) => Promise<T>}
 */
export function onceBy(carrega) {
  const pendentes = new Map();
  return (chave) => {
    let pendente = pendentes.get(chave);
    if (!pendente) {
      pendente = carrega(chave).catch((error) => {
        pendentes.delete(chave);
        throw error;
      });
      pendentes.set(chave, pendente);
    }
    return pendente;
  };
}
