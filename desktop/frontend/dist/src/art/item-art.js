// Painted item art. The cells of the four atlases follow these frozen name lists, never the live
// base tables, so a saved item's name keeps its picture; the casters' atlas came later and got a
// list of its own so that no earlier cell moved.

import { congela } from '../game/table.js';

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

// The atlases are cut with the item icons; until then the preload completes at once with no frames.
export const preloadItemArt = () => Promise.resolve(0);
