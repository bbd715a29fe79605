// The item sheet: the one text of an item, shared by the tooltip, the inspection window, the
// market and the arena showcase so that they never disagree. Names may come from other players,
// so every part enters the page as text.
import { drawIcon } from '../art/item-icons.js';
import { makeCanvas } from '../art/canvas.js';
import { classeDe } from '../game/classes.js';
import { linhasDoItem, NIVEL_DE_BRILHO, NIVEL_MAX_ITEM, nivelDoItem } from '../game/enhancement.js';
import { bagCapacity, optionLimit } from '../game/item-limits.js';
import { podeEquipar, RARITIES, SLOTS } from '../game/items.js';
import { armorMaterial } from '../game/materials.js';
import { faltaRequisito, nomeAtributo, textoFalta } from '../game/requirements.js';
import { proprio } from '../game/table.js';
import { el } from './dom.js';

export const COR_TEM = '#7bd88f';
export const COR_FALTA = '#ef6b6b';
export const COR_UNICA = '#9fd8ff';

const nada = () => undefined;
let classeAtiva = nada;
let atributosDoHeroi = nada;

/**
 * Tells the sheet whose class and attributes it judges the item against. Until then both are
 * unknown: no class is refused and requirements are read against the starting attributes.
 * @param {{classe?: () => string|undefined, atributos?: () => object|undefined}} fontes
 */
export function configuraFicha({ classe = nada, atributos = nada } = {}) {
  classeAtiva = classe;
  atributosDoHeroi = atributos;
}

/**
 * One line of the sheet: a class for its style, an optional colour and its parts, each with an
 * optional colour of its own.
 * @typedef {{classe: string, cor?: string, partes: {texto: string, cor?: string}[]}} LinhaDaFicha
 */

const linha = (classe, texto, cor) => ({ classe, ...(cor ? { cor } : {}), partes: [{ texto }] });

/** The slot's name, else its id. */
export const nomeDoSlot = (slot) => proprio(SLOTS, slot)?.nome ?? String(slot ?? '');

/**
 * The sheet's lines for an item, judged against `classe` and `atributos`.
 * @param {import('../game/items.js').Item} item
 * @param {{classe?: string, atributos?: object}} [heroi] by default the configured ones
 * @returns {LinhaDaFicha[]}
 */
export function linhasDaFicha(item, { classe = classeAtiva(), atributos = atributosDoHeroi() } = {}) {
  const nivel = nivelDoItem(item);
  const brilha = nivel >= NIVEL_DE_BRILHO;
  const linhas = [
    linha(`ficha-nome${brilha ? ' brilhando' : ''}`, nivel > 0 ? `${item.nome} +${nivel}` : item.nome, item.rar?.cor),
    linha('ficha-tipo', `${nomeDoSlot(item.slot)} · ${item.rar?.nome ?? ''}`),
  ];
  if (nivel > 0) {
    linhas.push(
      linha(
        'ficha-aprimorado',
        `Aprimorado +${nivel}/${NIVEL_MAX_ITEM} · base +${4 * nivel}% · opções +${nivel}%${brilha ? ' · brilhando' : ''}`,
      ),
    );
  }
  if (item.unico) linhas.push(linha('ficha-unica', 'Peça única · só cai de chefe', COR_UNICA));
  if (item.classes?.length) {
    const partes = [{ texto: `Classe: ${item.classes.map((c) => classeDe(c).nome).join(' / ')}` }];
    if (classe && !podeEquipar(item, classe)) partes.push({ texto: ' (nao serve na sua)', cor: COR_FALTA });
    linhas.push({ classe: 'ficha-classe', partes });
  }
  const requisitos = Object.entries(item.req ?? {});
  if (requisitos.length > 0) {
    const falta = faltaRequisito(item, atributos);
    const partes = [{ texto: 'Requer: ' }];
    requisitos.forEach(([id, n], i) => {
      if (i > 0) partes.push({ texto: ' · ' });
      partes.push({ texto: `${nomeAtributo(id)} ${n}`, cor: falta.some((f) => f.attr === id) ? COR_FALTA : COR_TEM });
    });
    linhas.push({ classe: 'ficha-requisito', partes });
    if (falta.length > 0) linhas.push(linha('ficha-falta', `Falta ${textoFalta(falta)}`, COR_FALTA));
  }
  const material = armorMaterial(item);
  if (material) {
    linhas.push(linha('ficha-material', `${material.nome} · ${material.papel}`, material.cor));
    linhas.push(linha('ficha-descricao', material.descricao));
    linhas.push(
      linha(
        'ficha-descricao',
        material.dano > 0 ? `+${Math.round(material.dano * 100)}% de dano físico e elemental` : 'Prioridade: defesa',
      ),
    );
  }
  if (item.slot === 'backpack') linhas.push(linha('ficha-descricao', `${bagCapacity(item)} espaços totais`));
  const opcoes = (item.linhas ?? []).filter((l) => !l.base && !l.unico).length;
  linhas.push(linha('ficha-opcoes', `Opções: ${opcoes}/${optionLimit(item.slot)}`));
  for (const l of linhasDoItem(item)) {
    linhas.push(linha('ficha-stat', `${l.nome} +${l.valor}`, l.unico ? COR_UNICA : undefined));
  }
  linhas.push(linha('ficha-valor', `valor ${item.valor ?? 0} · score ${Math.round(item.score ?? 0)}`));
  return linhas;
}

/**
 * A new element with a class and a text.
 * @param {string} tag
 * @param {string} [classe]
 * @param {string} [texto]
 * @returns {HTMLElement}
 */
export const elem = (tag, classe, texto) => el(tag, { ...(classe && { class: classe }), ...(texto != null && { texto }) });

/**
 * A px × px canvas: the rarity colour, faint, behind the item's icon.
 * @returns {HTMLCanvasElement}
 */
export function iconeDoItem(item, px) {
  const { canvas, ctx } = makeCanvas(px, px);
  desenhaItem(ctx, item, px);
  return canvas;
}

/** Paints the item's faint rarity background and its icon over a px × px square at the origin. */
export function desenhaItem(ctx, item, px) {
  ctx.fillStyle = `${corDoItem(item)}22`;
  ctx.fillRect(0, 0, px, px);
  drawIcon(ctx, item, 0, 0, px);
}

/** The item's rarity colour; an item without one is drawn as Common. */
export const corDoItem = (item) => item?.rar?.cor ?? RARITIES[0].cor;

/**
 * Fills `caixa` with the item's sheet.
 * @param {HTMLElement} caixa
 * @param {import('../game/items.js').Item} item
 * @param {{arte?: number}} [opcoes] size of the art in pixels, 0 for none
 * @returns {HTMLElement} `caixa`
 */
export function preencheFicha(caixa, item, { arte = 64 } = {}) {
  caixa.classList.add('ficha');
  caixa.replaceChildren();
  if (arte > 0) {
    const icone = iconeDoItem(item, arte);
    icone.className = 'ficha-arte';
    caixa.append(icone);
  }
  const cor = (c) => (c ? { style: `color: ${c}` } : {});
  for (const l of linhasDaFicha(item)) {
    const partes = l.partes.map((p) => (p.cor ? el('span', { texto: p.texto, ...cor(p.cor) }) : p.texto));
    caixa.append(el('div', { class: l.classe, ...cor(l.cor) }, partes));
  }
  return caixa;
}
