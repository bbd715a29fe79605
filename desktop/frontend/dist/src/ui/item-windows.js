// The item windows: inspecting an item, listing one on the market and picking which to list.
// Prices come from the market's pricing rules; the listing itself is the server's to accept.
import { abrevia } from '../game/hunt-analyser.js';
import {
  aceitaNoNPC,
  COMISSAO,
  custoDeposito,
  DURACAO_ANUNCIO_H,
  LIMITE_ANUNCIOS,
  liquidoFeira,
  MOEDAS,
  PRECO_MAX,
  precoNPC,
  precoSugerido,
  precoValido,
  referencia,
  veredito,
} from '../game/market/pricing.js';
import { abreJanela } from './dialog.js';
import { el } from './dom.js';
import { corDoItem, iconeDoItem, nomeDoSlot, preencheFicha } from './item-sheet.js';

const SEM_VALOR = '—';
const COR_ALERTA = '#ef6b6b';

/**
 * Time left of a listing, for people: "vencido", "37 min", "5 h 2 min".
 * @param {number} s seconds
 */
export function formataRestante(s) {
  if (!(s > 0)) return 'vencido';
  const h = Math.floor(s / 3600);
  const m = Math.floor((s - h * 3600) / 60);
  return h > 0 ? `${h} h ${m} min` : `${Math.max(1, m)} min`;
}

/** The price typed in the field, or null when it is not one the market accepts. */
export function lePreco(texto) {
  const limpo = String(texto).trim();
  if (!/^\d+$/.test(limpo)) return null;
  const preco = Number(limpo);
  return precoValido(preco) ? preco : null;
}

/**
 * What the listing window shows for the typed price: the figures, what blocks the listing and
 * the error line, in its order of precedence.
 * @param {string} texto the price field
 * @param {{ref: number, ouro: number, meus: number, limite: number}} contexto
 */
export function figurasDoAnuncio(texto, { ref, ouro, meus, limite }) {
  const semVaga = meus >= limite;
  const preco = lePreco(texto);
  if (preco === null) {
    const erro = String(texto).trim() === '' ? '' : `Preço entre 1 e ${abrevia(PRECO_MAX)}.`;
    return { preco, semVaga, semOuro: false, erro, pode: false };
  }
  const deposito = custoDeposito(preco);
  const liquido = liquidoFeira(preco);
  const semOuro = ouro < deposito;
  let erro = '';
  if (semVaga) erro = `Você já tem ${limite} anúncios. Espere vender ou retire um.`;
  else if (semOuro) erro = 'Ouro insuficiente para o depósito.';
  return {
    preco, veredito: veredito(preco, ref), liquido, comissao: preco - liquido, deposito, semVaga, semOuro, erro,
    pode: erro === '',
  };
}

/** A label and its value; `valor` is text or nodes. */
function linhaDePreco(rotulo, valor, classe = '') {
  const v = el('b', { class: 'preco-valor' }, [valor].flat());
  return { linha: el('div', { class: `preco-linha ${classe}`.trim() }, [el('span', { class: 'preco-rotulo', texto: rotulo }), v]), valor: v };
}

/**
 * The Inspect window: the sheet and what the item is worth; from a market listing also the
 * seller, the asked price and the time left.
 * @param {import('../game/items.js').Item} item
 * @param {{anuncio?: {preco: number|string, vendedor?: string, minha?: boolean}, restante?: number}} [origem]
 */
export function inspecionarItem(item, { anuncio, restante } = {}) {
  const ref = referencia(item);
  const linhas = [
    linhaDePreco('Referência da feira', `${abrevia(ref)} ouro`),
    linhaDePreco('Mercador NPC', aceitaNoNPC(item) ? `paga ${abrevia(precoNPC(item))} ouro` : 'item inválido para venda'),
  ];
  if (anuncio) {
    const preco = Number(anuncio.preco);
    const v = veredito(preco, ref);
    linhas.push(
      linhaDePreco('Vendedor', anuncio.minha ? 'você' : String(anuncio.vendedor ?? '')),
      linhaDePreco('Preço pedido', [`${abrevia(preco)} ouro · `, el('span', { texto: v.txt, style: `color: ${v.cor}` })]),
    );
    if (Number.isFinite(restante)) linhas.push(linhaDePreco('Vence em', formataRestante(restante)));
  }
  return abreJanela({
    titulo: 'Inspecionar item',
    classe: 'janela-inspecao',
    corpo: [preencheFicha(el('div'), item, { arte: 96 }), el('div', { class: 'precos' }, linhas.map((l) => l.linha))],
  });
}

