// Log lines arrive as small markup fragments written by the rules: bold and span pieces with a
// colour class or an inline colour. They are read here by an allow-list: exactly those pieces
// become elements; anything else, a tag, an attribute or an entity we do not know, stays
// literal text. Names that players chose reach the log escaped, and even unescaped they could
// only ever show as text.

const TAGS = new Set(['b', 'span']);
const CLASSES = new Set(['ok', 'gold', 'bad', 'steel', 'dim']);
const ENTIDADES = { amp: '&', lt: '<', gt: '>', quot: '"', '#39': "'", apos: "'", middot: '·', rarr: '→', nbsp: '\u00a0' };

// One opening tag of the allowed form: the tag, then at most one class and one colour.
const ABERTURA = /^<(b|span)((?:\s+(?:class="[a-z]+"|style="color:\s*#[0-9a-fA-F]{6};?"))*)\s*>/;
const ATRIBUTO = /\s+(class|style)="([^"]*)"/g;
const FECHO = /^<\/(b|span)>/;
const ENTIDADE = /^&(#39|[a-z]+);/;

function abertura(texto) {
  const m = ABERTURA.exec(texto);
  if (!m || !TAGS.has(m[1])) return null;
  const no = { tag: m[1], classe: null, cor: null, filhos: [] };
  for (const [, nome, valor] of m[2].matchAll(ATRIBUTO)) {
    if (nome === 'class') {
      if (!CLASSES.has(valor) || no.classe) return null;
      no.classe = valor;
    } else {
      if (no.cor) return null;
      no.cor = valor.match(/#[0-9a-fA-F]{6}/)[0];
    }
  }
  return { no, tamanho: m[0].length };
}

/**
 * The line as a tree: text pieces (strings) and `{tag, classe, cor, filhos}` nodes. A closing
 * tag without its opening stays text; pieces left open at the end are closed there.
 * @param {string} html
 */
export function leLinha(html) {
  const raiz = { filhos: [] };
  const pilha = [raiz];
  const topo = () => pilha[pilha.length - 1];
  const texto = (t) => {
    const filhos = topo().filhos;
    if (typeof filhos[filhos.length - 1] === 'string') filhos[filhos.length - 1] += t;
    else filhos.push(t);
  };
  let resto = String(html ?? '');
  while (resto.length > 0) {
    const aberto = resto[0] === '<' && abertura(resto);
    if (aberto) {
      topo().filhos.push(aberto.no);
      pilha.push(aberto.no);
      resto = resto.slice(aberto.tamanho);
      continue;
    }
    const fecho = resto[0] === '<' && FECHO.exec(resto);
    if (fecho && pilha.length > 1 && topo().tag === fecho[1]) {
      pilha.pop();
      resto = resto.slice(fecho[0].length);
      continue;
    }
    const entidade = resto[0] === '&' && ENTIDADE.exec(resto);
    if (entidade && Object.hasOwn(ENTIDADES, entidade[1])) {
      texto(ENTIDADES[entidade[1]]);
      resto = resto.slice(entidade[0].length);
      continue;
    }
    // Up to the next character that could start something; a lone '<' or '&' is text.
    const proximo = resto.slice(1).search(/[<&]/);
    const fim = proximo < 0 ? resto.length : proximo + 1;
    texto(resto.slice(0, fim));
    resto = resto.slice(fim);
  }
  return raiz.filhos;
}

function monta(doc, pecas) {
  return pecas.map((p) => {
    if (typeof p === 'string') return doc.createTextNode(p);
    const e = doc.createElement(p.tag);
    if (p.classe) e.className = p.classe;
    if (p.cor) e.style.color = p.cor;
    e.append(...monta(doc, p.filhos));
    return e;
  });
}

/** The line's nodes, ready to append. */
export function nosDaLinha(html, doc = document) {
  return monta(doc, leLinha(html));
}
