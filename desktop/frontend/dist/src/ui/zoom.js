// The 1200 × 800 client box scaled to fit the window, never above its own size nor below half.
export const LARGURA_DO_CLIENTE = 1200;
export const ALTURA_DO_CLIENTE = 800;
const FOLGA = 16;
const ZOOM_MIN = 0.5;

/** The zoom for a window of `largura` × `altura` layout pixels, in hundredths. */
export function zoomDaJanela(largura, altura) {
  const cabe = Math.min(1, (largura - FOLGA) / LARGURA_DO_CLIENTE, (altura - FOLGA) / ALTURA_DO_CLIENTE);
  return Math.max(ZOOM_MIN, Math.round(cabe * 100) / 100);
}
