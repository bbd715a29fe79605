// Lightning drawn from a seed: the same seed always gives the same bolt, and callers take the seed
// from the clock, so a bolt changes shape several times a second without keeping any state.

/** Fractional part, sign kept, of sin(12.9898 a + 78.233 b) × 43758.5453: a value in (−1, 1). */
export function ruidoDoRaio(a, b) {
  const v = Math.sin(12.9898 * a + 78.233 * b) * 43758.5453;
  return v - Math.trunc(v);
}

/**
 * Strokes a jagged bolt from (x0, y0) to (x1, y1) in `cor` at the current alpha: `passos` − 1
 * inner points on the straight line, each pushed 0.4 d sideways and d down, d = 7 × the noise
 * of (`semente`, point).
 */
export function raio(ctx, x0, y0, x1, y1, cor, semente, largura = 1.5, passos = 6) {
  ctx.strokeStyle = cor;
  ctx.lineWidth = largura;
  ctx.beginPath();
  ctx.moveTo(x0, y0);
  for (let i = 1; i < passos; i++) {
    const f = i / passos;
    const d = 7 * ruidoDoRaio(semente, i);
    ctx.lineTo(x0 + (x1 - x0) * f + 0.4 * d, y0 + (y1 - y0) * f + d);
  }
  ctx.lineTo(x1, y1);
  ctx.stroke();
}
