// Building page elements. Text always goes in as text: nothing a player typed is ever parsed as
// markup.

/**
 * An element with properties (`class` sets the class name, `texto` the text; a known property is
 * set as a property, anything else as an attribute) and children.
 * @param {string} tag
 * @param {Record<string, unknown>} [propriedades]
 * @param {(Node|string)[]} [filhos]
 * @returns {HTMLElement}
 */
export function el(tag, propriedades = {}, filhos = []) {
  const e = document.createElement(tag);
  for (const [chave, valor] of Object.entries(propriedades)) {
    if (chave === 'class') e.className = valor;
    else if (chave === 'texto') e.textContent = valor;
    else if (chave in e) e[chave] = valor;
    else e.setAttribute(chave, valor);
  }
  e.append(...filhos);
  return e;
}

/** Sets the element's text only when it shows another, so a redraw that changes nothing touches nothing. */
export function poeTexto(e, texto) {
  if (e.textContent !== texto) e.textContent = texto;
}

/** Sets attribute `nome` only when it holds another value; null or undefined removes it. */
export function poeAtributo(e, nome, valor) {
  if (valor == null) {
    if (e.hasAttribute(nome)) e.removeAttribute(nome);
  } else if (e.getAttribute(nome) !== valor) {
    e.setAttribute(nome, valor);
  }
}
