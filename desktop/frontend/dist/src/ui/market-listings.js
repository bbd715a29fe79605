// The market screen's listings tab: every player's listings with filters, buying and
// withdrawing. The list is rebuilt only when a new snapshot arrives, so a button is never
// replaced under the pointer by the frequent redraws in between; those only follow the gold and
// the time left.
import { abrevia } from '../game/hunt-analyser.js';
import { RARITIES, SLOT_IDS } from '../game/items.js';
import { cancelarAnuncio, comprar } from '../game/market/index.js';
import { referencia, veredito } from '../game/market/pricing.js';
import { el, poeAtributo, poeTexto } from './dom.js';
import { abreMenuItem, ligaMenu } from './item-menu.js';
import { corDoItem, iconeDoItem, nomeDoSlot } from './item-sheet.js';
import { escolheItemParaAnunciar, formataRestante, inspecionarItem } from './item-windows.js';

/** The orders of the choice list, in its order. */
export const ORDENS = [
  ['recentes', 'Mais recentes'],
  ['preco', 'Menor preço'],
  ['preco-desc', 'Maior preço'],
  ['vence', 'Vencendo'],
];
/** A visible listings tab asks again after this long without a request. */
export const ATUALIZA_MS = 5000;
const ESPERA_DA_BUSCA_MS = 300;
const ICONE_PX = 30;
const LINHAS_POR_ANUNCIO = 3;
const SEM_OURO = 'Ouro insuficiente';

/**
 * The filter the server gets from the controls' values; an empty choice is the empty text.
 * @param {{busca: string, slot: string, raridade: string, ordem: string, meus: boolean}} campos
 */
export function filtroDosCampos({ busca, slot, raridade, ordem, meus }) {
  return { busca: busca.trim(), slot, raridade, ordem, meus };
}

/** What an empty list says: whether a filter hid the listings or there are none at all. */
export function textoSemAnuncios(filtro) {
  const filtrado = filtro?.meus || filtro?.busca || filtro?.slot || filtro?.raridade;
  return filtrado
    ? 'Nenhum anúncio com esse filtro.'
    : 'Nenhum item à venda agora. Seja o primeiro: clique em "Anunciar item".';
}

/** The item's first stored lines (as listed, before any jewel), as "label +value". */
export function linhasDoAnuncio(item) {
  return (item?.linhas ?? []).slice(0, LINHAS_POR_ANUNCIO).map((l) => `${l.nome} +${l.valor}`);
}

/**
 * The buy button of a listing: disabled while its request is out or when the gold is short,
 * and then with the reason as hover text.
 * @returns {{desabilitado: boolean, titulo: string|null}}
 */
export function botaoDeCompra(preco, ouro, enviando) {
  const curto = !(ouro >= preco);
  return { desabilitado: enviando || curto, titulo: curto ? SEM_OURO : null };
}

/** The success text of a market action. */
export const SUCESSO = {
  compra: (nome, preco) => `${nome} comprado por ${abrevia(preco)} ouro. Está na sua mochila.`,
  retirada: (nome) => `${nome} saiu da feira e voltou para você.`,
  anuncio: (nome, preco) => `${nome} anunciado por ${abrevia(preco)} ouro.`,
};

const opcoesDe = (primeira, pares) => [el('option', { value: '', texto: primeira }), ...pares.map(([v, t]) => el('option', { value: v, texto: t }))];

/**
 * Builds the tab.
 * @param {object} jogo the game record, with its `command`
 * @param {{estado: object, atualizar: (filtro?: object) => Promise<void>, restante: (a: object) => number}} feira
 * @param {{avisa: (texto: string, erro?: boolean) => void, consultou: () => void}} tela `avisa` sets
 *   the status line; `consultou` records a request's time
 * @returns {{raiz: HTMLElement, desenha: () => void, consulta: () => void, para: () => void}}
 */
