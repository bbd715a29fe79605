// The hideout record: where the character is, which hunts are open and the chest at home.
// Saved indices point into the hunt table, so saves from older tables are converted on load.

import { HUNTS, HUNTS_V2 } from './hunts.js';
import { congela } from './table.js';

/** Version of the index scheme of `HUNTS` that saved indices follow. */
export const VERSAO_HUNTS = 3;
export const TAMANHO_DO_BAU = 60;
export const TEXTO_DA_CASA = 'Sua casa está segura. Prepare a mochila e escolha uma hunt.';

export const MOVEIS_PADRAO = congela({ chest: 1, bed: 3, fire: 5 });
export const POSICOES_DE_MOVEIS = 6;

/** Whether the character is at home (the hideout) rather than out on a hunt. */
export const emCasa = (jogo) => jogo?.hideout?.location === 'home';

export function createHideout() {
  return {
    location: 'home',
    huntIndex: 0,
    unlocked: 0,
    autoNext: true,
    huntsVersao: VERSAO_HUNTS,
    chest: new Array(TAMANHO_DO_BAU).fill(null),
    completed: new Array(HUNTS.length).fill(0),
    furniture: { ...MOVEIS_PADRAO },
    lastResult: TEXTO_DA_CASA,
  };
}

const ULTIMA = HUNTS.length - 1;
const INDICE_NOVO = new Map(HUNTS.map((h, i) => [h.id, i]));
const inteiro = (v) => (Number.isFinite(v) ? Math.floor(v) : 0);
const contagem = (v) => (Number.isFinite(v) && v > 0 ? Math.floor(v) : 0);
const lista = (v) => (Array.isArray(v) ? v : []);

/**
 * Old `unlocked` raised past every completed old hunt and held to the old table; the
 * completions carried to the new indices given by `novoIndice`.
 */
function converte(casa, tamanhoAntigo, novoIndice) {
  const antigas = lista(casa.completed);
  let aberto = Math.max(0, inteiro(casa.unlocked));
  const completed = new Array(HUNTS.length).fill(0);
  for (let i = 0; i < tamanhoAntigo; i++) {
    const n = contagem(antigas[i]);
    if (n > 0) aberto = Math.max(aberto, i + 1);
    completed[novoIndice(i)] += n;
  }
  return { completed, aberto: Math.min(tamanhoAntigo - 1, aberto) };
}

// Version 2: indices into `HUNTS_V2`, which holds only ids that `HUNTS` still has.
function converteV2(casa) {
  const novo = (i) => INDICE_NOVO.get(HUNTS_V2[i].id);
  const { completed, aberto } = converte(casa, HUNTS_V2.length, novo);
  let unlocked = 0;
  for (let i = 0; i <= aberto; i++) unlocked = Math.max(unlocked, novo(i));
  const antigo = inteiro(casa.huntIndex);
  const huntIndex = antigo >= 0 && antigo < HUNTS_V2.length ? novo(antigo) : 0;
  return { completed, unlocked, huntIndex };
}

// Before tiers: three or five hunts, in this order.
const LEGADO = ['rainwood', 'sunscar', 'frostpass', 'templo', 'carvena'].map((id) => INDICE_NOVO.get(id));

function converteLegado(casa) {
  const { completed, aberto } = converte(casa, LEGADO.length, (i) => LEGADO[i]);
  const antigo = inteiro(casa.huntIndex);
  return { completed, unlocked: LEGADO[aberto], huntIndex: LEGADO[antigo >= 0 && antigo < LEGADO.length ? antigo : 0] };
}

/** The chest as 60 places of an item or null; items past the 60th place are kept, never lost. */
function normalizaBau(bau) {
  const lugares = lista(bau).map((item) => (item !== null && typeof item === 'object' ? item : null));
  while (lugares.length > TAMANHO_DO_BAU && lugares.at(-1) === null) lugares.pop();
  while (lugares.length < TAMANHO_DO_BAU) lugares.push(null);
  return lugares;
}

/** Each piece on its own place 0..5: a stored place if valid and free, else its default, else the first free. */
function normalizaMoveis(moveis) {
  const ocupadas = new Set();
  const resultado = {};
  for (const [peca, padrao] of Object.entries(MOVEIS_PADRAO)) {
    const guardada = moveis !== null && typeof moveis === 'object' ? moveis[peca] : undefined;
    const valida = (p) => Number.isInteger(p) && p >= 0 && p < POSICOES_DE_MOVEIS && !ocupadas.has(p);
    let lugar = [guardada, padrao].find(valida);
    for (let p = 0; lugar === undefined; p++) if (valida(p)) lugar = p;
    ocupadas.add(lugar);
    resultado[peca] = lugar;
  }
  return resultado;
}

/**
 * Puts furniture piece `peca` (already checked) at `posicao`; the piece standing there, if any,
 * takes the moved piece's old place, so two pieces never share one.
 */
export function moveMovel(casa, peca, posicao) {
  const moveis = casa.furniture;
  const outra = Object.keys(moveis).find((p) => p !== peca && moveis[p] === posicao);
  if (outra) moveis[outra] = moveis[peca];
  moveis[peca] = posicao;
}

/**
 * Turns a stored hideout into a valid one, field by field; an absent record is returned as is.
 * Older index schemes are converted first. Running it on its own result changes nothing.
 */
export function normalizeHideout(home) {
  if (home === null || typeof home !== 'object') return home;
  if (home.huntsVersao !== VERSAO_HUNTS) {
    Object.assign(home, home.huntsVersao === 2 ? converteV2(home) : converteLegado(home));
    home.huntsVersao = VERSAO_HUNTS;
  }
  const guardadas = lista(home.completed);
  home.completed = HUNTS.map((_, i) => contagem(guardadas[i]));
  let derivado = 0;
  home.completed.forEach((n, i) => {
    if (n > 0) derivado = Math.max(derivado, Math.min(ULTIMA, i + 1));
  });
  home.unlocked = Math.min(ULTIMA, Math.max(0, inteiro(home.unlocked), derivado));
  if (!(Number.isInteger(home.huntIndex) && home.huntIndex >= 0 && home.huntIndex <= ULTIMA)) home.huntIndex = 0;
  if (home.location !== 'dungeon') home.location = 'home';
  if (typeof home.autoNext !== 'boolean') home.autoNext = true;
  home.chest = normalizaBau(home.chest);
  home.furniture = normalizaMoveis(home.furniture);
  if (typeof home.lastResult !== 'string') home.lastResult = TEXTO_DA_CASA;
  home.ciclos = contagem(home.ciclos);
  return home;
}
