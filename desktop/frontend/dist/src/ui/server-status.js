// The server status line of the brand bar: polls /api/status and shows whether the server
// answers and how many players are on. Any doubt reads as no connection; it never shows an error.
import { poeAtributo, poeTexto } from './dom.js';

const INTERVALO_MS = 15_000;
const TEMPO_LIMITE_MS = 6_000;
const SEM_CONEXAO = 'Servidor · sem conexão';

/** The players count when `corpo` is a status answer that counts, else null. */
function jogadoresDe(corpo) {
  if (corpo?.online !== true) return null;
  return Number.isInteger(corpo.players) && corpo.players >= 0 ? corpo.players : null;
}

/**
 * Starts polling into `host`; the next update is scheduled only once one has finished, so two
 * requests never overlap.
 * @param {HTMLElement} host
 * @param {{interval?: number, fetchStatus?: typeof fetch}} [opcoes]
 * @returns {{stop: () => void}}
 */
export function createServerStatus(host, { interval = INTERVALO_MS, fetchStatus = (...a) => fetch(...a) } = {}) {
  let parado = false;
  let agenda = null;
  let pedido = null;

  const mostra = (estado, texto) => {
    poeAtributo(host, 'data-state', estado);
    poeTexto(host, texto);
  };

  async function consulta() {
    if (!navigator.onLine) return null;
    pedido = new AbortController();
    const limite = setTimeout(() => pedido.abort(), TEMPO_LIMITE_MS);
    try {
      const r = await fetchStatus('/api/status', { cache: 'no-store', signal: pedido.signal });
      return r.ok ? jogadoresDe(await r.json()) : null;
    } catch {
      return null;
    } finally {
      clearTimeout(limite);
      pedido = null;
    }
  }

  async function atualiza() {
    agenda = null;
    const jogadores = await consulta();
    if (parado) return;
    if (jogadores === null) mostra('offline', SEM_CONEXAO);
    else mostra('online', `Servidor online · ${jogadores} online`);
    agenda = setTimeout(atualiza, interval);
  }

  mostra('checking', 'Servidor · verificando');
  atualiza();
  return {
    stop() {
      parado = true;
      clearTimeout(agenda);
      pedido?.abort();
    },
  };
}
