// The combat sheet beside the client: what the hero deals and withstands, each number with its
// source. It sits outside the zoomed client box, so it shows only when the window has room for
// it at full size, and it is rebuilt only when something it shows changed.
import { assinaturaDaFicha, fichaCabe, fichaDeCombate } from '../game/combat-summary.js';
import { el } from './dom.js';
import { zoomDaJanela } from './zoom.js';

const comCor = (e, cor) => {
  if (cor) e.style.color = cor;
  return e;
};

const largura = (fracao) => `${(fracao * 100).toFixed(1)}%`;

function pedaco(p) {
  return comCor(el(p.negrito ? 'b' : 'span', { texto: p.texto }), p.cor);
}

const DESENHOS = {
  linha: (b) => el('div', { class: 'fc-linha' }, [
    el('div', { class: 'fc-cab' }, [
      el('span', { class: 'fc-rotulo', texto: b.rotulo }),
      comCor(el('b', { class: 'fc-valor', texto: b.valor }), b.cor),
    ]),
    ...(b.origem ? [el('div', { class: 'fc-origem', texto: b.origem })] : []),
  ]),
  destaque: (b) => el('div', { class: 'fc-destaque' }, [
    el('b', { texto: b.valor }),
    el('span', { texto: b.rotulo }),
  ]),
  barra: (b) => el('div', { class: 'fc-empilhada' }, [
    el('div', { class: 'fc-barra' }, b.partes.map((p) => {
      const e = el('span', { title: p.legenda });
      e.style.width = largura(p.fracao);
      e.style.background = p.cor;
      return e;
    })),
    el('div', { class: 'fc-legenda' }, b.partes.map((p) => {
      const amostra = el('i');
      amostra.style.background = p.cor;
      return el('span', {}, [amostra, p.legenda]);
    })),
  ]),
  medidor: (b) => {
    const cheio = el('div', { class: 'fc-cheio' });
    cheio.style.width = largura(b.fracao);
    cheio.style.background = b.cor;
    return el('div', { class: 'fc-medidor' }, [
      el('div', { class: 'fc-cab' }, [
        comCor(el('span', { class: 'fc-rotulo', texto: b.rotulo }), b.cor),
        el('span', { class: 'fc-origem', texto: b.texto }),
      ]),
      el('div', { class: 'fc-trilho' }, [cheio]),
    ]);
  },
  rico: (b) => el('div', { class: 'fc-rico' }, b.partes.map(pedaco)),
  subtitulo: (b) => el('h4', { texto: b.texto }),
  nota: (b) => el('p', { class: 'fc-nota', texto: b.texto }),
};

function desenhaFicha(ficha) {
  return [
    el('header', { class: 'fc-topo' }, [
      el('h2', { texto: ficha.titulo }),
      el('div', { class: 'fc-classe', texto: ficha.classe }),
    ]),
    ...(ficha.alerta ? [el('div', { class: 'fc-alerta', role: 'note', texto: ficha.alerta })] : []),
    ...ficha.secoes.map((s) => el('section', { class: 'fc-secao' }, [
      el('h3', { texto: s.titulo }),
      ...s.blocos.map((b) => DESENHOS[b.tipo](b)),
    ])),
  ];
}

/**
 * Mounts the combat sheet on `raiz` (the page, outside the client box).
 * @param {HTMLElement} raiz
 * @param {object} jogo the page's game record
 * @param {() => import('../game/stats.js').Stats} getStats the hero's current stats
 * @returns {{atualiza: () => void, destroy: () => void}} `atualiza` runs on every state
 */
export function createFichaCombate(raiz, jogo, getStats) {
  const painel = el('aside', { class: 'ficha-combate', 'aria-label': 'Ficha de combate', hidden: true });
  raiz.append(painel);
  let desenhada = null;

  function atualiza() {
    const cabe = fichaCabe(innerWidth, zoomDaJanela(innerWidth, innerHeight));
    if (painel.hidden === cabe) painel.hidden = !cabe;
    if (!cabe) return;
    const S = getStats();
    const assinatura = assinaturaDaFicha(jogo, S);
    if (assinatura === desenhada) return;
    desenhada = assinatura;
    painel.replaceChildren(...desenhaFicha(fichaDeCombate(jogo, S)));
  }

  // A resize can bring the sheet back into view: it is drawn again whatever its signature.
  const aoRedimensionar = () => {
    desenhada = null;
    atualiza();
  };
  addEventListener('resize', aoRedimensionar);

  return {
    atualiza,
    destroy() {
      removeEventListener('resize', aoRedimensionar);
      painel.remove();
    },
  };
}
