// The hunt analyser below the strip during a hunt.
export function createAnalyser(host, jogo) {
  return { desenha() {} };
}
