// The frame loop: draws on every animation frame and advances a fixed-step simulation by the
// real time that passed, also while the page is hidden.

const CATCHUP_MAX_S = 120;
const TICKS_MAX = 2400;
const DT_MAX_S = 0.25;
// Ticks owed are counted by division, not by repeated subtraction, so 120 s at 1/20 s is
// exactly 2400 ticks; the margin absorbs the binary rounding of the tick length.
const MARGEM = 1e-9;

/**
 * The page's clock, frames, visibility and timers; tests hand in their own.
 * @typedef {{agora: () => number, relogio: () => number, pedeQuadro: (f: (t: number) => void) => void,
 *   documento: EventTarget & {hidden?: boolean} | undefined, setInterval: typeof setInterval,
 *   clearInterval: typeof clearInterval}} Plataforma
 */

/** @returns {Plataforma} */
function plataformaDaPagina() {
  return {
    agora: () => performance.now(),
    relogio: () => Date.now(),
    pedeQuadro: (f) => requestAnimationFrame(f),
    documento: globalThis.document,
    setInterval: (f, ms) => setInterval(f, ms),
    clearInterval: (id) => clearInterval(id),
  };
}

/**
 * @param {{tickDuracao: number, aoTick: () => void, aoRender: (dt: number) => void,
 *   estaRodando: () => boolean, velocidade: () => number}} opcoes
 * @param {Plataforma} [plataforma]
 */
export function createLoop(opcoes, plataforma = plataformaDaPagina()) {
  const { tickDuracao, aoTick, aoRender, estaRodando, velocidade } = opcoes;
  const { agora, relogio, pedeQuadro, documento } = plataforma;
  let acumulado = 0;
  let ultimoRender = agora();
  let ultimoSim = ultimoRender;
  let parado = false;
  let afkDesde = null;

  function advance() {
    const t = agora();
    const decorrido = (t - ultimoSim) / 1000;
    ultimoSim = t;
    if (!estaRodando()) return 0;
    acumulado += Math.min(Math.max(decorrido, 0), CATCHUP_MAX_S) * velocidade();
    const devidos = Math.floor(acumulado / tickDuracao + MARGEM);
    const rodar = Math.min(devidos, TICKS_MAX);
    for (let i = 0; i < rodar; i++) aoTick();
    // What the guard cut off is dropped, not carried into the next call.
    acumulado = devidos > TICKS_MAX ? 0 : Math.max(acumulado - rodar * tickDuracao, 0);
    return rodar;
  }

  function sincroniza() {
    ultimoSim = agora();
    acumulado = 0;
  }

  function quadro(carimbo) {
    if (parado) return;
    const dt = Math.min(Math.max((carimbo - ultimoRender) / 1000, 0), DT_MAX_S);
    ultimoRender = carimbo;
    advance();
    aoRender(dt);
    pedeQuadro(quadro);
  }

  // Hidden pages get no animation frames; a slow timer keeps the simulation going.
  const relogioOculto = plataforma.setInterval(() => {
    if (documento?.hidden) advance();
  }, 1000);

  function aoMudarVisibilidade() {
    if (documento.hidden) {
      afkDesde = relogio();
    } else {
      advance();
      afkDesde = null;
    }
  }
  documento?.addEventListener('visibilitychange', aoMudarVisibilidade);
  pedeQuadro(quadro);

  return {
    advance,
    sincroniza,
    parar() {
      parado = true;
      plataforma.clearInterval(relogioOculto);
      documento?.removeEventListener('visibilitychange', aoMudarVisibilidade);
    },
    get afkDesde() {
      return afkDesde;
    },
  };
}