const lugarDe = (jogo, origem) => (origem === 'bau' ? jogo.hideout?.chest : jogo.inv?.mochila);

/**
 * The List window for the item at `index` of the backpack (`mochila`) or chest (`bau`);
 * nothing opens for an empty place. Reads the market snapshot `feira` when there is one; by
 * default the game record's, which a listing then refreshes.
 * @param {object} jogo the game record, with its `command`
 * @param {{origem: 'mochila'|'bau', index: number}} lugar
 * @param {{feira?: {estado?: object}, aoAnunciar?: (item: object, preco: number) => void}} [opcoes]
 * @returns {{caixa: HTMLElement, fecha: () => void}|null}
 */
export function anunciarItem(
  jogo,
  { origem, index },
  { feira = jogo.feira, aoAnunciar = () => jogo.feira?.atualizar?.() } = {},
) {
  const item = lugarDe(jogo, origem)?.[index];
  if (!item) return null;
  const estado = feira?.estado ?? {};
  const meus = estado.meus ?? 0;
  const limite = estado.limite ?? LIMITE_ANUNCIOS;
  const moedas = estado.moedas ?? MOEDAS;
  const horas = estado.duracaoHoras ?? DURACAO_ANUNCIO_H;
  const ref = referencia(item);
  const sugerido = precoSugerido(item);

  const nome = el('div', { class: 'anuncio-nome', texto: item.nome, style: `color: ${corDoItem(item)}` });
  const inspecionar = el('button', { type: 'button', class: 'btn-mini', texto: 'Inspecionar' });
  inspecionar.addEventListener('click', () => inspecionarItem(item));
  const cabeca = el('div', { class: 'anuncio-item' }, [
    iconeDoItem(item, 48),
    el('div', { class: 'anuncio-titulo' }, [
      nome,
      el('div', { class: 'anuncio-sub', texto: `${nomeDoSlot(item.slot)} · ${item.rar?.nome ?? ''} · ${origem === 'bau' ? 'do baú' : 'da mochila'}` }),
    ]),
    inspecionar,
  ]);

  const moeda = el('select', { name: 'moeda' }, Object.entries(moedas).map(([id, nomeDaMoeda]) => el('option', { value: id, texto: nomeDaMoeda })));
  const campo = el('input', {
    type: 'text', name: 'preco', inputMode: 'numeric', autocomplete: 'off', value: String(sugerido),
  });
  const botaoSugerido = el('button', { type: 'button', class: 'btn-mini', texto: 'Sugerido' });

  const fReferencia = linhaDePreco('Referência', SEM_VALOR);
  const fRecebe = linhaDePreco('Você recebe', SEM_VALOR, 'destaque');
  const fComissao = linhaDePreco(`Comissão da feira (${Math.round(COMISSAO * 100)}%)`, SEM_VALOR);
  const fDeposito = linhaDePreco('Depósito agora (não volta)', SEM_VALOR);
  const fPrazo = linhaDePreco('Fica à venda por', `${horas} h`);
  const fAnuncios = linhaDePreco('Seus anúncios', `${meus}/${limite}`);
  const erro = el('p', { class: 'anuncio-erro', role: 'alert' });
  const cancelar = el('button', { type: 'button', texto: 'Cancelar' });
  const anunciar = el('button', { type: 'submit', class: 'principal', texto: 'Anunciar' });

  const form = el('form', { class: 'anuncio-form', noValidate: true }, [
    el('label', { class: 'anuncio-campo' }, [el('span', { class: 'rotulo', texto: 'Vender por' }), moeda]),
    el('label', { class: 'anuncio-campo' }, [el('span', { class: 'rotulo', texto: 'Preço' }), el('span', { class: 'anuncio-preco' }, [campo, botaoSugerido])]),
    el('div', { class: 'precos' }, [fReferencia, fRecebe, fComissao, fDeposito, fPrazo, fAnuncios].map((f) => f.linha)),
    el('p', {
      class: 'anuncio-nota',
      texto: 'Todos os jogadores veem o anúncio. Se ninguém comprar, o item volta para este personagem quando ele estiver em casa.',
    }),
    erro,
    el('div', { class: 'janela-botoes' }, [cancelar, anunciar]),
  ]);

  let enviando = false;
  let recusa = '';
  let atual = null;

  function recalcula() {
    atual = figurasDoAnuncio(campo.value, { ref, ouro: jogo.inv?.ouro ?? 0, meus, limite });
    const f = atual;
    if (f.preco === null) {
      for (const { valor } of [fReferencia, fRecebe, fComissao, fDeposito]) valor.replaceChildren(SEM_VALOR);
    } else {
      fReferencia.valor.replaceChildren(`${abrevia(ref)} · `, el('span', { texto: f.veredito.txt, style: `color: ${f.veredito.cor}` }));
      fRecebe.valor.replaceChildren(`${abrevia(f.liquido)} ouro`);
      fComissao.valor.replaceChildren(`${abrevia(f.comissao)} ouro`);
      fDeposito.valor.replaceChildren(`${abrevia(f.deposito)} ouro`);
    }
    fDeposito.valor.style.color = f.semOuro ? COR_ALERTA : '';
    fAnuncios.valor.style.color = f.semVaga ? COR_ALERTA : '';
    erro.textContent = recusa || f.erro;
    anunciar.disabled = enviando || !f.pode;
  }

  campo.addEventListener('input', () => {
    recusa = '';
    recalcula();
  });
  botaoSugerido.addEventListener('click', () => {
    campo.value = String(sugerido);
    recusa = '';
    recalcula();
    campo.focus();
  });
  form.addEventListener('submit', async (e) => {
    e.preventDefault();
    recalcula();
    if (enviando || !atual.pode) return;
    const preco = atual.preco;
    enviando = true;
    anunciar.textContent = 'Anunciando…';
    anunciar.disabled = true;
    const r = await jogo.command('marketList', { origem, index, itemId: item.id, price: preco, currency: moeda.value });
    enviando = false;
    if (r?.erro) {
      recusa = r.erro;
      anunciar.textContent = 'Anunciar';
      recalcula();
      return;
    }
    janela.fecha();
    aoAnunciar?.(item, preco);
  });

  const janela = abreJanela({ titulo: 'Anunciar item', classe: 'janela-anuncio', corpo: [cabeca, form] });
  cancelar.addEventListener('click', janela.fecha);
  recalcula();
  campo.focus();
  campo.select();
  return janela;
}

