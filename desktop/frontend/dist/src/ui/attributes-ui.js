// The attribute panel overlay.
export function createAttributesUI(host, jogo, api) {
  return { desenha() {} };
}
