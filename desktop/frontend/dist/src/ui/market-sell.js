// The market screen's sell tab: pick a backpack item, then sell it to the merchant at once or
// list it for every player. The detail column is rebuilt only when the pick or the gold changes,
// so its buttons stay put between the screen's frequent redraws.
import { makeCanvas } from '../art/canvas.js';
import { abrevia } from '../game/hunt-analyser.js';
import { BACKPACK_SIZE, backpackCapacity } from '../game/inventory.js';
import { resumoMercado, venderAoNPC, venderTudoAoNPC } from '../game/market/index.js';
import { aceitaNoNPC, COMISSAO, liquidoFeira, precoNPC, precoSugerido, referencia } from '../game/market/pricing.js';
import { el, poeAtributo, poeTexto } from './dom.js';
import { opcoesDaMochila } from './inventory-menus.js';
import { estadoDaCelula, pintaCelula } from './item-cells.js';
import { abreMenuItem, ligaMenu } from './item-menu.js';
import { corDoItem, preencheFicha } from './item-sheet.js';
import { anunciarItem, inspecionarItem } from './item-windows.js';

const CELULA_PX = 34;
const SEM_SELECAO = -1;

/** The market half of the detail: the reference, the suggested price and what it nets. */
export function textoDaFeira(item) {
  const sugerido = precoSugerido(item);
  return `Referência ${abrevia(referencia(item))} ouro. Sugerido ${abrevia(sugerido)} (você recebe ${abrevia(liquidoFeira(sugerido))}).`;
}

/** The summary's rows, label and abbreviated total. */
export function linhasDoResumo(mercado) {
  const r = resumoMercado(mercado);
  return [
    ['Vendido ao NPC', r.npc],
    ['Vendido na feira', r.feira],
    ['Gasto comprando', r.gasto],
    ['Taxas pagas', r.taxas],
  ].map(([rotulo, n]) => [rotulo, abrevia(n)]);
}

/**
 * Builds the tab.
 * @param {object} jogo the game record
 * @param {object} mercado the character's market record
 * @param {{feira: object, avisa: (texto: string, erro?: boolean) => void, aoAnunciar: (item: object, preco: number) => void}} tela
 * @returns {{raiz: HTMLElement, desenha: () => void}}
 */
