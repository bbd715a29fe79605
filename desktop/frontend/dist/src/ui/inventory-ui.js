// The equipment tab: paperdoll, backpack and jewel cells. The cells are built once and kept,
// so the keyboard focus survives a redraw; a redraw repaints only the cells whose item changed.
// Every action is a command; the tab only draws the state it receives.
import { makeCanvas } from '../art/canvas.js';
import { totalStats, gearScore } from '../game/equipment-stats.js';
import { emCasa } from '../game/hideout.js';
import { BACKPACK_SIZE, backpackCapacity, equipFromBackpack, itensCarregados, unequip } from '../game/inventory.js';
import { PAPERDOLL } from '../game/items.js';
import { JOIA_IDS, JOIAS, PACK_DE_JOIAS } from '../game/jewels.js';
import { el, poeAtributo, poeTexto } from './dom.js';
import { BAG_PX, estadoDaCelula, marcaDeJoia, pintaCelula, pintaJoia, SLOT_PX } from './item-cells.js';
import { abreMenuItem, ligaMenu } from './item-menu.js';
import { configuraFicha, corDoItem, nomeDoSlot, preencheFicha } from './item-sheet.js';
import { anunciarItem, inspecionarItem } from './item-windows.js';
import { estoqueDoJogo, opcoesDaJoia, opcoesDaMochila, opcoesDoEquipado } from './inventory-menus.js';
import { escondeDica, ligaDica } from './tooltip.js';

const DICA_EQUIPADO = 'clique desequipa · botão direito: opções';
const DICA_MOCHILA = 'clique equipa · botão direito: opções';

// Class per state of `estadoDaCelula`.
const CLASSES_DE_ESTADO = {
  cheia: 'cheia', inativa: 'inativa', faltaRequisito: 'falta-req', brilha: 'brilha', sobra: 'sobra',
};

/** The header's line of active totals: attack with the chest's damage bonus, defence, life. */
export function linhaDeTotais(inv, atributos) {
  const t = totalStats(inv, atributos);
  const bonus = t.dmgBonus > 0 ? ` (+${Math.round(t.dmgBonus * 100)}%)` : '';
  return `ATQ ${Math.round(t.dmg)}${bonus} · DEF ${Math.round(t.arm)} · VIDA ${Math.round(t.hp)}`;
}

/** The backpack title: what happens to it now, then carried/places. */
export function tituloDaMochila(inv, local) {
  const aviso = local === 'dungeon' ? 'Mochila · perdida ao morrer' : 'Mochila · Shift + clique guarda';
  return `${aviso} - ${itensCarregados(inv)}/${backpackCapacity(inv)} espacos`;
}

/** The hover text of a jewel cell, three lines. */
export function dicaDaJoia(tipo, soltas, packs) {
  const joia = JOIAS[tipo];
  const pacotes = packs > 0 ? ` · ${packs} pack(s) de ${PACK_DE_JOIAS}` : '';
  return [
    `${joia.nome} ×${soltas}${pacotes}`,
    `Sobe o item até +${joia.ate}. Arraste até uma arma ou peça de armadura (só em casa).`,
    'Botão direito: empacotar ou desmontar pack.',
  ].join('\n');
}

/**
 * @param {HTMLElement} host
 * @param {object} jogo the game record; without `command` (previews) clicks apply locally
 * @returns {{desenha: () => void}}
 */
