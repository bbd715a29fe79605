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
  // The node of each line shown, by time and text: a line keeps its node from draw to draw.
  let nos = new Map();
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
      const novos = new Map();
      const ordem = linhas.map((l) => {
        // A line repeated at the same time gets a node of its own, counted in front of the key.
        let n = 0;
        while (novos.has(`${n}|${l.t}|${l.html}`)) n++;
        const chave = `${n}|${l.t}|${l.html}`;
        const no = nos.get(chave) ?? el('div', { class: 'log-linha' }, nosDaLinha(l.html));
        novos.set(chave, no);
        return no;
      });
      nos = novos;
      // New lines come in at the top and old ones leave at the bottom; the rest stay in place.
      ordem.forEach((no, i) => {
        if (host.children[i] !== no) host.insertBefore(no, host.children[i] ?? null);
      });
      while (host.children.length > ordem.length) host.lastElementChild.remove();
    },
  };
}
