// Modal windows: a darkened backdrop on the body with one box, a header with the title and
// "Fechar", and a body. The focus stays inside until the window closes; then the window leaves
// the page and the focus goes back where it was.
import { el } from './dom.js';

const FOCAVEIS = 'button:not(:disabled), input:not(:disabled), select:not(:disabled), textarea:not(:disabled), [tabindex]:not([tabindex="-1"])';

let proximoId = 0;

/**
 * Opens a modal window on top of everything else.
 * @param {{titulo: string, corpo: (Node|string)[], classe?: string, aoFechar?: () => void}} opcoes
 * @returns {{caixa: HTMLElement, fecha: () => void}}
 */
export function abreJanela({ titulo, corpo, classe = '', aoFechar }) {
  const idDoTitulo = `janela-titulo-${++proximoId}`;
  const fechar = el('button', { type: 'button', class: 'janela-fechar', texto: 'Fechar' });
  const caixa = el(
    'div',
    { class: `janela ${classe}`.trim(), role: 'dialog', 'aria-modal': 'true', 'aria-labelledby': idDoTitulo, tabIndex: -1 },
    [
      el('header', { class: 'janela-cabeca' }, [el('h2', { id: idDoTitulo, texto: titulo }), fechar]),
      el('div', { class: 'janela-corpo' }, corpo),
    ],
  );
  const fundo = el('div', { class: 'janela-fundo' }, [caixa]);
  const antes = document.activeElement;
  let aberta = true;

  function fecha() {
    if (!aberta) return;
    aberta = false;
    fundo.remove();
    if (antes instanceof HTMLElement && antes.isConnected) antes.focus();
    aoFechar?.();
  }

  fechar.addEventListener('click', fecha);
  // Only a press that starts and ends on the backdrop closes: a text selection dragged out of
  // the box must not.
  let noFundo = false;
  fundo.addEventListener('pointerdown', (e) => {
    noFundo = e.target === fundo;
  });
  fundo.addEventListener('click', (e) => {
    if (noFundo && e.target === fundo) fecha();
  });
  fundo.addEventListener('keydown', (e) => {
    if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      fecha();
    } else if (e.key === 'Tab') {
      const focaveis = [...caixa.querySelectorAll(FOCAVEIS)].filter((f) => f.getClientRects().length > 0);
      if (focaveis.length === 0) return;
      const primeiro = focaveis[0];
      const ultimo = focaveis.at(-1);
      const dentro = caixa.contains(document.activeElement) && document.activeElement !== caixa;
      if (e.shiftKey && (!dentro || document.activeElement === primeiro)) {
        e.preventDefault();
        ultimo.focus();
      } else if (!e.shiftKey && (!dentro || document.activeElement === ultimo)) {
        e.preventDefault();
        primeiro.focus();
      }
    }
  });
  document.body.append(fundo);
  caixa.focus();
  return { caixa, fecha };
}

