// The right-click menu of an item (or of anything that lists actions the same way). One exists
// at a time; it lives on the body, outside the zoomed client box, in window coordinates.
import { el } from './dom.js';
import { colocaNaJanela, escondeDica, posicaoNaJanela } from './tooltip.js';

/**
 * @typedef {object} OpcaoDeMenu
 * @property {string} rotulo
 * @property {() => void} acao
 * @property {boolean} [desabilitado]
 * @property {string} [motivo] shown under a disabled option
 * @property {boolean} [perigo]
 * @property {HTMLCanvasElement} [icone] drawn before the label
 */

let aberto = null;

/**
 * Where the menu's top-left corner goes: at the pointer, or under the centre of the cell that
 * opened it when there is no pointer; always 4 px inside the window.
 * @param {{x: number, y: number}} ancora
 * @param {{largura: number, altura: number}} menu
 * @param {{largura: number, altura: number}} janela
 */
export const posicaoDoMenu = (ancora, menu, janela) => posicaoNaJanela(ancora, menu, janela);

// Shift+F10 and the menu key give no pointer position: Chromium marks such a contextmenu event
// with an empty pointer type, and our own key handlers pass the keyboard event itself.
const doTeclado = (ev) => !('clientX' in ev) || ev.pointerType === '';

function ancoraDe(ev, origem) {
  if (!doTeclado(ev) || !origem) return { x: ev.clientX, y: ev.clientY };
  const r = origem.getBoundingClientRect();
  return { x: r.left + r.width / 2, y: r.bottom };
}

/**
 * Opens the menu `abrir(ev)` from a right click on `botao` and from Shift+F10 or the menu key
 * while it has the focus.
 * @param {HTMLElement} botao
 * @param {(ev: MouseEvent|KeyboardEvent) => void} abrir
 */
export function ligaMenu(botao, abrir) {
  botao.addEventListener('contextmenu', abrir);
  botao.addEventListener('keydown', (ev) => {
    if (ev.key === 'ContextMenu' || (ev.key === 'F10' && ev.shiftKey)) abrir(ev);
  });
}

/**
 * Opens the menu for the event (a contextmenu or a key press on the cell that should get the
 * focus back), closing any other.
 * @param {MouseEvent|KeyboardEvent} ev
 * @param {{titulo: string, cor?: string}} cabeca
 * @param {OpcaoDeMenu[]} opcoes
 */
export function abreMenuItem(ev, { titulo, cor }, opcoes) {
  ev.preventDefault();
  ev.stopPropagation();
  fechaMenu();
  escondeDica();
  const origem = ev.currentTarget instanceof HTMLElement ? ev.currentTarget : document.activeElement;

  const botoes = [];
  const itens = opcoes.map((o) => {
    const botao = el('button', {
      type: 'button', class: `menu-opcao${o.perigo ? ' perigo' : ''}`, role: 'menuitem', disabled: !!o.desabilitado,
    });
    if (o.icone) botao.append(o.icone);
    botao.append(el('span', { class: 'menu-rotulo', texto: o.rotulo }));
    if (o.desabilitado && o.motivo) botao.append(el('small', { class: 'menu-motivo', texto: o.motivo }));
    if (!o.desabilitado) {
      botao.addEventListener('click', () => ativa(o));
      botoes.push(botao);
    }
    return botao;
  });
  const cabecalho = el('div', { class: 'menu-titulo', texto: titulo });
  if (cor) cabecalho.style.color = cor;
  const menu = el('div', { class: 'menu-item', role: 'menu', 'aria-label': titulo, tabIndex: -1 }, [cabecalho, ...itens]);

  function ativa(opcao) {
    fechaMenu();
    opcao.acao();
  }

  function aoTeclar(e) {
    const i = botoes.indexOf(document.activeElement);
    if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      fechaMenu({ devolveFoco: true });
    } else if (e.key === 'Tab') {
      // The focus goes back to the cell first, so Tab moves on from there.
      fechaMenu({ devolveFoco: true });
    } else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      if (!botoes.length) return;
      const passo = e.key === 'ArrowDown' ? 1 : -1;
      const proximo = i < 0 ? (passo > 0 ? 0 : botoes.length - 1) : (i + passo + botoes.length) % botoes.length;
      botoes[proximo].focus();
    } else if (e.key === 'Enter' && i >= 0) {
      e.preventDefault();
      botoes[i].click();
    }
  }
  menu.addEventListener('keydown', aoTeclar);

  // Caught in the capture phase, before the press reaches whatever it lands on.
  const aoPressionar = (e) => {
    if (!menu.contains(e.target)) fechaMenu();
  };
  const fecha = () => fechaMenu();
  document.addEventListener('pointerdown', aoPressionar, true);
  globalThis.addEventListener('blur', fecha);
  globalThis.addEventListener('resize', fecha);
  document.addEventListener('scroll', fecha, true);

  document.body.append(menu);
  colocaNaJanela(menu, ancoraDe(ev, origem));
  (botoes[0] ?? menu).focus();

  aberto = {
    menu,
    origem,
    solta() {
      document.removeEventListener('pointerdown', aoPressionar, true);
      globalThis.removeEventListener('blur', fecha);
      globalThis.removeEventListener('resize', fecha);
      document.removeEventListener('scroll', fecha, true);
    },
  };
}

/**
 * Closes the open menu, if any.
 * @param {{devolveFoco?: boolean}} [opcoes] `devolveFoco` puts the focus back on the cell that
 *   opened it
 */
export function fechaMenu({ devolveFoco = false } = {}) {
  if (!aberto) return;
  const { menu, origem, solta } = aberto;
  aberto = null;
  solta();
  menu.remove();
  if (devolveFoco && origem?.isConnected) origem.focus();
}
