// The hideout panel below the strip while the character is at home: the account's chest, the
// last hunt's outcome and the home's furniture. Every change is a server command; the panel
// redraws when the shell sees its signature change.
import { emCasa, POSICOES_DE_MOVEIS, TAMANHO_DO_BAU } from '../game/hideout.js';
import { backpackCapacity, itensCarregados } from '../game/inventory.js';
import { el, poeAtributo, poeTexto } from './dom.js';
import { pintaCelula } from './item-cells.js';
import { abreMenuItem, ligaMenu } from './item-menu.js';
import { corDoItem } from './item-sheet.js';
import { anunciarItem, inspecionarItem } from './item-windows.js';

const ICONE = 32;
const PECAS = [
  ['chest', 'Baú'],
  ['bed', 'Cama'],
  ['fire', 'Lareira'],
];
const DICA =
  'Clique retira para a mochila; botão direito inspeciona ou anuncia na feira. Equipamentos e baú ficam seguros ao morrer.';

const lugaresDoBau = (casa) => Array.from({ length: TAMANHO_DO_BAU }, (_, i) => casa?.chest?.[i] ?? null);

/**
 * Whether "Guardar mochila no baú" can move anything: the backpack holds an item and the
 * chest has an empty place.
 */
export function podeGuardarMochila(inv, casa) {
  return itensCarregados(inv) > 0 && lugaresDoBau(casa).includes(null);
}

/** The tooltip and accessible name of chest place `i`. */
export function textoDoLugar(item, i) {
  return item ? `${item.nome} · ${item.rar?.nome} · clique retira · botão direito: opções` : `Espaço ${i + 1} vazio`;
}

/**
 * Builds the panel in `host`; `draw()` shows the hideout of `game` (and hides the panel away
 * from home).
 * @param {HTMLElement} host
 * @param {object} game the page's game record
 */
export function createHideoutUI(host, game) {
  const contagem = el('span', { class: 'casa-contagem' });
  const resultado = el('p', { class: 'casa-resultado' });
  const guardar = el('button', { type: 'button', class: 'principal', texto: 'Guardar mochila no baú' });
  const ambiente = el('button', { type: 'button', texto: 'Pausar ambiente', 'aria-pressed': 'false' });
  guardar.addEventListener('click', () => game.command('depositAll'));
  ambiente.addEventListener('click', () => {
    // The home scene reads this flag every frame; it is the page's own and never saved.
    game.homeMotionPaused = !game.homeMotionPaused;
    ambiente.textContent = game.homeMotionPaused ? 'Retomar ambiente' : 'Pausar ambiente';
    ambiente.setAttribute('aria-pressed', String(game.homeMotionPaused));
  });

  const lugares = Array.from({ length: TAMANHO_DO_BAU }, (_, i) => {
    const canvas = el('canvas', { width: ICONE, height: ICONE });
    const botao = el('button', { type: 'button', class: 'casa-lugar' }, [canvas]);
    botao.addEventListener('click', () => retira(i));
    ligaMenu(botao, (ev) => abreMenu(ev, i));
    return { botao, ctx: canvas.getContext('2d'), px: ICONE, pintada: null };
  });

  const moveis = PECAS.map(([peca, nome]) => {
    const escolha = el(
      'select',
      { 'aria-label': `Posição: ${nome}` },
      Array.from({ length: POSICOES_DE_MOVEIS }, (_, p) => el('option', { value: String(p), texto: String(p + 1) })),
    );
    escolha.addEventListener('change', () => game.command('furniture', { item: peca, position: Number(escolha.value) }));
    // While it had the focus the player's choice stood; afterwards the stored place shows again.
    escolha.addEventListener('blur', () => mostraPosicao(peca, escolha));
    return { peca, escolha, caixa: el('label', { class: 'casa-movel' }, [nome, escolha]) };
  });

  const grade = el('div', { class: 'casa-grade' }, lugares.map((l) => l.botao));
  // The page's own menu never opens over the chest, empty places included.
  grade.addEventListener('contextmenu', (ev) => ev.preventDefault());

  host.replaceChildren(
    el('div', { class: 'casa' }, [
      el('div', { class: 'casa-topo' }, [el('h3', { class: 'casa-titulo', texto: 'HIDEOUT · SUA CASA' }), contagem]),
      resultado,
      el('div', { class: 'casa-corpo' }, [
        el('div', { class: 'casa-bau' }, [
          grade,
          el('p', { class: 'casa-dica', texto: DICA }),
        ]),
        el('div', { class: 'casa-lado' }, [
          el('div', { class: 'casa-botoes' }, [guardar, ambiente]),
          el('p', { class: 'casa-dica', texto: 'Shift + clique na mochila guarda um item.' }),
          el('div', { class: 'casa-moveis' }, [
            el('span', { class: 'rotulo', texto: 'Organizar casa' }),
            ...moveis.map((m) => m.caixa),
          ]),
        ]),
      ]),
    ]),
  );

  const mochilaCheia = () => itensCarregados(game.inv) >= backpackCapacity(game.inv);

  function retira(i) {
    if (game.hideout?.chest?.[i]) game.command('withdraw', { index: i });
  }

  function abreMenu(ev, i) {
    const item = game.hideout?.chest?.[i];
    if (!item) return;
    const cheia = mochilaCheia();
    abreMenuItem(ev, { titulo: item.nome, cor: corDoItem(item) }, [
      { rotulo: 'Inspecionar item', acao: () => inspecionarItem(item) },
      { rotulo: 'Anunciar item', acao: () => anunciarItem(game, { origem: 'bau', index: i }) },
      {
        rotulo: 'Retirar para a mochila',
        acao: () => retira(i),
        desabilitado: cheia,
        motivo: cheia ? 'mochila cheia' : undefined,
      },
    ]);
  }

  function mostraPosicao(peca, escolha) {
    const valor = String(game.hideout?.furniture?.[peca] ?? '');
    if (document.activeElement !== escolha && escolha.value !== valor) escolha.value = valor;
  }

  function pintaLugar(lugar, item, i) {
    const { botao } = lugar;
    pintaCelula(lugar, item);
    poeAtributo(botao, 'style', item ? `--cor: ${corDoItem(item)}` : null);
    botao.disabled = !item;
    botao.classList.toggle('cheio', Boolean(item));
    const texto = textoDoLugar(item, i);
    poeAtributo(botao, 'title', texto);
    poeAtributo(botao, 'aria-label', texto);
  }

  return {
    draw() {
      host.hidden = !emCasa(game);
      if (host.hidden) return;
      const casa = game.hideout;
      const bau = lugaresDoBau(casa);
      poeTexto(contagem, `BAÚ ${bau.filter(Boolean).length}/${TAMANHO_DO_BAU}`);
      poeTexto(resultado, casa.lastResult ?? '');
      guardar.disabled = !podeGuardarMochila(game.inv, casa);
      for (const { peca, escolha } of moveis) mostraPosicao(peca, escolha);
      bau.forEach((item, i) => pintaLugar(lugares[i], item, i));
    },
  };
}
