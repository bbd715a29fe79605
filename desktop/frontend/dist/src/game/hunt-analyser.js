// The hunt analyser: counters of the current session.

/**
 * A fresh analyser. `inicio` is wall-clock time, which the rules never read: whoever holds the
 * clock stamps it when a session starts.
 */
export function createHunt() {
  return {
    inicio: 0,
    segundos: 0,
    xp: 0,
    ouro: 0,
    ouroVendas: 0,
    dano: 0,
    danoRecebido: 0,
    cura: 0,
    kills: 0,
    mortes: 0,
    baus: 0,
    equipados: 0,
    potions: 0,
    porInimigo: {},
    porRaridade: {},
    recebidoPorTipo: {},
    historicoXp: [],
    ultimaAmostra: 0,
  };
}
