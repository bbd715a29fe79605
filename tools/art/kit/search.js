// Searching the scale at which a drawing reaches a target size, for painters whose size only
// grows with the scale but in whole pixels, so the answer is found by trial.

/**
 * Searches [lo, hi] by narrowing the bracket: `judge(u)` answers 0 when scale u is the one, less
 * than 0 when u is too small, more than 0 when too large. Trials start at `start` and go on at
 * `guess(u, trial)` when that lies inside the bracket, else halfway across it. Answers the scale
 * judged 0 (`found`, undefined when none was in `trials` tries) and the bracket left.
 */
export function searchScale(judge, [lo, hi], { trials, start = (lo + hi) / 2, guess = () => NaN }) {
  let u = start;
  for (let trial = 0; trial < trials; trial++) {
    const verdict = judge(u);
    if (verdict === 0) return { found: u, lo, hi };
    if (verdict < 0) lo = u;
    else hi = u;
    const next = guess(u, trial);
    u = next > lo && next < hi ? next : (lo + hi) / 2;
  }
  return { found: undefined, lo, hi };
}
