// The attributes a hero invests in, point by point.

import { congela, proprio } from './table.js';

export const ATRIBUTOS = congela({
  forca: { id: 'forca', nome: 'Forca', cor: '#d1466f', desc: 'Aumenta o dano dos golpes.' },
  agilidade: {
    id: 'agilidade', nome: 'Agilidade', cor: '#6f9bd1',
    desc: 'Aumenta defesa; cada ponto investido soma +1% de velocidade de ataque e +0,05 ponto percentual de chance critica.',
  },
  vitalidade: { id: 'vitalidade', nome: 'Vitalidade', cor: '#7bb06a', desc: 'Aumenta a vida maxima.' },
  energia: {
    id: 'energia', nome: 'Energia', cor: '#a172d6',
    desc: 'Aumenta mana e o dano das skills. Para Mago e Shaman, tambem aumenta o dano base dos feiticos.',
  },
  sorte: { id: 'sorte', nome: 'Sorte', cor: '#e3a44b', desc: 'A cada 5 pontos, +0,25% de chance de critico e de o item cair.' },
  confiabilidade: {
    id: 'confiabilidade', nome: 'Confiabilidade', cor: '#cdbfae',
    desc: 'Reduz o dano recebido e, a cada 2 pontos, soma +0,25% em todas as resistencias (fogo, gelo e magia).',
  },
});

export const ATRIBUTO_IDS = congela(Object.keys(ATRIBUTOS));

export const ATRIBUTOS_INICIAIS = congela({
  forca: 10, agilidade: 10, vitalidade: 10, energia: 10, sorte: 0, confiabilidade: 0,
});

export function novosAtributos() {
  return { ...ATRIBUTOS_INICIAIS };
}

export const AS_POR_AGILIDADE = 0.01;
export const CRIT_POR_AGILIDADE = 0.0005;
export const PONTOS_POR_DEGRAU_DE_SORTE = 5;
export const SORTE_POR_DEGRAU = 0.0025;
export const PONTOS_POR_DEGRAU_DE_RESISTENCIA = 2;
export const RESISTENCIA_POR_DEGRAU = 0.0025;

// The ten starting points of Agility already give the 4 % of attack speed every hero has, so
// speed and critical chance count only the points invested above them.
const AS_INICIAL = 0.04;

export function bonusSorte(sorte) {
  return Math.floor(Math.max(0, sorte) / PONTOS_POR_DEGRAU_DE_SORTE) * SORTE_POR_DEGRAU;
}

/** Share of damage taken that Reliability cuts: c / (c + 240), so it never reaches 1. */
export function reducaoConfiabilidade(c) {
  return c / (c + 240);
}

export function bonusConfiabilidadeResistencia(c) {
  return Math.floor(Math.max(0, c) / PONTOS_POR_DEGRAU_DE_RESISTENCIA) * RESISTENCIA_POR_DEGRAU;
}

/** An attribute of the block, or its starting value when the block lacks it. */
export function valorDoAtributo(attr, id) {
  return proprio(attr, id) ?? ATRIBUTOS_INICIAIS[id];
}

/** The attribute part of the hero's stats. */
export function derivados(attr) {
  const forca = valorDoAtributo(attr, 'forca');
  const agilidade = valorDoAtributo(attr, 'agilidade');
  const energia = valorDoAtributo(attr, 'energia');
  const sorte = bonusSorte(valorDoAtributo(attr, 'sorte'));
  const confiabilidade = valorDoAtributo(attr, 'confiabilidade');
  const investida = Math.max(0, agilidade - ATRIBUTOS_INICIAIS.agilidade);
  return {
    dmg: forca * 0.55,
    arm: agilidade * 0.25,
    as: AS_INICIAL + investida * AS_POR_AGILIDADE,
    cc: investida * CRIT_POR_AGILIDADE + sorte,
    hp: valorDoAtributo(attr, 'vitalidade') * 4,
    mana: energia * 2 + 10,
    skill: 1 + energia * 0.02,
    sorte,
    reducao: reducaoConfiabilidade(confiabilidade),
    resElemental: bonusConfiabilidadeResistencia(confiabilidade),
  };
}