export function criaAbaVender(jogo, mercado, tela) {
  let selecao = SEM_SELECAO;
  let detalheDe = null;
  const celulas = [];
  const grade = el('div', { class: 'mc-grade' });
  const venderTudo = el('button', { type: 'button', class: 'mc-vender-tudo', texto: 'Vender tudo ao mercador' });
  const resumo = el('dl', { class: 'mc-resumo' });
  const detalhe = el('div', { class: 'mc-detalhe' });

  const raiz = el('section', { class: 'mc-pane mc-vender', role: 'tabpanel', 'aria-label': 'Vender' }, [
    el('div', { class: 'mc-mochila' }, [
      el('h3', { class: 'mc-titulo' }, ['Mochila', el('span', { class: 'mc-dim', texto: ' — escolha um item' })]),
      grade,
      venderTudo,
      resumo,
    ]),
    detalhe,
  ]);
  // The page's own menu never opens over the grid, empty cells included.
  grade.addEventListener('contextmenu', (ev) => ev.preventDefault());

  const itemEm = (index) => jogo.inv?.mochila?.[index] ?? null;
  const anuncia = (lugar) => anunciarItem(jogo, lugar, { feira: tela.feira, aoAnunciar: tela.aoAnunciar });

  async function vende(index) {
    const r = await venderAoNPC(mercado, jogo, index);
    if (r?.erro) tela.avisa(r.erro, true);
    else if (selecao === index) selecao = SEM_SELECAO;
    desenha();
  }

  async function vendeTudo() {
    const r = await venderTudoAoNPC(mercado, jogo);
    if (r?.erro) tela.avisa(r.erro, true);
    else if (r?.n > 0) selecao = SEM_SELECAO;
    desenha();
  }

  function abreMenu(index, ev) {
    const item = itemEm(index);
    if (!item) return;
    // The inventory's first three options: inspect, list, and the merchant's offer; the sale
    // goes through here so that the selection and the status follow it.
    const opcoes = opcoesDaMochila(jogo, index, {
      manda: (acao) => acao === 'sell' && vende(index),
      inspeciona: (i) => inspecionarItem(i),
      anuncia,
    }).slice(0, 3);
    abreMenuItem(ev, { titulo: item.nome, cor: corDoItem(item) }, opcoes);
  }

  function criaCelula(index) {
    const { canvas, ctx } = makeCanvas(CELULA_PX, CELULA_PX);
    const botao = el('button', { type: 'button', class: 'celula' }, [canvas]);
    botao.dataset.index = String(index);
    botao.addEventListener('click', () => {
      selecao = itemEm(index) ? index : SEM_SELECAO;
      desenha();
    });
    ligaMenu(botao, (ev) => abreMenu(index, ev));
    return { botao, ctx, px: CELULA_PX, pintada: null };
  }

  function desenhaGrade() {
    const mochila = jogo.inv?.mochila ?? [];
    const lugares = Math.max(BACKPACK_SIZE, mochila.length);
    while (celulas.length < lugares) {
      const c = criaCelula(celulas.length);
      celulas.push(c);
      grade.append(c.botao);
    }
    while (celulas.length > lugares) celulas.pop().botao.remove();
    const capacidade = backpackCapacity(jogo.inv);
    celulas.forEach((c, index) => {
      const item = itemEm(index);
      const estado = estadoDaCelula(item, { index, capacidade, atributos: jogo.heroi?.attr });
      pintaCelula(c, item);
      c.botao.classList.toggle('cheia', estado.cheia);
      c.botao.classList.toggle('sobra', estado.sobra);
      c.botao.classList.toggle('selecionada', index === selecao);
      if (c.botao.hidden !== estado.escondida) c.botao.hidden = estado.escondida;
      poeAtributo(c.botao, 'style', item ? `--cor: ${corDoItem(item)}` : null);
      poeAtributo(c.botao, 'aria-label', item ? `${item.nome} · ${item.rar?.nome ?? ''}` : `Espaço ${index + 1} vazio`);
      poeAtributo(c.botao, 'aria-pressed', String(index === selecao));
    });
  }

  function caixa(titulo, filhos) {
    return el('section', { class: 'mc-caixa' }, [el('h4', { class: 'mc-caixa-titulo', texto: titulo }), ...filhos]);
  }

  function desenhaDetalhe() {
    const item = itemEm(selecao);
    const chave = `${selecao}:${item?.id ?? ''}:${jogo.inv?.ouro ?? 0}`;
    if (chave === detalheDe) return;
    detalheDe = chave;
    if (!item) {
      detalhe.replaceChildren(
        el('p', { class: 'mc-dica', texto: 'Selecione um item da mochila (ou clique com o botão direito nele).' }),
        el('p', {
          class: 'mc-dim',
          texto: `O mercador compra itens de todas as raridades por gold e paga na hora. Na feira, todos os jogadores veem o seu anúncio; a comissão é de ${Math.round(COMISSAO * 100)}% sobre a venda.`,
        }),
      );
      return;
    }
    const index = selecao;
    let npc;
    if (aceitaNoNPC(item)) {
      const vender = el('button', { type: 'button', class: 'principal', texto: `Vender por ${abrevia(precoNPC(item))}` });
      vender.addEventListener('click', () => vende(index));
      npc = [el('p', { texto: 'Instantâneo, sem taxa, sem espera.' }), vender];
    } else {
      npc = [el('p', { class: 'mc-dim', texto: 'Item inválido para venda ao mercador.' })];
    }
    const listar = el('button', { type: 'button', texto: 'Anunciar item…' });
    listar.addEventListener('click', () => anuncia({ origem: 'mochila', index }));
    detalhe.replaceChildren(
      preencheFicha(el('div'), item, { arte: 48 }),
      el('div', { class: 'mc-caixas' }, [
        caixa('Mercador NPC', npc),
        caixa('Feira · todos os jogadores', [el('p', { texto: textoDaFeira(item) }), listar]),
      ]),
    );
  }

  function desenhaResumo() {
    const linhas = linhasDoResumo(mercado);
    if (resumo.childElementCount === 0) {
      for (const [rotulo] of linhas) resumo.append(el('div', {}, [el('dt', { texto: rotulo }), el('dd')]));
    }
    linhas.forEach(([, valor], i) => poeTexto(resumo.children[i].lastChild, valor));
  }

  function desenha() {
    // A place emptied since the pick (sold, listed, equipped) takes the pick with it.
    if (selecao !== SEM_SELECAO && !itemEm(selecao)) selecao = SEM_SELECAO;
    desenhaGrade();
    desenhaDetalhe();
    desenhaResumo();
  }

  venderTudo.addEventListener('click', vendeTudo);
  return { raiz, desenha };
}
