// The attribute panel: a window over the client for spending free points, with the numbers each
// attribute feeds. A "+" only asks; the server checks the points and the next state shows them.
import { ATRIBUTO_IDS, ATRIBUTOS } from '../game/attributes.js';
import { linhasPainel } from '../game/attribute-lines.js';
import { abrevia } from '../game/hunt-analyser.js';
import { noNivelMaximo } from '../game/levels.js';
import { el, poeTexto } from './dom.js';

const pct = (fracao) => Math.round((fracao ?? 0) * 100);

/** The footer line of the piercing stats, in whole percent. */
export function rodapeDosAtributos(S) {
  return `Pen. armadura: ${pct(S.armorPen)}% · Ignorar armadura: ${pct(S.armorIgnore)}% · Pen. resistência: ${pct(S.pen)}%`;
}

/** The experience line: the level's progress, or the cap. */
export function linhaDeExperiencia(heroi) {
  return noNivelMaximo(heroi) ? 'Exp: nivel maximo' : `Exp: ${abrevia(heroi.xp)}/${abrevia(heroi.xpProx)}`;
}

/**
 * Builds the panel in `host`; `desenha()` shows the hero of `jogo`.
 * @param {HTMLElement} host
 * @param {object} jogo the page's game record
 * @param {{stats: () => object, gastar: (id: string) => void, fechar: () => void}} api
 */
export function createAttributesUI(host, jogo, api) {
  const nick = el('b', { class: 'attr-nick' });
  const fechar = el('button', { type: 'button', class: 'btn-mini', texto: 'Fechar' });
  fechar.addEventListener('click', () => api.fechar());
  const nivel = el('b');
  const pontos = el('b', { class: 'attr-pontos' });
  const exp = el('div', { class: 'attr-exp' });
  const rodape = el('div', { class: 'attr-rodape' });

  const blocos = ATRIBUTO_IDS.map((id) => {
    const a = ATRIBUTOS[id];
    const valor = el('span', { class: 'attr-valor' });
    const mais = el('button', {
      type: 'button', class: 'attr-mais principal', texto: '+', title: a.desc, 'aria-label': `Adicionar ponto em ${a.nome}`,
    });
    mais.addEventListener('click', () => api.gastar(id));
    const linhas = el('ul', { class: 'attr-linhas' });
    const caixa = el('div', { class: 'attr-bloco' }, [el('div', { class: 'attr-topo' }, [valor, mais]), linhas]);
    caixa.style.setProperty('--cor-attr', a.cor);
    return { id, nome: a.nome, valor, mais, linhas, mostradas: null, caixa };
  });

  // A click on the dimmed game around the window closes it, as in the item windows.
  host.addEventListener('click', (ev) => {
    if (ev.target === host) api.fechar();
  });

  host.replaceChildren(
    el('div', { class: 'janela-sobre attr-janela', role: 'dialog', 'aria-label': 'Atributos' }, [
      el('div', { class: 'attr-cabeca' }, [el('span', { class: 'attr-titulo', texto: 'Atributos' }), nick, fechar]),
      el('div', { class: 'attr-resumo' }, [
        el('span', {}, ['Level: ', nivel]),
        el('span', {}, ['Pontos: ', pontos]),
      ]),
      exp,
      ...blocos.map((b) => b.caixa),
      rodape,
    ]),
  );

  return {
    desenha() {
      const h = jogo.heroi;
      if (!h) return;
      const S = api.stats();
      poeTexto(rodape, rodapeDosAtributos(S));
      poeTexto(nick, jogo.nick ?? '');
      poeTexto(nivel, String(h.nivel));
      const livres = h.pontos ?? 0;
      poeTexto(pontos, String(livres));
      pontos.classList.toggle('tem', livres > 0);
      poeTexto(exp, linhaDeExperiencia(h));
      const linhas = linhasPainel(h.attr, { ...S, hp: h.hp });
      for (const b of blocos) {
        poeTexto(b.valor, `${b.nome}: ${h.attr?.[b.id] ?? 0}`);
        b.mais.disabled = !(livres > 0);
        const texto = linhas[b.id].join('\n');
        if (texto === b.mostradas) continue;
        b.mostradas = texto;
        b.linhas.replaceChildren(...linhas[b.id].map((l) => el('li', { texto: l })));
      }
    },
  };
}
