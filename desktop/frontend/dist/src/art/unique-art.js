// The unique chest piece's art, rendered pixel by pixel.
export const ARTE_UNICA = 32;

export function egidePixels() {
  return { w: ARTE_UNICA, h: ARTE_UNICA, data: new Uint8ClampedArray(ARTE_UNICA * ARTE_UNICA * 4) };
}

export function arteUnica(nome) {
  return undefined;
}
