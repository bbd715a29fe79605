// The page's one floating tooltip. It lives on the body, outside the zoomed client box, so its
// coordinates are the window's own and the pointer's client position needs no conversion.

const AFASTAMENTO = 14;
const AFASTAMENTO_VIRADO = 12;
const MARGEM_DA_BORDA = 6;
const MINIMO = 4;

/**
 * Where the tooltip's top-left corner goes: right of and below the pointer, flipped to the left
 * of or above it when it would come within 6 px of the window's right or bottom edge, and never
 * closer than 4 px to the top or left edge.
 * @param {{x: number, y: number}} ponteiro client coordinates
 * @param {{largura: number, altura: number}} dica
 * @param {{largura: number, altura: number}} janela
 * @returns {{x: number, y: number}}
 */
export function posicaoDaDica(ponteiro, dica, janela) {
  let x = ponteiro.x + AFASTAMENTO;
  let y = ponteiro.y + AFASTAMENTO;
  if (x + dica.largura > janela.largura - MARGEM_DA_BORDA) x = ponteiro.x - AFASTAMENTO_VIRADO - dica.largura;
  if (y + dica.altura > janela.altura - MARGEM_DA_BORDA) y = ponteiro.y - AFASTAMENTO_VIRADO - dica.altura;
  return { x: Math.max(MINIMO, x), y: Math.max(MINIMO, y) };
}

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
  const { x, y } = posicaoDaDica(
    { x: evento.clientX, y: evento.clientY },
    { largura: dica.offsetWidth, altura: dica.offsetHeight },
    { largura: innerWidth, altura: innerHeight },
  );
  dica.style.left = `${x}px`;
  dica.style.top = `${y}px`;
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
