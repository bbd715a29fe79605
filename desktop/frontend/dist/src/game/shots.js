// The hero's travelling shots. A shot carries the packet rolled when it left, so the number shown
// on arrival is the one rolled at the shot, whatever happened to the hero's stats meanwhile.

/**
 * Fires a projectile from `origem` at `alvo`, aimed at 24 × the target's size above the
 * ground; `campos` holds the rest (`spd`, `vida`, `pacote`, `crit` and the optional fields).
 */
export function dispara(jogo, origem, alvo, campos) {
  const tiro = {
    x: origem.x, y: origem.y, fromX: origem.x, fromY: origem.y,
    aimY: jogo.world.chao - 24 * (alvo?.size ?? 1),
    dir: alvo ? (alvo.x >= origem.x ? 1 : -1) : jogo.heroi.face,
    foe: alvo,
    ...campos,
  };
  jogo.tiros.push(tiro);
  return tiro;
}
