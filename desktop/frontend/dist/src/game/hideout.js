// The hideout record: where the character is, which hunts are open and the chest at home.

import { HUNTS } from './hunts.js';

/** Version of the index scheme of `HUNTS` that saved indices follow. */
export const VERSAO_HUNTS = 3;
export const TAMANHO_DO_BAU = 60;

export function createHideout() {
  return {
    location: 'home',
    huntIndex: 0,
    unlocked: 0,
    autoNext: true,
    huntsVersao: VERSAO_HUNTS,
    chest: new Array(TAMANHO_DO_BAU).fill(null),
    completed: new Array(HUNTS.length).fill(0),
    furniture: { chest: 1, bed: 3, fire: 5 },
    lastResult: 'Sua casa está segura. Prepare a mochila e escolha uma hunt.',
  };
}
