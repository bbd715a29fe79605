// Experience per level. At the cap the next level costs Infinity, which JSON turns into null,
// so nothing that read the record off the wire may rely on `xpProx` alone.

export const NIVEL_MAX = 100;

/** Experience needed to go from `nivel` to the next level; infinite at the cap. */
export function xpParaNivel(nivel) {
  return nivel >= NIVEL_MAX ? Infinity : Math.round(20 + 6 * nivel ** 2.1);
}

/** The hero gains no more levels: at the cap, or `xpProx` lost its Infinity on the wire. */
export function noNivelMaximo(heroi) {
  return heroi.nivel >= NIVEL_MAX || !Number.isFinite(heroi.xpProx);
}

/** Attribute points each level gives. */
export const PONTOS_POR_NIVEL = 1;
