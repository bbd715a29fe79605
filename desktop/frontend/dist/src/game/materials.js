// Chest materials: a property of the chest base that trades defence for damage, applied to an
// item exactly once.

import { congela, proprio } from './table.js';

export const ARMOR_MATERIALS = congela({
  metal: {
    id: 'metal', nome: 'Metal', papel: 'Baluarte', defesa: 1.65, dano: 0, cor: '#9caebb',
    descricao: 'Placas sobrepostas. Defesa máxima, sem bônus de dano.',
  },
  iron: {
    id: 'iron', nome: 'Ferro', papel: 'Vanguarda', defesa: 1.25, dano: 0.08, cor: '#a8b5c6',
    descricao: 'Armadura pesada para resistir e contra-atacar.',
  },
  leather: {
    id: 'leather', nome: 'Couro', papel: 'Predador', defesa: 0.65, dano: 0.2, cor: '#c59260',
    descricao: 'Proteção leve para uma postura ofensiva.',
  },
  cloth: {
    id: 'cloth', nome: 'Pano', papel: 'Assalto', defesa: 0, dano: 0.4, cor: '#bca3e6',
    descricao: 'Apenas 1 de defesa nesta peça, em qualquer raridade.',
  },
  celeste: {
    id: 'celeste', nome: 'Placa e pano', papel: 'Égide', defesa: 1.45, dano: 0.2, cor: '#9fd8ff',
    descricao: 'Couraça de placas sob um tabardo celeste. Defesa de placa com o corte do pano.',
  },
});

/** Element of a chest's first own resistance, by material. */
export const RESISTENCIA_DO_MATERIAL = congela({
  metal: 'resFogo', iron: 'resFogo', leather: 'resGelo', cloth: 'resMagico', celeste: 'resMagico',
});

/** The material profile of a chest piece; nothing for any other item. */
export function armorMaterial(item) {
  return item?.slot === 'armor' ? proprio(ARMOR_MATERIALS, item.material) : undefined;
}

/** Applies a material to a chest once: icon, the armour multiplier (cloth: exactly 1). */
export function applyArmorMaterial(item, material) {
  const perfil = proprio(ARMOR_MATERIALS, material);
  if (item.slot !== 'armor' || !perfil || item.materialVersion === 1) return item;
  item.material = perfil.id;
  item.materialVersion = 1;
  item.icone = `armor_${perfil.id}`;
  const arm = perfil.id === 'cloth' ? 1 : Math.max(1, Math.round((item.stats.arm ?? 0) * perfil.defesa));
  item.stats.arm = arm;
  const linha = item.linhas.find((l) => l.k === 'arm');
  if (linha) linha.valor = String(arm);
  return item;
}