export function createInventoryUI(host, jogo) {
  configuraFicha({ classe: () => jogo.cls, atributos: () => jogo.heroi?.attr });
  let arrastando = null;

  const local = () => jogo.hideout?.location;
  const itemDe = (lugar) => (lugar.slot ? jogo.inv.equipado[lugar.slot] : jogo.inv.mochila[lugar.index]) ?? null;
  const alvoDe = (lugar) => (lugar.slot ? { origem: 'equipado', slot: lugar.slot } : { origem: 'mochila', index: lugar.index });
  const manda = (acao, args) => jogo.command?.(acao, args);
  const acoes = {
    manda,
    inspeciona: (item) => inspecionarItem(item),
    anuncia: (lugar) => anunciarItem(jogo, lugar),
  };

  function clica(lugar, ev) {
    if (!itemDe(lugar)) return;
    escondeDica();
    if (jogo.command) {
      if (lugar.slot) manda('unequip', { slot: lugar.slot });
      else manda(ev.shiftKey ? 'deposit' : 'equip', { index: lugar.index });
      return;
    }
    if (lugar.slot) unequip(jogo.inv, lugar.slot);
    else if (!ev.shiftKey) equipFromBackpack(jogo.inv, lugar.index, jogo.cls, jogo.heroi?.attr);
    desenha();
  }

  function abreMenu(lugar, ev) {
    const item = itemDe(lugar);
    if (!item) return;
    const opcoes = lugar.slot ? opcoesDoEquipado(jogo, lugar.slot, acoes) : opcoesDaMochila(jogo, lugar.index, acoes);
    abreMenuItem(ev, { titulo: item.nome, cor: corDoItem(item) }, opcoes);
  }

  const limpaMarcas = (botao) => botao.classList.remove('alvo-joia', 'joia-recusada');

  function criaCelula(px, lugar) {
    const { canvas, ctx } = makeCanvas(px, px);
    const botao = el('button', { type: 'button', class: 'celula' }, [canvas]);
    if (lugar.slot) botao.dataset.slot = lugar.slot;
    else botao.dataset.index = String(lugar.index);
    const celula = { botao, ctx, px, lugar, slot: lugar.slot, pintada: null };

    botao.addEventListener('click', (ev) => clica(lugar, ev));
    ligaMenu(botao, (ev) => abreMenu(lugar, ev));
    ligaDica(botao, () => {
      const item = itemDe(lugar);
      if (!item || arrastando) return null;
      return [
        preencheFicha(el('div'), item, { arte: 64 }),
        el('div', { class: 'dica-nota', texto: lugar.slot ? DICA_EQUIPADO : DICA_MOCHILA }),
      ];
    });

    // A dragged jewel marks the cells whose item takes jewels; only an allowed one takes the drop.
    const marca = (ev) => {
      if (!arrastando) return '';
      const m = marcaDeJoia(itemDe(lugar), arrastando, jogo.joias, emCasa(jogo));
      botao.classList.toggle('alvo-joia', m === 'alvo');
      botao.classList.toggle('joia-recusada', m === 'recusada');
      if (m === 'alvo') {
        ev.preventDefault();
        ev.dataTransfer.dropEffect = 'copy';
      }
      return m;
    };
    botao.addEventListener('dragenter', marca);
    botao.addEventListener('dragover', marca);
    botao.addEventListener('dragleave', () => limpaMarcas(botao));
    botao.addEventListener('drop', (ev) => {
      const tipo = arrastando;
      const m = marca(ev);
      limpaMarcas(botao);
      if (m === 'alvo') manda('applyJewel', { tipo, ...alvoDe(lugar) });
    });
    return celula;
  }

  function atualizaCelula(celula, item, estado) {
    const { botao, lugar } = celula;
    pintaCelula(celula, item);
    for (const [chave, classe] of Object.entries(CLASSES_DE_ESTADO)) botao.classList.toggle(classe, estado[chave]);
    if (botao.hidden !== estado.escondida) botao.hidden = estado.escondida;
    poeAtributo(botao, 'style', item ? `--cor: ${corDoItem(item)}` : null);
    const slot = lugar.slot ? nomeDoSlot(lugar.slot) : null;
    if (slot) poeAtributo(botao, 'title', slot);
    poeAtributo(botao, 'aria-label', item ? (slot ? `${slot}: ${item.nome}` : item.nome) : (slot ?? 'vazio'));
  }

  function criaCelulaDeJoia(tipo) {
    const { canvas, ctx } = makeCanvas(BAG_PX, BAG_PX);
    const botao = el('button', { type: 'button', class: 'celula celula-joia', draggable: true }, [canvas]);
    botao.dataset.joia = tipo;
    botao.style.setProperty('--cor', JOIAS[tipo].cor);
    const soltas = () => estoqueDoJogo(jogo).soltas[tipo];

    botao.addEventListener('dragstart', (ev) => {
      if (soltas() < 1) {
        ev.preventDefault();
        return;
      }
      ev.dataTransfer.setData('text/plain', JOIAS[tipo].nome);
      ev.dataTransfer.effectAllowed = 'copy';
      escondeDica();
      arrastando = tipo;
    });
    botao.addEventListener('dragend', () => {
      arrastando = null;
      for (const c of [...slots, ...mochila]) limpaMarcas(c.botao);
    });
    ligaMenu(botao, (ev) => {
      const joia = JOIAS[tipo];
      abreMenuItem(ev, { titulo: `${joia.nome} ×${soltas()}`, cor: joia.cor }, opcoesDaJoia(jogo, tipo, manda));
    });
    return { botao, ctx, tipo, pintada: null };
  }

  function atualizaJoia(celula, soltas, packs) {
    const pintura = `${soltas}:${packs}`;
    if (celula.pintada !== pintura) {
      celula.pintada = pintura;
      pintaJoia(celula.ctx, BAG_PX, celula.tipo, soltas, packs);
    }
    celula.botao.classList.toggle('cheia', soltas > 0 || packs > 0);
    celula.botao.classList.toggle('sem-soltas', soltas === 0);
    poeAtributo(celula.botao, 'title', dicaDaJoia(celula.tipo, soltas, packs));
  }

  const slots = PAPERDOLL.flat().map((slot) => criaCelula(SLOT_PX, { slot }));
  const mochila = [];
  const joias = JOIA_IDS.map(criaCelulaDeJoia);
  const gs = el('b', { class: 'inv-gs' });
  const totais = el('span', { class: 'inv-totais' });
  const tituloMochila = el('div', { class: 'inv-titulo' });
  const grade = el('div', { class: 'inv-mochila' });

  const painel = el('div', { class: 'inv' }, [
    el('div', { class: 'inv-cabeca' }, [el('span', { class: 'inv-rotulo', texto: 'Equipamento' }), gs, totais]),
    el('div', { class: 'inv-boneco' }, slots.map((c) => c.botao)),
    tituloMochila,
    grade,
    el('div', { class: 'inv-titulo', texto: 'Joias · arraste até arma ou armadura' }),
    el('div', { class: 'inv-joias' }, joias.map((c) => c.botao)),
  ]);
  // The page's own menu never opens over the tab, empty cells included.
  painel.addEventListener('contextmenu', (ev) => ev.preventDefault());
  host.replaceChildren(painel);

  function desenha() {
    const inv = jogo.inv;
    const atributos = jogo.heroi?.attr;
    poeTexto(gs, String(gearScore(inv)));
    poeTexto(totais, linhaDeTotais(inv, atributos));
    for (const c of slots) {
      const item = itemDe(c.lugar);
      atualizaCelula(c, item, estadoDaCelula(item, { equipado: true, atributos }));
    }

    const lugares = Math.max(BACKPACK_SIZE, inv.mochila.length);
    while (mochila.length < lugares) {
      const c = criaCelula(BAG_PX, { index: mochila.length });
      mochila.push(c);
      grade.append(c.botao);
    }
    while (mochila.length > lugares) mochila.pop().botao.remove();
    const capacidade = backpackCapacity(inv);
    mochila.forEach((c, index) => {
      const item = itemDe(c.lugar);
      atualizaCelula(c, item, estadoDaCelula(item, { index, capacidade, atributos }));
    });
    poeTexto(tituloMochila, tituloDaMochila(inv, local()));

    const { soltas, packs } = estoqueDoJogo(jogo);
    for (const c of joias) atualizaJoia(c, soltas[c.tipo], packs[c.tipo]);
  }

  desenha();
  return { desenha };
}
