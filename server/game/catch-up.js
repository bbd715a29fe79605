// A long catch-up off the request thread: the record travels as its save text, the same form a
// restart would load, so a hunt advanced here and one advanced in place run the same ticks.
import { avanca } from './advance.js';
import { paraGuardar, restaura } from './save.js';

/** @param {{save: string, cls: string, nick: string, bau: Array<object|null>, agora: number}} pedido */
export default function alcanca({ save, cls, nick, bau, agora }) {
  const jogo = restaura(save, { cls, nick, bau });
  avanca(jogo, agora);
  return { save: paraGuardar(jogo), bau: jogo.hideout.chest };
}
