// The page's one floating tooltip. It lives on the body, outside the zoomed client box, so its
// coordinates are the window's own and the pointer's client position needs no conversion.

const MINIMO = 4;
const DICA = { vao: 14, vaoVirado: 12, margem: 6, vira: true };

/**
 * Where a floating box's top-left corner goes in the window: `vao` px right of and below the
 * anchor; when that would come within `margem` px of the right or bottom edge, it flips to the
 * anchor's other side `vaoVirado` px away (`vira`) or else slides back inside; never closer than
 * 4 px to the top or left edge.
 * @param {{x: number, y: number}} ancora client coordinates
 * @param {{largura: number, altura: number}} caixa
 * @param {{largura: number, altura: number}} janela
 * @param {{vao?: number, vaoVirado?: number, margem?: number, vira?: boolean}} [opcoes]
 * @returns {{x: number, y: number}}
 */
export function posicaoNaJanela(ancora, caixa, janela, { vao = 0, vaoVirado = vao, margem = MINIMO, vira = false } = {}) {
  const eixo = (a, tamanho, total) => {
    const v = a + vao;
    if (v + tamanho <= total - margem) return Math.max(MINIMO, v);
    return Math.max(MINIMO, vira ? a - vaoVirado - tamanho : total - margem - tamanho);
  };
  return { x: eixo(ancora.x, caixa.largura, janela.largura), y: eixo(ancora.y, caixa.altura, janela.altura) };
}

/** Measures the fixed-position element `e` and moves it to `posicaoNaJanela` of `ancora`. */
export function colocaNaJanela(e, ancora, opcoes) {
  const { x, y } = posicaoNaJanela(
    ancora,
    { largura: e.offsetWidth, altura: e.offsetHeight },
    { largura: innerWidth, altura: innerHeight },
    opcoes,
  );
  e.style.left = `${x}px`;
  e.style.top = `${y}px`;
}

/**
 * Where the tooltip's top-left corner goes: right of and below the pointer, flipped to the left
 * of or above it when it would come within 6 px of the window's right or bottom edge, and never
 * closer than 4 px to the top or left edge.
 * @param {{x: number, y: number}} ponteiro client coordinates
 * @param {{largura: number, altura: number}} dica
 * @param {{largura: number, altura: number}} janela
 * @returns {{x: number, y: number}}
 */
export const posicaoDaDica = (ponteiro, dica, janela) => posicaoNaJanela(ponteiro, dica, janela, DICA);

let dica = null;

function elementoDaDica() {
  if (!dica || !dica.isConnected) {
    dica = document.createElement('div');
    dica.className = 'dica';
    dica.setAttribute('role', 'tooltip');
    dica.hidden = true;
    document.body.append(dica);
  }
  return dica;
}

/**
 * Fills the tooltip with `conteudo` (nodes, already built as text) and shows it by the pointer.
 * @param {Node|Node[]} conteudo
 * @param {{clientX: number, clientY: number}} evento
 */
export function mostraDica(conteudo, evento) {
  const e = elementoDaDica();
  e.replaceChildren(...[conteudo].flat());
  e.hidden = false;
  moveDica(evento);
}

/** Follows the pointer; does nothing while the tooltip is hidden. */
export function moveDica(evento) {
  if (!dica || dica.hidden) return;
  colocaNaJanela(dica, { x: evento.clientX, y: evento.clientY }, DICA);
}

/** Hides the tooltip (its content is dropped so stale canvases are not kept alive). */
export function escondeDica() {
  if (!dica) return;
  dica.hidden = true;
  dica.replaceChildren();
}

/**
 * Gives `alvo` the tooltip: `conteudo()` builds it on pointer enter (or returns nothing for no
 * tooltip), it follows the pointer and hides on leave.
 * @param {HTMLElement} alvo
 * @param {() => Node|Node[]|null|undefined} conteudo
 */
export function ligaDica(alvo, conteudo) {
  alvo.addEventListener('pointerenter', (ev) => {
    const c = conteudo();
    if (c) mostraDica(c, ev);
  });
  alvo.addEventListener('pointermove', moveDica);
  alvo.addEventListener('pointerleave', escondeDica);
}
