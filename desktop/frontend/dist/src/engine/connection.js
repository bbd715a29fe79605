// The command channel: the only way the page changes the game. Commands go to the server one
// at a time in issue order, a "sync" poll runs between them, and every state that comes back
// is handed to the shell.
import { enviaComando, pedeArena, pedeRanking } from './api.js';

const POLL_PADRAO = 250;

/**
 * @param {(state: object) => void} onState
 * @param {(texto: string, erro: boolean) => void} onStatus
 * @param {{intervalo?: () => number}} [opcoes]
 */
export function connectGame(onState, onStatus, opcoes = {}) {
  const intervalo = opcoes.intervalo ?? (() => POLL_PADRAO);
  let revision = 0;
  let queue = Promise.resolve();
  let pending = 0;
  let stopped = false;
  let timer = null;

  async function send(action, args) {
    const dados = await enviaComando({ action, args, revision, requestId: crypto.randomUUID() });
    // An answer that arrives after stop() belongs to nobody.
    if (stopped) return {};
    revision = dados.revision;
    onState(dados.state);
    if (dados.error) {
      onStatus(dados.error, true);
      return { erro: dados.error };
    }
    onStatus('Progresso salvo', false);
    return dados.result ?? {};
  }

  /** Queues one command; the promise always fulfils (with `result`, `{erro}` or `{}`). */
  function command(action, args = {}) {
    pending += 1;
    const feito = queue
      .then(() => (stopped ? {} : send(action, args)))
      .catch((e) => {
        const texto = e?.message || String(e);
        if (!stopped) onStatus(`${texto} Tente novamente.`, true);
        return { erro: texto };
      })
      .finally(() => {
        pending -= 1;
      });
    // `feito` never rejects, so one failed command cannot block the next.
    queue = feito;
    return feito;
  }

  function agenda() {
    if (stopped) return;
    timer = setTimeout(poll, intervalo());
  }

  async function poll() {
    timer = null;
    if (stopped) return;
    // Pending commands bring the state anyway; a poll now would only queue behind them.
    if (pending === 0) await command('sync');
    agenda();
  }

  function aoMudarVisibilidade() {
    if (globalThis.document?.visibilityState === 'visible' && pending === 0 && !stopped) command('sync');
  }

  globalThis.document?.addEventListener('visibilitychange', aoMudarVisibilidade);
  command('sync').then(agenda);

  return {
    command,
    ranking: (filtro) => pedeRanking(filtro),
    arena: (acao, args) => pedeArena(acao, args),
    stop() {
      stopped = true;
      clearTimeout(timer);
      timer = null;
      globalThis.document?.removeEventListener('visibilitychange', aoMudarVisibilidade);
    },
  };
}
