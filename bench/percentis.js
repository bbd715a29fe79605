// Quantiles of measured times, and the latency percentiles of a synchronous call. Plain module:
// the proxy bench's page loads it too.

/**
 * The `q` quantile (0..1) of a list of numbers, by rank: no interpolation.
 * @param {number[]} valores
 * @param {number} q
 */
export function quantil(valores, q) {
  const v = [...valores].sort((a, b) => a - b);
  return v[Math.min(v.length - 1, Math.floor(q * v.length))];
}

/** Latency percentiles of a synchronous call, after a short warm-up. */

/**
 * @param {() => unknown} fn
 * @param {number} voltas timed calls
 * @returns {{p50: number, p99: number}} milliseconds
 */
export function percentis(fn, voltas) {
  for (let i = 0; i < 20; i++) fn();
  const tempos = [];
  for (let i = 0; i < voltas; i++) {
    const t = process.hrtime.bigint();
    fn();
    tempos.push(Number(process.hrtime.bigint() - t) / 1e6);
  }
  return { p50: quantil(tempos, 0.5), p99: quantil(tempos, 0.99) };
}
