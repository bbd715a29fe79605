// Times functions against a baseline in the same run. Rounds alternate between the cases and
// each keeps its best, so a busy machine skews none of them.

function mede(fn, voltas) {
  let soma = 0;
  const inicio = process.hrtime.bigint();
  for (let i = 0; i < voltas; i++) soma += fn();
  const ns = Number(process.hrtime.bigint() - inicio) / voltas;
  if (!Number.isFinite(soma)) throw new Error('the result was not used');
  return ns;
}

/**
 * Prints ns per call of every case and the ratio of each to the first, the baseline.
 * @param {[string, () => number][]} casos name and function; the function returns a number so
 *   its work cannot be dropped
 */
export function compara(casos, { voltas = 100_000, rodadas = 7 } = {}) {
  for (const [, fn] of casos) mede(fn, voltas);
  const melhor = casos.map(() => Infinity);
  for (let r = 0; r < rodadas; r++) {
    casos.forEach(([, fn], i) => {
      melhor[i] = Math.min(melhor[i], mede(fn, voltas));
    });
  }
  casos.forEach(([nome], i) => console.log(`${nome}: ${melhor[i].toFixed(1)} ns/call`));
  for (let i = 1; i < casos.length; i++) console.log(`ratio ${casos[i][0]}/baseline: ${(melhor[i] / melhor[0]).toFixed(1)}`);
}
