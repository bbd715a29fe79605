// Random sources for the rules tests.

/** Deterministic uniform source in [0, 1) (mulberry32), so a seed reproduces every roll. */
export function semeado(semente) {
  let a = semente >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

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
