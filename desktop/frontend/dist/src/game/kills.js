// The kill step: every foe that dies in a hunt passes through here exactly once.

/** The foe starts its death fade and counts toward the boss. */
export function mata(jogo, _S, foe) {
  foe.morto = 0.45;
  jogo.killsNoStage += 1;
}