/**
 * The picker of the item to list: the filled places of the backpack and of the chest; a click
 * opens the List window for that item.
 * @param {object} jogo
 * @param {{feira?: object, aoAnunciar?: (item: object, preco: number) => void}} [opcoes]
 */
export function escolheItemParaAnunciar(jogo, { feira, aoAnunciar } = {}) {
  let janela;
  const grupos = [
    ['Mochila', 'mochila'],
    ['Baú da casa', 'bau'],
  ].flatMap(([titulo, origem]) => {
    const botoes = (lugarDe(jogo, origem) ?? []).flatMap((item, index) => {
      if (!item) return [];
      const dica = `${item.nome} · ${item.rar?.nome ?? ''}`;
      const botao = el('button', {
        type: 'button', class: 'escolha-item', title: dica, 'aria-label': dica, style: `border-color: ${corDoItem(item)}`,
      }, [iconeDoItem(item, 34)]);
      botao.addEventListener('click', () => {
        janela.fecha();
        anunciarItem(jogo, { origem, index }, { feira, aoAnunciar });
      });
      return [botao];
    });
    if (botoes.length === 0) return [];
    return [el('section', { class: 'escolha-grupo' }, [el('h3', { class: 'rotulo', texto: titulo }), el('div', { class: 'escolha-itens' }, botoes)])];
  });
  janela = abreJanela({
    titulo: 'Anunciar item · escolha o item',
    classe: 'janela-escolha',
    corpo: grupos.length > 0 ? grupos : [el('p', { class: 'escolha-vazia', texto: 'Mochila e baú vazios. Traga loot de uma hunt para anunciar.' })],
  });
  return janela;
}
