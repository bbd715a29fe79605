// Latency percentiles of a synchronous call, after a short warm-up.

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
  tempos.sort((a, b) => a - b);
  const p = (q) => tempos[Math.min(tempos.length - 1, Math.floor(q * tempos.length))];
  return { p50: p(0.5), p99: p(0.99) };
}
