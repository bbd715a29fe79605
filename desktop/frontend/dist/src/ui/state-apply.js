// A state from the server laid over the page's own game record, field by field. The record keeps
// its identity and its page-only fields, and the hero keeps the clip object it is playing while
// the clip is the same, so the frame counter never restarts between two states of one swing.
import { reconcileVisualFrame } from '../game/hero-clips.js';

// Fields the page keeps itself or merges on its own.
const A_PARTE = new Set(['mercado', 'world', 'heroi']);

/**
 * @param {object} jogo the page's record
 * @param {object} estado a state as the server sent it
 * @param {{agora: number, resolveAnim: (cls: string) => (role: string) => object|null}} ctx
 *   `agora` the page's monotonic time in ms; `resolveAnim(cls)` the clips of a class
 * @returns {{trocouClasse: boolean, trocouAparencia: boolean}}
 */
export function aplicaEstado(jogo, estado, { agora, resolveAnim }) {
  const anterior = jogo.heroi;
  const lookAntes = JSON.stringify(jogo.look ?? null);
  const classeAntes = jogo.cls;

  for (const campo of Object.keys(estado)) {
    if (!A_PARTE.has(campo)) jogo[campo] = estado[campo];
  }
  const inimigos = Array.isArray(jogo.inimigos) ? jogo.inimigos : [];
  for (const tiro of Array.isArray(jogo.tiros) ? jogo.tiros : []) tiro.foe = inimigos[tiro.foeIndex] ?? null;
  if (estado.world) Object.assign(jogo.world, estado.world);
  jogo.recebidoEm = agora;
  if (estado.mercado && jogo.mercado) Object.assign(jogo.mercado, estado.mercado);
  else if (estado.mercado) jogo.mercado = { ...estado.mercado };

  const trocouClasse = jogo.cls !== classeAntes;
  const trocouAparencia = JSON.stringify(jogo.look ?? null) !== lookAntes;
  if (estado.heroi) {
    const heroi = { ...estado.heroi, anim: null };
    const anim = resolveAnim(heroi.cls ?? jogo.cls)(heroi.animRole ?? 'idle');
    heroi.at = reconcileVisualFrame(anterior, estado.heroi, anim, !trocouClasse && jogo.rodando === true);
    heroi.anim = anim;
    jogo.heroi = heroi;
  }
  return { trocouClasse, trocouAparencia };
}
