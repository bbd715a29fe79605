// The cells of the equipment tab: how an item, an empty slot and a jewel stock are painted on a
// cell's canvas, and which states a cell shows. No page elements here, so both run in tests.
import { drawIcon } from '../art/item-icons.js';
import { JOIA_ART, joiaIcon } from '../art/jewel-art.js';
import { aceitaJoia, NIVEL_DE_BRILHO, nivelDoItem } from '../game/enhancement.js';
import { SLOTS } from '../game/items.js';
import { podeAplicar, tipoJoia } from '../game/jewels.js';
import { atendeRequisitos } from '../game/requirements.js';
import { proprio } from '../game/table.js';
import { corDoItem, desenhaItem } from './item-sheet.js';

export const SLOT_PX = 46;
export const BAG_PX = 40;

const FONTE_MONO = '"IBM Plex Mono", monospace';
const OPACIDADE_DO_FANTASMA = 0.14;

/** Paints a cell holding `item`: faint rarity colour, the icon, a rarity bar and its level. */
export function pintaItem(ctx, px, item) {
  ctx.clearRect(0, 0, px, px);
  desenhaItem(ctx, item, px);
  ctx.fillStyle = corDoItem(item);
  ctx.fillRect(0, px - 2, px, 2);
  const nivel = nivelDoItem(item);
  if (nivel === 0) return;
  const texto = `+${nivel}`;
  ctx.font = `bold ${Math.max(8, Math.round(px * 0.3))}px ${FONTE_MONO}`;
  ctx.textAlign = 'right';
  ctx.textBaseline = 'top';
  ctx.fillStyle = '#000000cc';
  ctx.fillText(texto, px - 1, 2);
  ctx.fillStyle = nivel >= NIVEL_DE_BRILHO ? '#fff1a8' : '#e6e0d0';
  ctx.fillText(texto, px - 2, 1);
}

/**
 * Paints a cell's canvas for `item` unless it already shows it: the item, else the ghost of the
 * cell's paperdoll `slot`, else nothing. The cell remembers what it shows in `pintada`.
 * @param {{ctx: CanvasRenderingContext2D, px: number, slot?: string, pintada?: string|null}} celula
 * @param {object|null} item
 */
export function pintaCelula(celula, item) {
  const pintura = item ? `${item.id}:${nivelDoItem(item)}:${corDoItem(item)}` : '';
  if (celula.pintada === pintura) return;
  celula.pintada = pintura;
  const { ctx, px, slot } = celula;
  if (item) pintaItem(ctx, px, item);
  else if (slot) pintaFantasma(ctx, px, slot);
  else ctx.clearRect(0, 0, px, px);
}

/** Paints an empty paperdoll cell: the slot's ghost icon, barely there. */
export function pintaFantasma(ctx, px, slot) {
  ctx.clearRect(0, 0, px, px);
  const icone = proprio(SLOTS, slot)?.icone;
  if (!icone) return;
  ctx.save();
  ctx.globalAlpha = OPACIDADE_DO_FANTASMA;
  drawIcon(ctx, icone, 0, 0, px);
  ctx.restore();
}

// Counts are outlined so they read over the bright crystal.
function contorna(ctx, texto, x, y, cor) {
  ctx.lineJoin = 'round';
  ctx.lineWidth = 3;
  ctx.strokeStyle = '#000';
  ctx.strokeText(texto, x, y);
  ctx.fillStyle = cor;
  ctx.fillText(texto, x, y);
}

/** Paints a jewel cell: the jewel's art (greyed with none at all), the loose count and the packs. */
export function pintaJoia(ctx, px, tipo, soltas, packs) {
  ctx.clearRect(0, 0, px, px);
  const margem = Math.round((px - JOIA_ART) / 2);
  ctx.drawImage(joiaIcon(tipo, soltas === 0 && packs === 0), margem, margem + 2, JOIA_ART, JOIA_ART);
  ctx.font = `bold 13px ${FONTE_MONO}`;
  ctx.textAlign = 'right';
  ctx.textBaseline = 'top';
  contorna(ctx, String(soltas), px - 2, 1, soltas > 0 ? '#fff' : '#8a8494');
  if (packs > 0) {
    ctx.font = `bold 9px ${FONTE_MONO}`;
    ctx.textAlign = 'left';
    ctx.textBaseline = 'bottom';
    contorna(ctx, `${packs}P`, 2, px - 1, tipoJoia(tipo).cor);
  }
}

/**
 * The states a cell shows (the panel turns each true one into a class).
 * @param {object|null} item
 * @param {{equipado?: boolean, index?: number, capacidade?: number, atributos?: object}} lugar a
 *   worn slot (`equipado`) or a backpack place (`index` against the bag's `capacidade`)
 * @returns {{cheia: boolean, inativa: boolean, faltaRequisito: boolean, brilha: boolean, sobra: boolean, escondida: boolean}}
 */
export function estadoDaCelula(item, { equipado = false, index = 0, capacidade = Infinity, atributos } = {}) {
  const alemDaMochila = !equipado && index >= capacidade;
  const atende = !item || atendeRequisitos(item, atributos);
  return {
    cheia: !!item,
    inativa: equipado && !atende,
    faltaRequisito: !equipado && !atende,
    brilha: !!item && nivelDoItem(item) >= NIVEL_DE_BRILHO,
    sobra: alemDaMochila && !!item,
    escondida: alemDaMochila && !item,
  };
}

/**
 * How a cell answers a jewel dragged over it: '' when its item takes no jewel, 'alvo' when the
 * jewel would apply, 'recusada' when the rule refuses it.
 */
export function marcaDeJoia(item, tipo, estoque, emCasa) {
  if (!aceitaJoia(item)) return '';
  return emCasa && podeAplicar(estoque, item, tipo).ok ? 'alvo' : 'recusada';
}
