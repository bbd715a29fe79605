// The hunt analyser below the strip during a hunt: the session's totals and hourly rates, the
// experience-per-hour chart of the last ten minutes and what dropped and died. It refreshes four
// times a second, so the two lists are rebuilt only when their content changed and the chart,
// which gains a sample every 5 s, only when its samples or its width did.
import { abrevia, linhasInimigos, linhasRaridade, resumo } from '../game/hunt-analyser.js';
import { el, poeTexto } from './dom.js';

const ALTURA_DO_GRAFICO = 34;
const LARGURA_SEM_LAYOUT = 300;
const COR_DO_FUNDO = '#0f0c13';
const COR_DA_AREA = '#3f6ea344';
const COR_DA_LINHA = '#6f9bd1';
const COR_DO_ULTIMO = '#a9c8ec';

const taxaPorHora = (n) => `${abrevia(n)}/h`;
const taxaPorSegundo = (n) => `${abrevia(n)}/s`;

// Label, colour, value and rate of each cell, from the session summary.
const CELULAS = [
  ['Experiencia', '#6f9bd1', (r) => abrevia(r.xp), (r) => taxaPorHora(r.xpHora)],
  ['Ouro', '#e3a44b', (r) => abrevia(r.ouro), (r) => taxaPorHora(r.ouroHora)],
  ['Abates', '#d1466f', (r) => abrevia(r.kills), (r) => taxaPorHora(r.killsHora)],
  ['Baus', '#c8b28a', (r) => abrevia(r.baus), (r) => taxaPorHora(r.bausHora)],
  ['Dano dado', '#e07a7a', (r) => abrevia(r.dano), (r) => taxaPorSegundo(r.dps)],
  ['Dano levado', '#8b6f9c', (r) => abrevia(r.danoRecebido), (r) => taxaPorSegundo(r.dpsRecebido)],
  ['Cura', '#7bb06a', (r) => abrevia(r.cura), () => ''],
  ['Mortes', '#9b8b9c', (r) => String(r.mortes), (r) => `${r.equipados} equip.`],
];

/**
 * The eight cells of a session summary (`resumo`), in panel order.
 * @param {ReturnType<typeof resumo>} r
 * @returns {{rotulo: string, cor: string, valor: string, taxa: string}[]}
 */
export function celulasDoResumo(r) {
  return CELULAS.map(([rotulo, cor, valor, taxa]) => ({ rotulo, cor, valor: valor(r), taxa: taxa(r) }));
}

/**
 * Where the chart's samples sit on a canvas of `largura` × `altura`: spread across the width
 * one pixel in from each side, scaled to the largest sample (at least 1). Fewer than two samples
 * draw no line: null.
 * @param {number[]} amostras experience per hour, oldest first
 * @returns {{x: number, y: number}[] | null}
 */
export function pontosDoGrafico(amostras, largura, altura) {
  const n = Array.isArray(amostras) ? amostras.length : 0;
  if (n < 2) return null;
  const max = Math.max(1, ...amostras);
  return amostras.map((v, i) => ({
    x: (i / (n - 1)) * (largura - 2) + 1,
    y: altura - 2 - (v / max) * (altura - 5),
  }));
}

/**
 * Paints the chart on `canvas`, 34 pixels high and `largura` wide (by default as wide as it is
 * displayed, 300 before it has a layout): the background, and with two samples or more the
 * filled line and its last point.
 * @param {HTMLCanvasElement} canvas
 * @param {number[]} amostras
 * @param {number} [largura]
 */
export function desenhaGrafico(canvas, amostras, largura = Math.round(canvas.clientWidth ?? 0) || LARGURA_SEM_LAYOUT) {
  // Writing the size clears the canvas even when it is unchanged, so only a new size is written.
  if (canvas.width !== largura) canvas.width = largura;
  if (canvas.height !== ALTURA_DO_GRAFICO) canvas.height = ALTURA_DO_GRAFICO;
  const ctx = canvas.getContext('2d');
  ctx.fillStyle = COR_DO_FUNDO;
  ctx.fillRect(0, 0, largura, ALTURA_DO_GRAFICO);
  const pontos = pontosDoGrafico(amostras, largura, ALTURA_DO_GRAFICO);
  if (!pontos) return;
  const ultimo = pontos.at(-1);
  ctx.beginPath();
  ctx.moveTo(pontos[0].x, ALTURA_DO_GRAFICO);
  for (const p of pontos) ctx.lineTo(p.x, p.y);
  ctx.lineTo(ultimo.x, ALTURA_DO_GRAFICO);
  ctx.closePath();
  ctx.fillStyle = COR_DA_AREA;
  ctx.fill();
  ctx.beginPath();
  pontos.forEach((p, i) => (i === 0 ? ctx.moveTo(p.x, p.y) : ctx.lineTo(p.x, p.y)));
  ctx.strokeStyle = COR_DA_LINHA;
  ctx.lineWidth = 1;
  ctx.stroke();
  ctx.fillStyle = COR_DO_ULTIMO;
  ctx.fillRect(largura - 3, ultimo.y - 2, 3, 3);
}

