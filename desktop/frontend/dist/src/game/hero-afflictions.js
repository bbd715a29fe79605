// The hero's afflictions, once per tick after the foes have moved: the slow of "Nevasca", insect
// poison and the burn of "Chama das Dunas".

import { cobraAcumulado, passoVeneno } from './afflictions.js';
import { resistenciaDe } from './damage.js';
import { feriHeroi } from './hero-wounds.js';
import { pop } from './popups.js';
import { esgotado, TICK } from './state.js';

/** Burn damage due now, after fire resistance and the fixed cut; an ended burn is cleared. */
function passoQueima(h, S) {
  const q = h.queima;
  if (!q) return 0;
  const devido = cobraAcumulado(q, TICK, q.dps * (1 - resistenciaDe(S, 'fogo')) * (1 - Math.min(0.9, S.reducaoExtra)));
  if (q.restante === 0) h.queima = null;
  return devido;
}

/** One tick of the hero's afflictions. Returns true when they felled the hero and ended the hunt. */
export function passoDebuffs(jogo, S) {
  const h = jogo.heroi;
  if (h.morto > 0) {
    h.lento = null;
    h.queima = null;
    h.veneno = null;
    return false;
  }
  const chao = jogo.world.chao;
  if (h.lento) {
    h.lento.restante -= TICK;
    if (esgotado(h.lento.restante)) h.lento = null;
  }
  const veneno = passoVeneno(h, TICK, S);
  if (veneno > 0) {
    pop(jogo, h.x, chao - 38, `-${veneno} veneno`, '#8bd14a');
    if (feriHeroi(jogo, S, veneno, { veneno })) return true;
  }
  const queima = passoQueima(h, S);
  if (queima > 0) {
    pop(jogo, h.x, chao - 44, `-${queima} queimadura`, '#ff9a3c');
    return feriHeroi(jogo, S, queima, { fogo: queima });
  }
  return false;
}
