// The attributes a hero invests in, point by point.

import { congela } from './table.js';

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