// Colours come from the rules' tables, never from a player.
const naCor = (cor) => (cor ? { style: `color: ${cor}` } : {});

const linhaDaLista = (nome, valor, cor) =>
  el('li', { class: 'an-linha' }, [el('span', { class: 'an-nome', texto: nome, ...naCor(cor) }), el('b', { texto: valor })]);

/** A titled list that rewrites its lines only when they differ from the ones shown. */
function criaLista(titulo, vazia) {
  const lista = el('ul', { class: 'an-lista-linhas' });
  const caixa = el('div', { class: 'an-lista' }, [el('h4', { class: 'an-titulo', texto: titulo }), lista]);
  let mostrada = null;
  return {
    caixa,
    /** @param {{nome: string, valor: string, cor?: string}[]} linhas */
    poe(linhas) {
      const chave = JSON.stringify(linhas);
      if (chave === mostrada) return;
      mostrada = chave;
      if (linhas.length === 0) lista.replaceChildren(el('li', { class: 'an-vazia', texto: vazia }));
      else lista.replaceChildren(...linhas.map((l) => linhaDaLista(l.nome, l.valor, l.cor)));
    },
  };
}

/**
 * Builds the analyser in `host`; `desenha()` shows the current session of `jogo.hunt`.
 * @param {HTMLElement} host
 * @param {object} jogo the page's game record (`zerarSessao` asks the server for a new session)
 */
export function createAnalyser(host, jogo) {
  const tempo = el('b', { class: 'an-tempo', texto: '0:00' });
  const zerar = el('button', { type: 'button', class: 'btn-mini', texto: 'Zerar sessao' });
  zerar.addEventListener('click', () => jogo.zerarSessao?.());

  const celulas = CELULAS.map(([rotulo, cor]) => {
    const valor = el('b', { class: 'an-valor', texto: '0' });
    const taxa = el('small', { class: 'an-taxa' });
    const caixa = el('div', { class: 'an-celula' }, [el('span', { class: 'an-rotulo', texto: rotulo, ...naCor(cor) }), valor, taxa]);
    return { caixa, valor, taxa };
  });
  const grafico = el('canvas', { class: 'an-grafico', height: ALTURA_DO_GRAFICO });
  const raridades = criaLista('Loot por raridade', 'nenhum bau ainda');
  const inimigos = criaLista('Abates', 'nenhum abate ainda');

  host.replaceChildren(
    el('div', { class: 'analise' }, [
      el('div', { class: 'an-topo' }, [el('span', { class: 'rotulo', texto: 'Sessao' }), tempo, el('span', { class: 'an-espaco' }), zerar]),
      el('div', { class: 'an-celulas' }, celulas.map((c) => c.caixa)),
      el('div', { class: 'an-baixo' }, [
        el('div', { class: 'an-curva' }, [grafico, el('small', { class: 'an-legenda', texto: 'xp/h nos ultimos 10 min' })]),
        raridades.caixa,
        inimigos.caixa,
      ]),
    ]),
  );

  // The chart's displayed width, 0 while the pane is hidden (the "Registro" tab, or at home).
  // It is taken when the layout reports a new size, so drawing never forces a layout, and a pane
  // shown again is drawn at once.
  let largura = 0;
  let graficoPintado = null;
  new ResizeObserver(() => {
    largura = grafico.clientWidth;
    desenha();
  }).observe(grafico);

  function pintaGrafico(amostras = []) {
    const chave = `${largura}|${amostras.length}|${amostras[0]}|${amostras.at(-1)}`;
    if (chave === graficoPintado) return;
    graficoPintado = chave;
    desenhaGrafico(grafico, amostras, largura);
  }

  function desenha() {
    if (largura === 0) return;
    const h = jogo.hunt;
    const r = resumo(h);
    poeTexto(tempo, r.tempo);
    celulasDoResumo(r).forEach((c, i) => {
      poeTexto(celulas[i].valor, c.valor);
      poeTexto(celulas[i].taxa, c.taxa);
    });
    raridades.poe(linhasRaridade(h).map((l) => ({ nome: l.nome, valor: String(l.n), cor: l.cor })));
    inimigos.poe(linhasInimigos(h).map((l) => ({ nome: l.nome, valor: String(l.kills) })));
    pintaGrafico(Array.isArray(h?.historicoXp) ? h.historicoXp : undefined);
  }

  return { desenha };
}
