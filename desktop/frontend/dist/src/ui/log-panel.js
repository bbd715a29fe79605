// The event log: the server's lines merged by time with the lines the page writes itself, which
// the next state must not wipe out.
import { el } from './dom.js';
import { nosDaLinha } from './log-markup.js';
import { assinaturaDoLog } from './signatures.js';

export const LINHAS_MOSTRADAS = 60;

/** Newest first; on equal times the server's line comes first. */
export function juntaLogs(doServidor, locais, max = LINHAS_MOSTRADAS) {
  const todas = [...(Array.isArray(doServidor) ? doServidor : []), ...locais];
  return todas.sort((a, b) => (b.t ?? 0) - (a.t ?? 0)).slice(0, max);
}

/** @param {HTMLElement} host */
export function createLogPanel(host) {
  const locais = [];
  let desenhado = null;
  return {
    /** A line of the page's own, stamped with the wall clock. */
    registra(html, t = Date.now()) {
      locais.unshift({ t, html });
      if (locais.length > LINHAS_MOSTRADAS) locais.length = LINHAS_MOSTRADAS;
    },
    desenha(jogo) {
      const linhas = juntaLogs(jogo.log, locais);
      const assinatura = assinaturaDoLog(linhas);
      if (assinatura === desenhado) return;
      desenhado = assinatura;
      host.replaceChildren(...linhas.map((l) => el('div', { class: 'log-linha' }, nosDaLinha(l.html))));
    },
  };
}
