// Attribute requirements of equipment. Computed once when an item is rolled and stored in its
// `req`, because stored items do not keep the stage at which they dropped.

import { rankDe } from './items.js';
import { congela, proprio } from './table.js';

/** What every hero starts with; a requirement at or below it is dropped. */
export const ATRIBUTO_BASE = 10;
export const POR_DEGRAU = 1.4;
export const DESCONTO = 0.8;
export const VERSAO_REQ = 2;

// Profiles are [attribute, factor] pairs in the order the item sheet prints them.
const PERFIL_POR_ICONE = congela({
  staff: [['energia', 1]],
  spellbook: [['energia', 0.7]],
  totem: [['energia', 0.7]],
  sword: [['forca', 1], ['agilidade', 0.5]],
  axe: [['forca', 1], ['agilidade', 0.2]],
  bow: [['agilidade', 1], ['forca', 0.4]],
  crossbow: [['forca', 0.8], ['agilidade', 0.8]],
  shield: [['forca', 1]],
  quiver: [['agilidade', 0.7]],
  boltcase: [['agilidade', 0.7], ['forca', 0.3]],
  dagger: [['agilidade', 0.9]],
});
const PERFIL_DE_OFFHAND = congela([['forca', 0.7]]);

const PESO_DE_ARMA = congela(
  Object.fromEntries(
    [
      ['Espada Curta', 'Arco Curto', 'Besta de Caca', 'Machado de Guerra', 'Broquel Rachado', 'Aljava de Couro',
        'Estojo de Virotes'],
      ['Cutelo do Ermo', 'Bipene Rachado', 'Adaga de Apoio', 'Totem de Guerra'],
      ['Lamina de Brasa', 'Arco de Teixo', 'Arbalesta de Aco', 'Cutelo de Ossos', 'Escudo de Ferro',
        'Caixa de Virotes de Cerco', 'Cranio Troféu'],
      ['Machado Runico', 'Recurvo Cinzento', 'Besta de Cerco', 'Machado Ceifador'],
      ['Montante Sombrio', 'Besta Rachada', 'Besta do Inquisidor', 'Lamina do Carrasco'],
    ].flatMap((nomes, peso) => nomes.map((nome) => [nome, peso])),
  ),
);
const PESO_DE_ARMA_PADRAO = 1;

const PERFIL_DE_PEITO = congela({
  metal: { perfil: [['forca', 1]], peso: 3 },
  iron: { perfil: [['forca', 0.8], ['agilidade', 0.3]], peso: 2 },
  leather: { perfil: [['agilidade', 0.8]], peso: 1 },
  cloth: { perfil: [], peso: 0 },
  celeste: { perfil: [['forca', 0.8], ['agilidade', 0.3]], peso: 2 },
});

// Heavy words are tried first: a name with words of both kinds is heavy.
const PECAS_POR_NOME = congela([
  {
    palavras: ['ferro', 'aco', 'manopla', 'greva', 'chifre', 'cranio', 'osso', 'vigilia', 'armacao'],
    perfil: [['forca', 0.7]],
    peso: 1,
  },
  {
    palavras: ['couro', 'capuz', 'pele', 'gasta', 'alada', 'envoltorio', 'kilt', 'coroa'],
    perfil: [['agilidade', 0.6]],
    peso: 1,
  },
]);
const PECA_NEUTRA = congela({ perfil: [['forca', 0.4], ['agilidade', 0.4]], peso: 0 });
const SLOTS_POR_NOME = congela(['helmet', 'legs', 'gloves', 'boots']);

const semAcento = (texto) => texto.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();

function perfilDaPeca(item) {
  switch (item.slot) {
    case 'weapon':
    case 'offhand': {
      const perfil = proprio(PERFIL_POR_ICONE, item.icone) ?? (item.slot === 'offhand' ? PERFIL_DE_OFFHAND : null);
      return perfil && { perfil, peso: proprio(PESO_DE_ARMA, item.nome) ?? PESO_DE_ARMA_PADRAO };
    }
    case 'armor':
      return proprio(PERFIL_DE_PEITO, item.material) ?? null;
    default: {
      if (!SLOTS_POR_NOME.includes(item.slot)) return null;
      const nome = semAcento(String(item.nome ?? ''));
      return PECAS_POR_NOME.find((p) => p.palavras.some((w) => nome.includes(w))) ?? PECA_NEUTRA;
    }
  }
}

/** Requirement map of an item dropped at `stage`; a missing or zero stage counts as 1. */
export function requisitosDe(item, stage = 1) {
  const achado = perfilDaPeca(item);
  const req = {};
  if (!achado) return req;
  const degraus = achado.peso + Math.max(0, (stage || 1) - 1) + rankDe(item.rar) * 1.5;
  for (const [attr, fator] of achado.perfil) {
    const valor = Math.round((ATRIBUTO_BASE + degraus * POR_DEGRAU * fator) * DESCONTO);
    if (valor > ATRIBUTO_BASE) req[attr] = valor;
  }
  return req;
}

/** A stored requirement of an older formula, cut once by the discount. */
export function comDesconto(req) {
  const novo = {};
  for (const [attr, valor] of Object.entries(req ?? {})) {
    const cortado = Math.round(valor * DESCONTO);
    if (cortado > ATRIBUTO_BASE) novo[attr] = cortado;
  }
  return novo;
}

const tem = (attr, id) => proprio(attr, id) ?? ATRIBUTO_BASE;
const atende = (attr, id, precisa) => !(tem(attr, id) < precisa);

/**
 * What the hero lacks to use the item, in requirement order; a missing block or attribute
 * counts as the starting 10.
 * @returns {{attr: string, precisa: number, tem: number}[]}
 */
export function faltaRequisito(item, attr) {
  const falta = [];
  for (const [id, precisa] of Object.entries(item.req ?? {})) {
    if (!atende(attr, id, precisa)) falta.push({ attr: id, precisa, tem: tem(attr, id) });
  }
  return falta;
}

// Read for every worn piece on every stats call, so it stops at the first shortfall and
// builds nothing.
export function atendeRequisitos(item, attr) {
  const req = item.req;
  for (const id in req) if (Object.hasOwn(req, id) && !atende(attr, id, req[id])) return false;
  return true;
}

const NOMES = congela({ forca: 'Forca', agilidade: 'Agilidade', energia: 'Energia' });

export function nomeAtributo(id) {
  return proprio(NOMES, id) ?? id;
}

/** The shortfalls as the item sheet prints them. */
export function textoFalta(falta) {
  return falta.map((f) => `${f.precisa} de ${nomeAtributo(f.attr)} (voce tem ${f.tem})`).join(' e ');
}
