// The market screen over the whole client: the player market, selling to the merchant and the
// merchant's potions, one tab each. The shell opens it only at home and redraws it four times a
// second and on every state while it is open; the market itself is asked only while it shows.
import { numeroBR } from '../game/hunt-analyser.js';
import { el, poeTexto } from './dom.js';
import { ATUALIZA_MS, criaAbaAnuncios, SUCESSO } from './market-listings.js';
import { criaAbaVender } from './market-sell.js';
import { criaAbaMercador } from './market-shop.js';

const ABAS = [
  ['anuncios', 'Anúncios de itens'],
  ['vender', 'Vender'],
  ['mercador', 'Mercador'],
];

/** A tab's label: the listings tab also counts the player's listings, when there are any. */
export function rotuloDaAba(aba, nome, { meus, limite }) {
  return aba === 'anuncios' && meus > 0 ? `${nome} ${meus}/${limite}` : nome;
}

/**
 * Whether a redraw asks the market again: only for the listings tab on a visible page, once
 * `ATUALIZA_MS` have passed since the last request.
 */
export function deveConsultar({ aba, visivel, agora, ultima }) {
  return aba === 'anuncios' && visivel && agora - ultima > ATUALIZA_MS;
}

/**
 * Builds the screen in `host`. `jogo.feira` is the market snapshot.
 * @param {HTMLElement} host
 * @param {object} jogo the game record
 * @param {object} mercado the character's market record
 * @returns {{desenha: () => void, fechar: () => void, aberto: (v: boolean) => void}}
 */
export function createMarketUI(host, jogo, mercado) {
  const feira = jogo.feira;
  let aba = 'anuncios';
  let estaAberto = false;
  let ultimaConsulta = -Infinity;
  let status = { texto: '', erro: false };

  const avisa = (texto, erro = false) => {
    status = { texto, erro };
    desenha();
  };
  const tela = { avisa, consultou: () => (ultimaConsulta = Date.now()) };
  const anuncios = criaAbaAnuncios(jogo, feira, tela);
  const vender = criaAbaVender(jogo, mercado, {
    feira,
    avisa,
    aoAnunciar: (item, preco) => {
      avisa(SUCESSO.anuncio(item.nome, preco));
      anuncios.consulta();
    },
  });
  let mercador = null;
  const paineis = { anuncios, vender };

  const botoesDeAba = ABAS.map(([id, nome]) => {
    const b = el('button', { type: 'button', class: 'aba', role: 'tab', texto: nome, 'aria-selected': String(id === aba) });
    b.dataset.aba = id;
    b.addEventListener('click', () => mostraAba(id));
    return b;
  });
  const ouro = el('b', { class: 'mc-ouro' });
  const fechar = el('button', { type: 'button', class: 'btn-mini', texto: 'Fechar' });
  const statusLinha = el('p', { class: 'mc-status', role: 'status' });
  const corpo = el('div', { class: 'mc-corpo' }, [anuncios.raiz, vender.raiz]);

  host.replaceChildren(
    el('div', { class: 'mc-janela', role: 'dialog', 'aria-label': 'Mercado' }, [
      el('div', { class: 'mc-topo' }, [
        el('div', { class: 'abas mc-abas', role: 'tablist' }, botoesDeAba),
        el('span', { class: 'mc-espaco' }),
        el('span', { class: 'mc-ouro-rotulo', texto: 'OURO' }),
        ouro,
        fechar,
      ]),
      statusLinha,
      corpo,
    ]),
  );

  function mostraAba(id) {
    aba = id;
    if (id === 'mercador' && !mercador) {
      mercador = criaAbaMercador(jogo);
      paineis.mercador = mercador;
      corpo.append(mercador.raiz);
    }
    for (const b of botoesDeAba) b.setAttribute('aria-selected', String(b.dataset.aba === id));
    for (const [nome, p] of Object.entries(paineis)) p.raiz.hidden = nome !== id;
    if (id === 'anuncios' && estaAberto) anuncios.consulta();
    desenha();
  }

  function desenha() {
    const e = feira.estado;
    for (const [i, [id, nome]] of ABAS.entries()) poeTexto(botoesDeAba[i], rotuloDaAba(id, nome, e));
    poeTexto(ouro, numeroBR(jogo.inv?.ouro ?? 0));
    // A failed load speaks only while no message of an action is up.
    const s = status.texto ? status : { texto: e.carregado && e.erro ? e.erro : '', erro: true };
    poeTexto(statusLinha, s.texto);
    statusLinha.classList.toggle('mc-falha', s.erro && s.texto !== '');
    if (estaAberto && deveConsultar({ aba, visivel: document.visibilityState === 'visible', agora: Date.now(), ultima: ultimaConsulta })) {
      anuncios.consulta();
    }
    paineis[aba].desenha();
  }

  feira.ouvir(() => {
    if (estaAberto) desenha();
  });

  const ui = {
    desenha,
    // The shell puts its own closing here.
    fechar: () => {},
    aberto(v) {
      if (v === estaAberto) return;
      estaAberto = v;
      if (!v) {
        anuncios.para();
        return;
      }
      if (aba === 'anuncios') anuncios.consulta();
      desenha();
    },
  };
  fechar.addEventListener('click', () => ui.fechar());
  mostraAba(aba);
  return ui;
}