export function criaAbaAnuncios(jogo, feira, tela) {
  const anunciar = el('button', { type: 'button', class: 'principal', texto: 'Anunciar item' });
  const contador = el('span', { class: 'mc-contador' });
  const aReceber = el('span', { class: 'mc-receber' });
  const atualizar = el('button', { type: 'button', texto: 'Atualizar', title: 'Atualizar agora' });

  const busca = el('input', {
    type: 'search', maxLength: 40, placeholder: 'buscar item...', 'aria-label': 'Buscar item', class: 'mc-busca',
  });
  const slot = el('select', { 'aria-label': 'Slot' }, opcoesDe('todos os slots', SLOT_IDS.map((s) => [s, nomeDoSlot(s)])));
  const raridade = el('select', { 'aria-label': 'Raridade' }, opcoesDe('toda raridade', RARITIES.map((r) => [r.id, r.nome])));
  const ordem = el('select', { 'aria-label': 'Ordem' }, ORDENS.map(([v, t]) => el('option', { value: v, texto: t })));
  const meus = el('input', { type: 'checkbox' });
  const lista = el('div', { class: 'mc-lista' });

  const raiz = el('section', { class: 'mc-pane mc-anuncios', role: 'tabpanel', 'aria-label': 'Anúncios de itens' }, [
    el('div', { class: 'mc-barra' }, [anunciar, contador, aReceber, el('span', { class: 'mc-espaco' }), atualizar]),
    el('div', { class: 'mc-filtros' }, [busca, slot, raridade, ordem, el('label', { class: 'mc-meus' }, [meus, 'só os meus'])]),
    lista,
  ]);

  // Rows of the list drawn, with the parts a redraw updates.
  let linhas = [];
  let versaoDesenhada = -1;
  let espera = null;
  const enviando = new Set();

  function consulta() {
    clearTimeout(espera);
    espera = null;
    tela.consultou();
    feira.atualizar(filtroDosCampos({
      busca: busca.value, slot: slot.value, raridade: raridade.value, ordem: ordem.value, meus: meus.checked,
    }));
  }

  async function age(anuncio, botao, tipo) {
    if (enviando.has(anuncio.id)) return;
    enviando.add(anuncio.id);
    // Marked before the request leaves, so a second click finds it disabled.
    if (botao) {
      botao.disabled = true;
      botao.classList.add('enviando');
    }
    const r = tipo === 'compra' ? await comprar(jogo, anuncio.id) : await cancelarAnuncio(jogo, anuncio.id);
    enviando.delete(anuncio.id);
    if (r?.erro) tela.avisa(r.erro, true);
    else tela.avisa(SUCESSO[tipo](anuncio.item?.nome ?? '', Number(anuncio.preco)));
    consulta();
  }

  const inspeciona = (anuncio) => inspecionarItem(anuncio.item, { anuncio, restante: feira.restante(anuncio) });

  function abreMenu(anuncio, ev) {
    const preco = Number(anuncio.preco);
    const acao = anuncio.minha
      ? { rotulo: 'Retirar anúncio', acao: () => age(anuncio, botaoDe(anuncio), 'retirada') }
      : {
          rotulo: `Comprar por ${abrevia(preco)} ouro`,
          acao: () => age(anuncio, botaoDe(anuncio), 'compra'),
          ...((jogo.inv?.ouro ?? 0) < preco ? { desabilitado: true, motivo: 'ouro insuficiente' } : {}),
        };
    abreMenuItem(ev, { titulo: anuncio.item.nome, cor: corDoItem(anuncio.item) }, [
      { rotulo: 'Inspecionar item', acao: () => inspeciona(anuncio) },
      acao,
    ]);
  }

  const botaoDe = (anuncio) => linhas.find((l) => l.anuncio === anuncio)?.botao;

  function criaLinha(anuncio) {
    const { item } = anuncio;
    const preco = Number(anuncio.preco);
    const v = veredito(preco, referencia(item));
    const restante = el('span', { class: 'mc-restante' });
    const botao = el('button', { type: 'button', class: anuncio.minha ? 'mc-retirar' : 'mc-comprar principal', texto: anuncio.minha ? 'Retirar' : 'Comprar' });
    botao.addEventListener('click', () => age(anuncio, botao, anuncio.minha ? 'retirada' : 'compra'));
    const icone = iconeDoItem(item, ICONE_PX);
    icone.className = 'mc-icone';
    const linha = el('li', { class: `mc-anuncio${anuncio.minha ? ' mc-meu' : ''}`, tabIndex: 0, style: `--cor: ${corDoItem(item)}` }, [
      icone,
      el('div', { class: 'mc-item' }, [
        el('div', { class: 'mc-nome', texto: item.nome, style: `color: ${corDoItem(item)}` }),
        el('div', { class: 'mc-quem' }, [el('span', { class: 'mc-vendedor', texto: anuncio.minha ? 'seu anúncio' : String(anuncio.vendedor ?? '') }), ' · ', restante]),
      ]),
      el('div', { class: 'mc-stats' }, linhasDoAnuncio(item).map((t) => el('div', { texto: t }))),
      el('div', { class: 'mc-preco' }, [el('b', { texto: abrevia(preco) }), el('span', { class: 'mc-veredito', texto: v.txt, style: `color: ${v.cor}` })]),
      botao,
    ]);
    // A double click on the row's button is two clicks on the button, not an inspection.
    linha.addEventListener('dblclick', (ev) => {
      if (!ev.target.closest('button')) inspeciona(anuncio);
    });
    linha.addEventListener('keydown', (ev) => {
      if (ev.key === 'Enter' && ev.target === linha) inspeciona(anuncio);
    });
    ligaMenu(linha, (ev) => abreMenu(anuncio, ev));
    return { anuncio, linha, botao, restante, preco };
  }

  function reconstroi(estado) {
    if (!estado.carregado) {
      linhas = [];
      lista.replaceChildren(el('p', { class: 'mc-vazio', texto: estado.erro || 'Carregando a feira…' }));
      return;
    }
    const anuncios = (estado.anuncios ?? []).filter((a) => a?.item);
    linhas = anuncios.map(criaLinha);
    lista.replaceChildren(
      linhas.length > 0
        ? el('ol', { class: 'mc-linhas' }, linhas.map((l) => l.linha))
        : el('p', { class: 'mc-vazio', texto: textoSemAnuncios(estado.filtro) }),
    );
  }

  function desenha() {
    const estado = feira.estado;
    const limite = estado.limite ?? 0;
    poeTexto(contador, `Seus anúncios ${estado.meus ?? 0}/${limite}`);
    contador.classList.toggle('cheio', (estado.meus ?? 0) >= limite);
    poeTexto(aReceber, estado.aReceber > 0 ? `${estado.aReceber} venda(s) a receber no personagem que anunciou` : '');
    if (estado.versao !== versaoDesenhada) {
      versaoDesenhada = estado.versao;
      reconstroi(estado);
      // Which answer the list shows: a test (or a curious player) can tell a fresh list from the last.
      lista.dataset.versao = String(versaoDesenhada);
    }
    const ouro = jogo.inv?.ouro ?? 0;
    for (const l of linhas) {
      poeTexto(l.restante, formataRestante(feira.restante(l.anuncio)));
      const saindo = enviando.has(l.anuncio.id);
      l.botao.classList.toggle('enviando', saindo);
      if (l.anuncio.minha) {
        l.botao.disabled = saindo;
        continue;
      }
      const b = botaoDeCompra(l.preco, ouro, saindo);
      l.botao.disabled = b.desabilitado;
      poeAtributo(l.botao, 'title', b.titulo);
    }
  }

  anunciar.addEventListener('click', () =>
    escolheItemParaAnunciar(jogo, {
      feira,
      aoAnunciar: (item, preco) => {
        tela.avisa(SUCESSO.anuncio(item.nome, preco));
        consulta();
      },
    }));
  atualizar.addEventListener('click', consulta);
  for (const c of [slot, raridade, ordem, meus]) c.addEventListener('change', consulta);
  busca.addEventListener('input', () => {
    clearTimeout(espera);
    espera = setTimeout(consulta, ESPERA_DA_BUSCA_MS);
  });

  return {
    raiz,
    desenha,
    consulta,
    /** Drops a search still waiting for its keystroke pause. */
    para() {
      clearTimeout(espera);
      espera = null;
    },
  };
}
