// Random sources for the rules tests.

import { semeado } from '../../dist/src/game/seeded-random.js';

export { semeado };

/**
 * A source that hands out exactly `valores`, in order, and fails on one draw too many;
 * `restantes()` tells how many were not drawn.
 */
export function roteiro(valores) {
  const fila = [...valores];
  const fonte = () => {
    if (fila.length === 0) throw new Error('one draw more than scripted');
    return fila.shift();
  };
  fonte.restantes = () => fila.length;
  return fonte;
}

/** The scripted `valores` first, then the seeded source for whatever else draws (sparks, items). */
export function roteiroEntaoSemente(valores, semente) {
  const resto = semeado(semente);
  const fila = [...valores];
  return () => (fila.length > 0 ? fila.shift() : resto());
}
