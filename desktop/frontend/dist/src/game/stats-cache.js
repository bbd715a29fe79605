// The combat tick needs the hero's stats twice every 1/20 s, but they change only when the
// class, level, attributes, worn items (or their enhancement level), active buffs or the slow change.
// The last derivation is kept per record and handed out again while every one of those inputs
// is the same, which spares a catch-up of hours almost all of its derivations.

import { niveisGravadosEmItens } from './enhancement.js';
import { stats } from './stats.js';

const lembrados = new WeakMap();
// Filled on every call and compared with the inputs of the kept result; one array for the process.
const agora = [];

// The slots and attributes are walked with for…in over the record's own objects: V8 reads
// those keys from the object's enumeration cache, many times faster than a lookup by a key
// that changes at every step. The objects' identities are part of the inputs, so the key order
// is fixed while they match.
function leEntradas(jogo) {
  const h = jogo.heroi;
  const { equipado } = jogo.inv;
  const attr = h.attr;
  const buffs = h.buffs;
  let n = 0;
  agora[n++] = h;
  agora[n++] = h.cls;
  agora[n++] = h.nivel;
  agora[n++] = attr;
  for (const id in attr) agora[n++] = attr[id];
  // Which buffs are in effect, not their countdowns: only that changes the bonuses.
  for (const id in buffs) {
    agora[n++] = id;
    agora[n++] = buffs[id] > 0;
  }
  agora[n++] = h.lento?.restante > 0 ? h.lento.as : 0;
  agora[n++] = equipado;
  for (const slot in equipado) agora[n++] = equipado[slot];
  // Levels change in place, only through the enhancement rule, which counts each change.
  agora[n++] = niveisGravadosEmItens();
  return n;
}

/**
 * `stats(jogo)`, derived again only when its inputs changed since the last call for this
 * record. The result is shared: callers read it and never change it.
 * @returns {import('./stats.js').Stats}
 */
export function statsLembrados(jogo) {
  const n = leEntradas(jogo);
  const guardado = lembrados.get(jogo);
  if (guardado && guardado.entradas.length === n) {
    let igual = true;
    // A NaN input never matches itself and is derived afresh each time, which is still correct.
    for (let i = 0; i < n && igual; i++) igual = guardado.entradas[i] === agora[i];
    if (igual) return guardado.S;
  }
  const S = stats(jogo);
  lembrados.set(jogo, { entradas: agora.slice(0, n), S });
  return S;
}
