// The equipment tab: paperdoll, backpack and jewel cells.
export function createInventoryUI(host, jogo) {
  return { desenha() {} };
}
