// Random sources for the rules tests.

export { semeado } from '../../dist/src/game/seeded-random.js';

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
