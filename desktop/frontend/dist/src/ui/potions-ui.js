// The potions tab.
export function createPotionsUI(host, jogo, getStats) {
  return { desenha() {} };
}
