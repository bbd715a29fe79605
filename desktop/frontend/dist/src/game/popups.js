// Floating numbers and sparks on the strip. Both are drawn by the client only; the rules make
// them so that every client draws the same ones from the same state.

/** Puts a pop-up at (x, y); it rises and fades over its life of 1. */
export function pop(jogo, x, y, texto, cor, grande = false) {
  jogo.pops.push({ x, y, texto, cor, grande, vida: 1 });
}

/** Bursts `n` sparks at (x, y): two draws each, x velocity then y velocity. */
export function burst(jogo, x, y, n, cor, random = Math.random) {
  for (let i = 0; i < n; i++) {
    const vx = -46 + random() * 92;
    const vy = -72 + random() * 84;
    jogo.particulas.push({ x, y, vx, vy, vida: 1, cor });
  }
}
