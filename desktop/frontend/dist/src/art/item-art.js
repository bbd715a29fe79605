// Painted item art. The cells of the four atlases follow these frozen name lists, never the live
// base tables, so a saved item's name keeps its picture; the casters' atlas came later and got a
// list of its own so that no earlier cell moved.

import { congela } from '../game/table.js';
import { solidBounds } from './bounds.js';
import { makeCanvas } from './canvas.js';
import { loadImage, once, solta } from './images.js';

/** Names of the three equipment atlases, 30 cells a page, row by row. */
export const ITEM_ART_NAMES = congela([
  // equipment-1.png
  'Espada Curta', 'Lamina de Brasa', 'Montante Sombrio', 'Machado Runico', 'Cutelo do Ermo', 'Arco Curto',
  'Arco de Teixo', 'Recurvo Cinzento', 'Besta Rachada', 'Besta de Caca', 'Besta de Cerco', 'Arbalesta de Aco',
  'Besta do Inquisidor', 'Machado de Guerra', 'Bipene Rachado', 'Cutelo de Ossos', 'Machado Ceifador',
  'Lamina do Carrasco', 'Escudo de Ferro', 'Broquel Rachado', 'Aljava de Couro', 'Adaga de Apoio',
  'Estojo de Virotes', 'Caixa de Virotes de Cerco', 'Totem de Guerra', 'Cranio Troféu', 'Elmo do Besteiro',
  'Elmo de Ferro', 'Capuz Sombrio', 'Coroa Rachada',
  // equipment-2.png
  'Elmo de Chifres', 'Cranio de Fera', 'Couraca do Baluarte', 'Placas da Sentinela', 'Armadura do Bastiao',
  'Peitoral da Vanguarda', 'Cota do Contra-ataque', 'Brigandina do Duelista', 'Gibao do Predador',
  'Colete da Emboscada', 'Couro do Rastreador', 'Tunica da Ruptura', 'Vestes do Sacrificio', 'Manto do Assalto',
  'Brigandina do Besteiro', 'Cota de Malha', 'Peitoral Runico', 'Gibao de Couro', 'Peles de Fera',
  'Torso Pintado', 'Grevas de Ferro', 'Calcas de Couro', 'Kilt de Peles', 'Botas de Vigilia', 'Botas Gastas',
  'Botas Aladas', 'Envoltorios de Pele', 'Luvas de Armacao', 'Luvas de Couro', 'Manoplas de Ferro',
  // equipment-3.png (its last nine cells are never cut)
  'Bracadeiras de Osso', 'Sobretudo da Vigilia', 'Manto Puido', 'Capa do Ermo', 'Manto de Peles',
  'Pingente de Osso', 'Talisma Rachado', 'Colar de Presas', 'Brinco de Prata', 'Argola Runica', 'Anel de Cobre',
  'Anel Selado', 'Cinto de Couro', 'Faixa Runica', 'Cinto de Presas', 'Flechas', 'Virotes',
  'Virotes Perfurantes', 'Virotes de Aco Negro', 'Mochila Simples', 'Bolsa do Cacador',
]);

/** Names of equipment-casters.png, 4 × 2 cells. */
export const CASTER_ITEM_ART_NAMES = congela([
  'Cajado de Brasa', 'Cajado do Arcanista', 'Cajado de Raizes', 'Cajado do Bosque',
  'Grimorio de Cinzas', 'Foco de Ambar', 'Totem do Bosque', 'Talisma de Sementes',
]);

const ATLASES = [
  { url: '/assets/items/equipment-1.png', colunas: 6, linhas: 5, nomes: ITEM_ART_NAMES.slice(0, 30) },
  { url: '/assets/items/equipment-2.png', colunas: 6, linhas: 5, nomes: ITEM_ART_NAMES.slice(30, 60) },
  { url: '/assets/items/equipment-3.png', colunas: 6, linhas: 5, nomes: ITEM_ART_NAMES.slice(60) },
  { url: '/assets/items/equipment-casters.png', colunas: 4, linhas: 2, nomes: CASTER_ITEM_ART_NAMES },
];

/** Side of a painted item frame; the item fills 29 pixels of it, centred. */
const ITEM_FRAME = 32;
const OCUPA = 29;
const ALFA_MINIMO = 100;

let frames = new Map();

// Every named cell of one atlas, fitted into its own frame.
async function corta({ url, colunas, linhas, nomes }) {
  const imagem = await loadImage(url);
  const { width: W, height: H } = imagem;
  const { canvas: atlas, ctx } = makeCanvas(W, H);
  ctx.drawImage(imagem, 0, 0);
  solta(imagem);
  const pixels = ctx.getImageData(0, 0, W, H);
  const cortes = nomes.map((nome, c) => {
    const [col, lin] = [c % colunas, Math.floor(c / colunas)];
    // The pixels solid enough to count inside the cell.
    const box = solidBounds(pixels, ALFA_MINIMO,
      Math.floor((col * W) / colunas), Math.floor((lin * H) / linhas),
      Math.floor(((col + 1) * W) / colunas), Math.floor(((lin + 1) * H) / linhas));
    if (!box) throw new Error(`Arte de item vazia: ${nome}`);
    const [w, h] = [box.right - box.left + 1, box.bottom - box.top + 1];
    const escala = OCUPA / Math.max(w, h);
    const [dw, dh] = [Math.round(w * escala), Math.round(h * escala)];
    const frame = makeCanvas(ITEM_FRAME, ITEM_FRAME);
    frame.ctx.imageSmoothingEnabled = true;
    frame.ctx.imageSmoothingQuality = 'high';
    frame.ctx.drawImage(atlas, box.left, box.top, w, h,
      Math.round((ITEM_FRAME - dw) / 2), Math.round((ITEM_FRAME - dh) / 2), dw, dh);
    return [nome, frame.canvas];
  });
  solta(atlas);
  return cortes;
}

/**
 * Loads and cuts the four atlases once; later calls share the same promise. The frames appear
 * only when every atlas is cut; a failure rejects and is forgotten, so the next call starts over.
 * @returns {Promise<number>} how many frames there are
 */
export const preloadItemArt = once(async () => {
  const cortes = await Promise.all(ATLASES.map(corta));
  frames = new Map(cortes.flat());
  return frames.size;
});

/** The 32 × 32 painted frame of an item name, or undefined (unknown name, or not loaded yet). */
export const itemArt = (nome) => frames.get(nome);
