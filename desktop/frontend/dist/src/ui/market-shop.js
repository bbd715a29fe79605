// The market screen's merchant tab: the potions the merchant sells, in lots. Buying is the
// server's; without a command channel (previews) the rule runs here.
import { POTION_ART, potionIcon } from '../art/potion-art.js';
import { abrevia } from '../game/hunt-analyser.js';
import { buyPotion, POCOES_DA_LOJA, POTION_TYPES, potionCount } from '../game/potions.js';
import { el, poeTexto } from './dom.js';

/** The lots of one purchase. */
export const LOTES = [1, 5, 10];

/** What a kind heals: a share of the maximum life, else a fixed amount. */
export function efeitoDaPocao(id) {
  const t = POTION_TYPES[id];
  return t.curaPct > 0 ? `Cura ${Math.round(t.curaPct * 100)}% da vida maxima` : `Cura ${t.cura} HP`;
}

/**
 * The lot buttons of a kind for the gold held: label, total and whether it is out of reach.
 * @returns {{qtd: number, total: number, rotulo: string, desabilitado: boolean}[]}
 */
export function lotesDaPocao(id, ouro) {
  const valor = POTION_TYPES[id].valor;
  return LOTES.map((qtd) => {
    const total = valor * qtd;
    return { qtd, total, rotulo: `x${qtd} · ${abrevia(total)}`, desabilitado: !(ouro >= total) };
  });
}

/**
 * Builds the tab.
 * @param {object} jogo the game record; without `command` (previews) purchases apply here
 * @returns {{raiz: HTMLElement, desenha: () => void}}
 */
export function criaAbaMercador(jogo) {
  const erro = el('p', { class: 'mc-erro', role: 'alert' });

  async function compra(id, qtd) {
    let r;
    if (jogo.command) {
      r = await jogo.command('buyPotion', { tier: id, qtd });
    } else {
      const local = buyPotion(jogo.potions, id, jogo.inv.ouro, qtd);
      if (local.ok) jogo.inv.ouro -= local.gasto;
      r = local.ok ? local : { erro: local.erro };
    }
    poeTexto(erro, r?.erro ? `Nao deu: ${r.erro}` : '');
    jogo.aoMudarInventario?.();
    desenha();
  }

  const linhas = POCOES_DA_LOJA.map((id) => {
    const t = POTION_TYPES[id];
    const arte = el('canvas', { class: 'mc-pocao-arte', width: POTION_ART, height: POTION_ART });
    const ctx = arte.getContext('2d');
    ctx.imageSmoothingEnabled = false;
    ctx.drawImage(potionIcon(id), 0, 0);
    const tem = el('span', { class: 'mc-dim' });
    const botoes = LOTES.map((qtd) => {
      const b = el('button', { type: 'button', class: 'mc-lote' });
      b.addEventListener('click', () => compra(id, qtd));
      return b;
    });
    const linha = el('li', { class: 'mc-pocao' }, [
      arte,
      el('div', { class: 'mc-pocao-nome' }, [el('b', { texto: t.nome, style: `color: ${t.cor}` }), tem]),
      el('span', { class: 'mc-pocao-efeito', texto: efeitoDaPocao(id) }),
      el('span', { class: 'mc-pocao-preco', texto: `${abrevia(t.valor)} ouro cada` }),
      el('div', { class: 'mc-lotes' }, botoes),
    ]);
    return { id, linha, tem, botoes };
  });

  const raiz = el('section', { class: 'mc-pane mc-mercador', role: 'tabpanel', 'aria-label': 'Mercador' }, [
    el('ol', { class: 'mc-pocoes' }, linhas.map((l) => l.linha)),
    el('p', { class: 'mc-dim', texto: 'Pocoes so podem ser usadas apos a compra. Nao caem na hunt.' }),
    erro,
  ]);

  function desenha() {
    const ouro = jogo.inv?.ouro ?? 0;
    for (const l of linhas) {
      poeTexto(l.tem, `voce tem ${potionCount(jogo.potions, l.id)}`);
      lotesDaPocao(l.id, ouro).forEach((lote, i) => {
        poeTexto(l.botoes[i], lote.rotulo);
        l.botoes[i].disabled = lote.desabilitado;
      });
    }
  }

  return { raiz, desenha };
}
